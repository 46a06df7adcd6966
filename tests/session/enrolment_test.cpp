// Enrolment of a new trainee: the question whether to be added, the
// identification number, the job classification and the first empty slot.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"
#include "text.h"

namespace {

using test::trainee;
using valdor::MainProgram;
using valdor::TraineeRecord;

// Exactly 52 dashes, the rule above the closing question of the three program screens; the
// question below it is 52 characters long as well.
const std::string kDashes52(52, '-');

// These tests enter the program at a chosen method instead of its start, so the block handed over
// must already hold what earlier screens would have put there. Results are read afterwards from
// `session`, `endBlock` and the trainee file.
class EnrolmentTest : public MainTest {
 protected:
  // The job class is left unset on purpose: a test that stops before a valid choice expects it to
  // be still empty at the end.
  valdor::CommonBlock named(const std::string& name) {
    valdor::CommonBlock b;
    b.traineeName = name;
    b.driveSetupCode = "3";
    return b;
  }
  // The script's first key answers the question whether to be added. One test may call this
  // several times; the trainee file carries over between calls unless the test writes it anew.
  test::Outcome enrol(test::KeyScript keys, const std::string& name = "Dana Cruz") {
    return from(&MainProgram::AskToBeAdded, std::move(keys), named(name));
  }
};

// The column varies because the messages are centred near column 40: the 63 characters for
// Management run from column 9 to 71, the 68 for Chemical Worker from 6 to 73.
struct ClassCase {
  char key;
  char letter;
  const char* message;
  int messageColumn;
  // Lesson numbers counted from 1. Enrolment stores "999" as the grade of each of them; an empty
  // list leaves all ten grades as the slot held them.
  std::vector<int> notRequired;
};

TEST_F(EnrolmentTest, NewTraineeEnrolsAsEachClass) {
  const ClassCase cases[] = {
      {'1', 'M', "***  YOUR FILE IS NOW SETUP FOR MANAGEMENT V-L-D TRAINING.  ***", 9, {4, 6, 9}},
      {'2', 'W', "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***", 6, {}},
      {'3', 'C', "***  YOUR FILE IS NOW SETUP FOR CLERICAL V-L-D TRAINING.  ***", 10, {2, 4, 5, 6, 9}},
  };
  for (const ClassCase& c : cases) {
    // The empty slot keeps what it held in the fields that enrolment does not write.
    test::Trainee slot;
    // Values that differ from an untouched slot, so that a field overwritten by mistake shows up.
    // Lesson 2 holds " 60": Management and Chemical Worker must keep it, Clerical must turn it
    // into "999".
    slot.finalGrade = " 50";
    slot.grades[0] = " 70";
    slot.grades[1] = " 60";
    slot.filler = 'Z';
    // The slot to be filled lies between two other records, so a write that is too long or at the
    // wrong offset damages a neighbour and is noticed.
    writeTrainees({trainee("ANN"), slot, test::Trainee{}});
    const std::string before = trainees();
    enrol(test::KeyScript().type("Y").line("A-1234").key(rt::Key::character(c.key)).type("Y").idle());
    EXPECT_TRUE(wasShown(8, 10, "***  PLEASE WAIT WHILE INITIALIZING YOUR TRAINING FILE.  ***"));
    EXPECT_TRUE(wasShown(8, c.messageColumn, c.message)) << c.letter;
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(endBlock.jobClass, std::string(1, c.letter));
    EXPECT_EQ(endBlock.recordNumber, 2);

    // The first 48 bytes of the record: status 1, name 35, identification number 9, final grade 3.
    // "!" marks the slot as in use, and the final grade stays what it was.
    std::string expected = "!" + rt::fit("Dana Cruz", 35) + rt::fit("A-1234", 9) + " 50";
    for (int n = 1; n <= 10; ++n) {
      const bool marked = std::find(c.notRequired.begin(), c.notRequired.end(), n) != c.notRequired.end();
      // Grades are three bytes each from offset 48, so lesson 2 is at 48 + 3 * 1 = 51. A lesson
      // the class requires keeps the bytes of the old slot.
      expected += marked ? "999" : test::traineeRecord(slot).substr(48 + 3 * (n - 1), 3);
    }
    expected += "Z";
    const std::string after = trainees();
    // A record has 48 + 10 * 3 + 1 = 79 bytes, the last being the filler. Record 2 therefore
    // covers offsets 79 to 157, and the two checks below cover everything before and after it.
    EXPECT_EQ(after.substr(79, 79), expected) << c.letter;
    EXPECT_EQ(after.substr(0, 79), before.substr(0, 79));
    EXPECT_EQ(after.substr(158), before.substr(158));
  }
}

TEST_F(EnrolmentTest, EnrolledTraineeSignsInWithHisClass) {
  writeTrainees({test::Trainee{}, test::Trainee{}});
  from(&MainProgram::EnterTraineeName,
       test::KeyScript().line("Dana Cruz").idle(2).type("Y").type("Y").line("77").type("3").type("Y").idle());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  // The second run works on the file the first one left, so it must not be rewritten in between.
  // The name is typed in capitals this time and must still find the trainee enrolled as "Dana
  // Cruz".
  from(&MainProgram::EnterTraineeName, test::KeyScript().line("DANA CRUZ"));
  expectAt(1, 1, "----------- YOUR FILE WAS FOUND --------------------------");
  expectAt(5, 59, "GRADE:  Not Required");
  // No key of the second run states the class, so the letter has to follow from what enrolment
  // stored.
  EXPECT_EQ(endBlock.jobClass, "C");
  EXPECT_EQ(endBlock.recordNumber, 1);
}

TEST_F(EnrolmentTest, AskToBeAddedScreen) {
  writeTrainees({test::Trainee{}});
  enrol(test::KeyScript().type("q"));
  expectAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");
  expectAt(12, 15, "(Y = Yes I want to be added, or N = No I want to quit.)");
  // The notice is transient: `wasShown` looks through what was displayed during the run, while the
  // next check reads the final screen. It clears 27 columns, one more than the notice's 26
  // characters.
  EXPECT_TRUE(wasShown(18, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(18, 20, 27);
  EXPECT_EQ(session->display().beeps(), 1);
}

TEST_F(EnrolmentTest, DecliningEndsTheProgramWithoutTheMenuProgram) {
  writeTrainees({test::Trainee{}});
  const std::string before = trainees();
  // A small "n" counts as the answer No, as the capital does.
  const auto out = enrol(test::KeyScript().type("n"));
  // An assertion that stops the test here, because the next lines dereference `out.exit`.
  ASSERT_TRUE(out.exit.has_value());
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
  EXPECT_EQ(out.exit->status, 0);
  expectAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");  // left as it was
  EXPECT_EQ(trainees(), before);
}

TEST_F(EnrolmentTest, IdentificationQuestionAndItsLength) {
  writeTrainees({test::Trainee{}});
  // No Enter follows, so the script runs out in the middle of the line and the screen is seen as
  // it stands during typing.
  enrol(test::KeyScript().type("Y").type("12345"));
  expectAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");
  expectAt(14, 16, "What is your employee identification number?");
  expectAt(16, 16, "Please press enter key after typing information.");
  expectAt(18, 16, "No. ? 12345");
  // The nine dashes start below the first typed character and show the permitted length; the ten
  // digits typed in the next run are one too many.
  expectAt(19, 16, "      ---------");

  enrol(test::KeyScript().type("Y").line("1234567890"));
  EXPECT_TRUE(wasShown(20, 9, "YOUR ID NUMBER IS TOO LONG.  ONLY 9 CHARACTERS IS PERMITTED."));
  expectRowBlank(20, 9, 61);
  expectAt(18, 16, "No. ? 1234567890");  // the earlier entry stays until typed over
  EXPECT_EQ(session->display().beeps(), 1);
}

TEST_F(EnrolmentTest, IdentificationNumbersAsStored) {
  // Of these settings just "N" suppresses the question; a blank or an unexpected letter acts like
  // "Y". Stored numbers are padded to nine characters, and an empty answer is accepted as nine
  // spaces.
  const struct {
    const char* inUse;
    bool asked;
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Y", true, "123456789", "123456789"},
      {"Y", true, "", "         "},
      {" ", true, "42", "42       "},
      {"X", true, "42", "42       "},
      {"N", false, "", "         "},
  };
  for (const auto& c : cases) {
    setup.idNumbersInUse = c.inUse;
    // The changed setting reaches the program through the setup file, which therefore has to be
    // written before the run.
    dir.write("CONFIG2.DAT", setup.setupFile());
    writeTrainees({test::Trainee{}});
    test::KeyScript keys = test::KeyScript().type("Y");
    // Without the question these keys would go to the classification menu, where they would be
    // wrong entries.
    if (c.asked) keys.line(c.typed);
    enrol(keys.type("2").type("Y").idle());
    EXPECT_EQ(wasShown(14, 16, "What is your employee identification number?"), c.asked) << c.inUse;
    EXPECT_EQ(traineeField(1, TraineeRecord::idNumber), c.stored) << '"' << c.inUse << '"';
    EXPECT_EQ(traineeField(1, TraineeRecord::slotStatus), "!");
  }
}

TEST_F(EnrolmentTest, ClassificationMenu) {
  writeTrainees({test::Trainee{}});
  enrol(test::KeyScript().type("Y").line("1").type("7"));
  EXPECT_EQ(session->screen().at(2, 2).ch, 0xDA);
  expectAt(4, 25, "SELECT YOUR JOB CLASSIFICATION");
  expectAt(5, 25, std::string(30, '-'));
  expectAt(7, 30, "1.  Management");
  expectAt(9, 30, "2.  Chemical Worker");
  expectAt(11, 30, "3.  Clerical");
  expectAt(12, 25, std::string(30, '-'));
  expectAt(14, 15, "Please enter your job classification (1, 2, or 3).");
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(20, 20, 28);
}

TEST_F(EnrolmentTest, TheDigitAfterTheLastClassIsAWrongKey) {
  writeTrainees({test::Trainee{}});
  const std::string before = trainees();
  const auto out = enrol(test::KeyScript().type("Y").line("1").type("4"));
  // An exhausted script means that the program was still waiting for a key, not that it went on or
  // ended.
  EXPECT_TRUE(out.scriptExhausted) << "the classification is asked again";
  EXPECT_EQ(session->display().beeps(), 1);
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(20, 20, 28);
  expectAt(14, 15, "Please enter your job classification (1, 2, or 3).");
  EXPECT_EQ(trainees(), before);
  // A refused digit must leave no trace: neither a class letter in the block nor a change in the
  // file.
  EXPECT_EQ(endBlock.jobClass, "");
}

// Each line is a pair of its place, row then column, and the exact text expected there. A space
// after a rule of dashes proves that the rule ends at that length.
struct ProgramScreen {
  char key;
  std::vector<std::pair<std::pair<int, int>, std::string>> lines;
};

// The lessons listed are the ten less those marked "999" for the class: Management omits 4, 6 and
// 9, which leaves 7. Lesson 10 starts one column further left so that the periods line up.
TEST_F(EnrolmentTest, ProgramScreenOfEachClass) {
  const ProgramScreen screens[] = {
      {'1',
       {{{4, 25}, "MANAGEMENT TRAINING PROGRAM"},
        {{5, 25}, std::string(27, '-') + " "},
        {{7, 10}, "You have selected the `Management' job classification"},
        {{8, 10}, "to establish your training program.  It will cover "},
        {{9, 10}, "the following 7 Lessons:"},
        {{11, 15}, "1.  Historical Perspectives/Basic Requirements"},
        {{12, 15}, "2.  An Overview Of Basic Chemistry"},
        {{13, 15}, "3.  Chemical Types, Hazards, And Precautions"},
        {{14, 15}, "5.  Moving And Storage"},
        {{15, 15}, "7.  Labeling And Hazard Classification"},
        {{16, 15}, "8.  Material Safety Data Sheets"},
        {{17, 14}, "10.  Emergency Procedures"},
        {{18, 10}, kDashes52},
        {{19, 10}, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}},
      {'2',
       {{{4, 25}, "CHEMICAL WORKER TRAINING PROGRAM"},
        {{5, 25}, std::string(32, '-') + " "},
        {{6, 10}, "You have selected the `Chemical Worker' job classifi-"},
        {{7, 10}, "cation to establish your training program.  It will "},
        {{8, 10}, "cover all 10 Lessons:"},
        {{9, 15}, "1.  Historical Perspectives/Basic Requirements"},
        {{10, 15}, "2.  An Overview Of Basic Chemistry"},
        {{11, 15}, "3.  Chemical Types, Hazards, And Precautions"},
        {{12, 15}, "4.  Incompatible Chemicals"},
        {{13, 15}, "5.  Moving And Storage"},
        {{14, 15}, "6.  Mixing And Handling"},
        {{15, 15}, "7.  Labeling And Hazard Classification"},
        {{16, 15}, "8.  Material Safety Data Sheets"},
        {{17, 15}, "9.  Safety Clothing And Equipment"},
        {{18, 14}, "10.  Emergency Procedures"},
        {{19, 10}, kDashes52},
        {{20, 10}, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}},
      {'3',
       {{{4, 25}, "CLERICAL WORKER TRAINING PROGRAM"},
        {{5, 25}, std::string(32, '-') + " "},
        {{7, 10}, "You have selected the `Clerical' job classification"},
        {{8, 10}, "to establish your training program.  It will cover"},
        {{9, 10}, "the following 5 Lessons:"},
        {{10, 3}, std::string(70, ' ')},
        {{11, 3}, std::string(70, ' ')},
        {{12, 15}, "1.  Historical Perspectives/Basic Requirements"},
        {{13, 15}, "3.  Chemical Types, Hazards, And Precautions"},
        {{14, 15}, "7.  Labeling And Hazard Classification"},
        {{15, 15}, "8.  Material Safety Data Sheets"},
        {{16, 14}, "10.  Emergency Procedures"},
        {{17, 10}, kDashes52},
        {{19, 10}, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}},
  };
  for (const auto& s : screens) {
    writeTrainees({test::Trainee{}});
    // The program's question is left unanswered, so its screen is still standing when the run
    // ends.
    enrol(test::KeyScript().type("Y").line("1").key(rt::Key::character(s.key)));
    EXPECT_EQ(session->screen().at(21, 2).ch, 0xC0);
    // The blank rows expected for Clerical matter because the classification menu had text in row
    // 11, "3.  Clerical", which must not remain.
    for (const auto& [place, text] : s.lines) expectAt(place.first, place.second, text);
  }
}

TEST_F(EnrolmentTest, WrongKeyAtTheProgramScreenAndNoGoesBackToTheMenu) {
  // The pause is in counts and depends on the screen: Clerical holds the notice for 3450, the
  // other two for 1450.
  const struct {
    char key;
    double pause;
  } cases[] = {{'1', 1450}, {'2', 1450}, {'3', 3450}};
  for (const auto& c : cases) {
    writeTrainees({test::Trainee{}});
    enrol(test::KeyScript().type("Y").line("1").key(rt::Key::character(c.key)).type("x"));
    EXPECT_TRUE(wasShown(22, 23, "INCORRECT ENTRY, TRY AGAIN"));
    expectRowBlank(22, 23, 27);
    // The notice's pause is the class's own: the run so far has no other.
    EXPECT_EQ(session->clock().now().count(), static_cast<long long>(c.pause * test::kCountMicros)) << c.key;
  }
  // The slot is still empty here, since no run of the loop confirmed a program.
  enrol(test::KeyScript().type("Y").line("1").type("3").type("N"));
  expectAt(4, 25, "SELECT YOUR JOB CLASSIFICATION");
  expectAt(9, 30, "2.  Chemical Worker");
}

TEST_F(EnrolmentTest, FirstEmptySlotFromRecordOne) {
  test::Trainee odd = trainee("ODD");
  odd.status = "?";
  // Record 3 has a status that is neither "&" (empty) nor "!" (in use) and must be passed over.
  // Record 4 is the first empty one; record 6 is empty too and must stay so.
  writeTrainees({trainee("ANN"), trainee("BOB"), odd, test::Trainee{}, trainee("CARL"), test::Trainee{}});
  enrol(test::KeyScript().type("Y").line("").type("2").type("Y").idle());
  EXPECT_EQ(traineeField(4, TraineeRecord::traineeName), rt::fit("Dana Cruz", 35));
  EXPECT_EQ(traineeField(3, TraineeRecord::slotStatus), "?");
  EXPECT_EQ(traineeField(6, TraineeRecord::slotStatus), "&");
  EXPECT_EQ(endBlock.recordNumber, 4);
}

TEST_F(EnrolmentTest, NoEmptySlotWritesNothing) {
  test::Trainee odd = trainee("");
  odd.status = "?";
  // Slots that are neither empty nor in use, and a partial record that
  // starts with the empty-slot mark: none of them is taken.
  dir.write("CONFIG3.DAT", test::traineeRecord(trainee("ANN")) + test::traineeRecord(odd) + "&" +
                               std::string(40, ' '));
  const std::string before = trainees();
  enrol(test::KeyScript().type("Y").line("9").type("1").type("Y"));
  EXPECT_TRUE(wasShown(8, 18, "PLEASE WAIT WHILE LOOKING FOR AN EMPTY RECORD."));
  EXPECT_TRUE(wasShown(8, 7, "THERE ARE NO EMPTY FILES AVAILABLE.  PLEASE NOTIFY YOUR SUPERVISOR."));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(trainees(), before);
  // The chosen class stays in the block although no record could be written for it.
  EXPECT_EQ(endBlock.jobClass, "M");
  // All the answers were valid, so both beeps belong to the failed search.
  EXPECT_EQ(session->display().beeps(), 2);
}

// F1 pressed while the trainee is put on file, during the search for a
// slot or during the wait before the write: the record is written first,
// then the key takes effect (the lesson plan, then the course options).
TEST_F(EnrolmentTest, F1WhileTheTraineeIsPutOnFileTakesEffectOnceHeIsOnFile) {
  // A count is taken as 250 microseconds below, so the first F1 comes 0.25 seconds after the last
  // answer and the second, at 10232 counts, after 2.558 seconds.
  const struct {
    const char* what;
    long countsIn;  // after the last answer
  } cases[] = {
      {"while looking for a slot", 1000},
      {"while initializing the file", 9232 + 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeTrainees({trainee("ANN"), test::Trainee{}});
    enrol(test::KeyScript()
              .type("Y")
              .line("A-1234")
              .type("2")
              .type("Y")
              .keyAfter(rt::Micros(c.countsIn * 250), rt::Key::function(1))
              .space()
              .idle());
    // Status, name and number (1 + 35 + 9 = 45 bytes) of record 2 show that F1 did not cut the
    // enrolment short. The space typed after F1 then leaves the lesson plan for the options.
    EXPECT_EQ(trainees().substr(79, 45), "!" + rt::fit("Dana Cruz", 35) + rt::fit("A-1234", 9));
    EXPECT_TRUE(wasShown(5, 21, "C O U R S E  L E S S O N  P L A N")) << screen();
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
  }
}

}  // namespace
