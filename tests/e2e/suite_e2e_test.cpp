// The suite end to end: the real programs of a demo installation in a
// pseudo-terminal, handing over to one another by exec as a trainee and a
// supervisor use them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "suite_driver.h"
#include "vterm_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::answerTest;
using e2e::enrol;
using e2e::freshStartToNameEntry;
using e2e::pageThroughLesson;
using e2e::SessionOptions;
using e2e::takeCourse;
using e2e::takeLessonOne;
using e2e::VtermSession;
using namespace std::chrono_literals;

// A demo installation laid out from the stage directory in a scratch directory.
class Installation : public e2e::StagedInstallation {
 public:
  Installation() {
    const std::string config = "cd '" + dir_.string() + "' && ./CONFIG --demo >/dev/null";
    if (std::system(config.c_str()) != 0) throw std::runtime_error("CONFIG --demo failed");
  }
  // Writes a trainee slot: name, identification number, final grade and
  // the ten lesson grades (blank when absent).
  void writeSlot(long n, const std::string& name, const std::vector<std::string>& grades) const {
    std::string r(79, ' ');
    r[0] = '!';
    r.replace(1, name.size(), name);
    for (std::size_t i = 0; i < grades.size(); ++i) r.replace(48 + 3 * i, 3, grades[i]);
    std::fstream f(dir_ / "CONFIG3.DAT", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((n - 1) * 79);
    f.write(r.data(), 79);
  }
  void remove(const std::string& name) const { fs::remove(dir_ / name); }
};

std::unique_ptr<VtermSession> start(const Installation& inst, const std::string& program) {
  SessionOptions o;
  o.argv = {"./" + program};
  o.directory = inst.path();
  o.environment = {{"VALDOR_COUNT_US", "1"}};
  return std::make_unique<VtermSession>(o);
}

// A new trainee goes from the menu through the whole fresh start of MAIN,
// enrols as a clerical worker, takes lesson 1 and its quiz, and MAIN records
// the grade in his record; he leaves through the menu to the shell.
TEST(Suite, ATraineeEnrolsTakesLessonOneAndItsQuizAndTheGradeIsRecorded) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("MARY A. JONES\r");
  ASSERT_TRUE(s->waitFor("IS IT SPELLED CORRECTLY?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("DO YOU WANT TO BE ADDED")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("No. ?")) << s->dump();
  s->send("555\r");
  ASSERT_TRUE(s->waitFor("SELECT YOUR JOB CLASSIFICATION")) << s->dump();
  s->send("3");
  ASSERT_TRUE(s->waitFor("IS THIS THE PROGRAM YOU WANT TO DO?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  takeLessonOne(*s, 1);
  // Nine of ten: the results, then MAIN records the grade.
  ASSERT_TRUE(s->waitFor("90")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  const std::string record = inst.read("CONFIG3.DAT").substr(0, 79);
  EXPECT_EQ(record.substr(0, 1), "!");
  EXPECT_EQ(record.substr(1, 13), "MARY A. JONES");
  EXPECT_EQ(record.substr(48, 3), " 90") << record;
  EXPECT_EQ(record.substr(51, 3), "999") << "lesson 2 is not required of a clerical worker";
  // Quit to the menu, and from the menu to the shell.
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  EXPECT_EQ(s->altScreenExits(), 0) << "a hand-over showed the shell's screen";
  s->send("4");
  const auto status = s->waitExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  const termios modes = s->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_FALSE(s->altScreen());
}

// F1 at a start screen, here the name entry, leads through the lesson plan
// to the course options before anybody signed in. Option 1 finds nobody;
// the final test, which option 2 gives anyone, is marked but recorded for
// nobody; and the next new trainee is enrolled into a slot with no grade in
// it.
TEST(Suite, NothingIsRecordedForNobodyAndTheNextNewcomerStartsClean) {
  Installation inst;
  const std::string before = inst.read("CONFIG3.DAT");
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->press(rt::Key::function(1));
  ASSERT_TRUE(s->waitFor("PRESS THE SPACE BAR TO RETURN TO THE MENU.")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS")) << s->dump();
  s->send("1");
  // The not-found message is up for a moment only; what must never come is
  // the confirmation for a blank name.
  s->waitUntil([&] {
    return s->find("YOUR WEREN'T FOUND IN THE DATABASE").first || s->find("WILL BE RECORDED FOR").first;
  }, 3000ms);
  EXPECT_EQ(s->find("WILL BE RECORDED FOR").first, 0) << s->dump();
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS")) << s->dump();
  s->waitQuiet();

  s->send("2");
  ASSERT_TRUE(s->waitFor("THIS TEST WILL BE RECORDED FOR:")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("THIS TEST WILL BE RECORDED FOR:").first; })) << s->dump();
  s->waitQuiet(200ms);
  s->send("x");  // the SCORE picture
  answerTest(*s, 50, 0);
  ASSERT_TRUE(s->waitFor("100")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT"), before) << "a grade was written for nobody";

  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  freshStartToNameEntry(*s);
  enrol(*s, "NEW T. TRAINEE", "2");
  const std::string record = inst.read("CONFIG3.DAT").substr(0, 79);
  EXPECT_EQ(record.substr(0, 15), "!NEW T. TRAINEE");
  EXPECT_EQ(record.substr(45, 33), std::string(33, ' ')) << "the newcomer inherited a grade: " << record;
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitExit());
}

// A chemical worker who has passed lessons 1 to 3 signs in and is taken
// on to lesson 4 and its quiz.
TEST(Suite, AChemicalWorkerWhoPassedLessonsOneToThreeGoesOnToLessonFour) {
  Installation inst;
  inst.writeSlot(1, "PAT W. SMITH", {"100", " 80", " 90"});
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("PAT W. SMITH\r");
  ASSERT_TRUE(s->waitUntil([&] {
    if (s->find("COURSE OPTIONS").first) return true;
    if (s->find("SPACE BAR").first) s->send(" ");
    return false;
  }, 10000ms)) << s->dump();
  s->send("1");
  ASSERT_TRUE(s->waitFor("IS THIS CORRECT?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("LESSON 4")) << s->dump();
  ASSERT_TRUE(s->waitFor("OBJECTIVE")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("OBJECTIVE").first; })) << s->dump();
  pageThroughLesson(*s, "LESSON FOUR", 10);
  s->send("2");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("2.  Take Quiz").first; })) << s->dump();
  s->waitQuiet(200ms);
  s->send("x");
  answerTest(*s, 10, 0);
  ASSERT_TRUE(s->waitFor("100")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 15), "100 80 90100   ");
}

// LESSON9 started from the shell has no drive set-up code, so it chains to
// B:SCORE.COM; with SCORE missing its error screen shows lesson 9's wording,
// and the chain goes on once the file is back.
TEST(Suite, LessonNineReportsAMissingScoreInItsOwnWording) {
  Installation inst;
  const std::string score = inst.read("SCORE");
  inst.remove("SCORE");
  auto s = start(inst, "LESSON9");
  ASSERT_TRUE(s->waitFor("LESSON NINE")) << s->dump();
  for (int screen = 0; screen < 8; ++screen) {
    ASSERT_TRUE(s->waitFor("PRESS THE SPACE BAR TO CONTINUE")) << s->dump();
    s->waitQuiet();
    s->send(" ");
  }
  ASSERT_TRUE(s->waitFor("2.  Take Quiz")) << s->dump();
  s->send("2");
  s->waitQuiet();
  s->send("1");  // the disk-swap prompt of an unknown drive set-up code
  ASSERT_TRUE(s->waitFor("F I L E  N O T  F O U N D")) << s->dump();
  s->waitQuiet(100ms);
  EXPECT_EQ(s->find("MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN"), std::make_pair(18, 10));
  EXPECT_EQ(s->find("PRESS THE SPACE TO RESUME THE PROGRAM."), std::make_pair(20, 16));
  {
    std::ofstream out(inst.path() + "/SCORE", std::ios::binary);
    out << score;
  }
  fs::permissions(inst.path() + "/SCORE", fs::perms::owner_all);
  s->send(" ");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("F I L E  N O T  F O U N D").first; })) << s->dump();
}

// A clerical worker takes the whole course: the five lessons his class
// requires, each with its quiz, then the final test, and is certified. The
// trainee answers what each screen asks; every answer is right.
TEST(Suite, AClericalWorkerTakesTheWholeCourseAndIsCertified) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  enrol(*s, "LEE C. BROWN", "3");
  auto finalGrade = [&] { return inst.read("CONFIG3.DAT").substr(45, 3); };
  const int questions = takeCourse(*s, "1", [&] { return finalGrade() != "   "; });
  EXPECT_EQ(finalGrade(), "100") << s->dump();
  const std::string record = inst.read("CONFIG3.DAT").substr(0, 79);
  EXPECT_EQ(record.substr(48, 30), "100999100999999999100100999100") << record;
  EXPECT_EQ(questions, 5 * 10 + 50);
}

// A supervisor works on the records of trainees that MAIN enrolled: he
// views a certified trainee's record, prints his certificate to the spool
// file, changes his job classification and leaves through the menu.
TEST(Suite, ASupervisorViewsCertifiesAndReclassifiesATraineeEnrolledByMain) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  enrol(*s, "DALE K. GREEN", "1");
  // The final test straight away, all of it right.
  auto certified = [&] { return inst.read("CONFIG3.DAT").substr(45, 3) == "100"; };
  EXPECT_EQ(takeCourse(*s, "2", certified), 50);
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 30), "      " "   999   999      999   ");

  s->send("2");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // View the record: the grades, then the verdict.
  s->send("1");
  s->waitQuiet();
  s->send("DALE K. GREEN\r");
  ASSERT_TRUE(s->waitFor("INDIVIDUAL WAS FOUND")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("A certificate of completion can be provided")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // The certificate.
  s->send("43");
  s->waitQuiet();
  s->send("DALE K. GREEN\r");
  ASSERT_TRUE(s->waitUntil([&] { return inst.read("LPT1.PRN").find("DALE K. GREEN") != std::string::npos; }))
      << s->dump();
  ASSERT_TRUE(s->waitFor("PLEASE CHOOSE A PRINTOUT ROUTINE", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // Change the classification to chemical worker.
  s->send("31");
  s->waitQuiet();
  s->send("dale k. green\r");
  s->waitQuiet();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("What do you want to edit?")) << s->dump();
  s->send("3");
  s->waitQuiet();
  s->send("2");
  s->waitQuiet();
  s->send("N");
  s->waitQuiet();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 30), std::string(30, ' ')) << "no lesson is marked any more";
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(45, 3), "   ") << "a new class starts without a final grade";
  s->send("5");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitExit());
}

// At the end to the shell the last screen stays in front of the prompt: in
// an 80x25 terminal it stands one row higher, as the cursor goes below it.
void expectLastScreenStays(const VtermSession& s, const std::vector<std::pair<int, std::string>>& rows) {
  EXPECT_FALSE(s.altScreen());
  for (const auto& [row, text] : rows) {
    const auto at = s.find(text);
    EXPECT_EQ(at.first, row - 1) << text << "\n" << s.dump();
  }
  EXPECT_EQ(s.cursor(), std::make_pair(25, 1));
}

// A write that fails past repair ends ADMIN after its pause; the banner
// stays for the supervisor to read, and the exit status says it failed.
TEST(Suite, AdministrationEndedByAnUnrecoverableErrorLeavesItsBannerAndFails) {
  Installation inst;
  inst.writeSlot(1, "ANN LEE", {});
  inst.writeSlot(2, "JOHN SMITH", {});
  auto s = start(inst, "ADMIN");
  ASSERT_TRUE(s->waitFor("CHOICE? (1, 2, 3, 4 or 5)")) << s->dump();
  s->send("3");
  ASSERT_TRUE(s->waitFor("2.  DELETE A RECORD")) << s->dump();
  s->send("2");
  s->waitQuiet();
  s->send("JOHN SMITH\r");
  ASSERT_TRUE(s->waitFor("ARE YOU SURE THIS IS THE RECORD YOU WANT TO DELETE?")) << s->dump();
  s->waitQuiet();
  // The trainee file loses its second record meanwhile.
  fs::resize_file(inst.path() + "/CONFIG3.DAT", 79);
  s->send("Y");
  const auto status = s->waitExit();
  ASSERT_TRUE(status) << s->dump();
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_NE(WEXITSTATUS(*status), 0);
  expectLastScreenStays(*s, {{18, "U N R E C O V E R A B L E  E R R O R"},
                             {22, "O B T A I N  N E W  P R O G R A M  D I S K."}});
  EXPECT_EQ(s->find("O B T A I N").second, 19);
  EXPECT_EQ(s->look(21, 19).fg, 6) << "in the colours of the screen, 3 on 0";
  const termios modes = s->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

// A newcomer who declines to be added ends MAIN; its question stays.
TEST(Suite, ANewcomerWhoDeclinesEndsMainWithItsQuestionLeftOnTheScreen) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("RAY T. HILL\r");
  ASSERT_TRUE(s->waitFor("IS IT SPELLED CORRECTLY?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("DO YOU WANT TO BE ADDED")) << s->dump();
  s->waitQuiet();
  s->send("N");
  const auto status = s->waitExit();
  ASSERT_TRUE(status) << s->dump();
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  expectLastScreenStays(*s, {{8, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?"}});
  EXPECT_EQ(s->find("DO YOU WANT TO BE ADDED").second, 18);
}

}  // namespace
