// Editing a trainee's name, identification number and job classification,
// and edits made while a trainee's session records a grade.
#include <sys/file.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include "admin_fixture.h"
#include "admin_program.h"
#include "child_process.h"
#include "write_refusal.h"

namespace admintest {
namespace {

using test::KeyScript;

using EditRecordTest = AdminTest;

// From the administration menu to the edit menu of JOHN SMITH.
KeyScript toEditMenu() { return KeyScript{}.type("31").line("john smith").space(); }

TEST_F(EditRecordTest, FoundScreenUnderTheNameQuestion) {
  run(KeyScript{}.type("31").line("john smith"));
  EXPECT_EQ(text(1, 1, 45), "    NAME OF INDIVIDUAL TO EDIT ? john smith  ");
  EXPECT_EQ(rowText(2), std::string(33, ' ') + std::string(33, '-'));
  EXPECT_EQ(rowText(3), std::string(11, '-') + "INDIVIDUAL WAS FOUND" + std::string(47, '-'));
  EXPECT_EQ(rowText(4), "");
  EXPECT_EQ(rowText(5), "Identification number:  123456789");
  EXPECT_EQ(rowText(7), "Setup for the following job classification:  Chemical Worker");
  EXPECT_EQ(rowText(9), std::string(78, '-'));
  EXPECT_EQ(rowText(11), "                      PRESS THE SPACE BAR TO CONTINUE");

  writeSetup(Setup{.idNumbersInUse = "N"});
  for (const auto& [grades, classText] : {std::pair{managementGrades(), "Management"},
                                         std::pair{clericalGrades(), "Clerical"}}) {
    writeTrainees({trainee("JOHN SMITH", " 90", grades)});
    run(KeyScript{}.type("31").line("JOHN SMITH"));
    EXPECT_EQ(rowText(5), std::string("Setup for the following job classification:  ") + classText);
    EXPECT_EQ(test::find(screen(), "Identification").first, 0);
  }
}

TEST_F(EditRecordTest, EditMenuRows) {
  run(toEditMenu());
  const char* const rows[] = {
      "        ENTER REVISED INFORMATION FOR john smith",
      "        -----------------------------------------------------------------",
      "                    Do not exceed the length of the field.",
      "------------------------------------------------------------------------------",
      "                What do you want to edit?",
      "",
      "                 1.  Name",
      "                 2.  Identification number",
      "                 3.  Job classification",
      "                 4.  Return To Main Menu",
      "                 -------------------------",
      "                       CHOICE ?",
  };
  for (int r = 0; r < 12; ++r) EXPECT_EQ(rowText(r + 1), rows[r]) << r + 1;
}

TEST_F(EditRecordTest, OverlongEntriesAreCutToTheField) {
  const std::string name40 = "ALEXANDRA KATHERINE MONTGOMERY-WHITFIELD";
  ASSERT_EQ(name40.size(), 40u);
  run(toEditMenu().type("1").line(name40).type("Y").type("2").line("987654321012").type("N").space());
  EXPECT_EQ(slot(1).substr(1, 35), name40.substr(0, 35));
  EXPECT_EQ(slot(1).substr(36, 9), "987654321");
  EXPECT_EQ(slot(1).substr(45), trainee("X").substr(45));  // grades untouched
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
}

TEST_F(EditRecordTest, NameEditKeepsTheMenuAndTheHeadingShowsTheNewName) {
  run(toEditMenu().type("1").line("Jack Smith").type("y"));
  EXPECT_TRUE(wasShown(16, 10, "INDIVIDUALS' NAME:  Jack Smith"));
  EXPECT_TRUE(wasShown(16, 10, "ANY OTHER CHANGES FOR THIS INDIVIDUAL?  (Y = Yes  N = No)"));
  EXPECT_EQ(rowText(16), "");
  EXPECT_EQ(rowText(1), "        ENTER REVISED INFORMATION FOR john smith");  // not redrawn
  EXPECT_EQ(slot(1).substr(0, 36), "!" + std::string("Jack Smith") + std::string(25, ' '));

  // After a class change "Y" draws the menu again, with the name as last typed.
  writeTrainees({trainee("JOHN SMITH")});
  run(toEditMenu().type("1").line("Jack Smith").type("Y").type("3").type("2").type("Y"));
  EXPECT_EQ(rowText(1), "        ENTER REVISED INFORMATION FOR Jack Smith");
  EXPECT_EQ(rowText(16), "");
}

TEST_F(EditRecordTest, IdentificationNumberIsWrittenWhateverTheFlag) {
  writeSetup(Setup{.idNumbersInUse = "N"});
  run(toEditMenu().type("2").line("55").type("N").space());
  EXPECT_TRUE(wasShown(16, 10, "INDIVIDUALS' ID #:  55"));
  EXPECT_EQ(slot(1).substr(36, 9), "55       ");
}

TEST_F(EditRecordTest, AnEmptyNameBlanksTheFieldAndTheSlotStaysInUse) {
  run(toEditMenu().type("1").line("").type("N").space());
  EXPECT_EQ(slot(1).substr(0, 36), "!" + std::string(35, ' '));
  run(KeyScript{}.type("1").line(""));
  EXPECT_EQ(text(1, 12, 20), "INDIVIDUAL WAS FOUND");
}

TEST_F(EditRecordTest, WrongKeysAtTheEditMenuTheClassMenuAndTheFollowUp) {
  run(toEditMenu().type("5"));
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_DOUBLE_EQ(counts(), 1450);
  EXPECT_EQ(rowText(20), "");

  run(toEditMenu().type("3").type("0"));
  EXPECT_DOUBLE_EQ(counts(), 1342);
  EXPECT_EQ(text(16, 22, 30), "  NEW CHOICE?  (1, 2, 3, or 4)");
  EXPECT_EQ(beeps(), 1);

  run(toEditMenu().type("2").line("1").type("x"));
  EXPECT_DOUBLE_EQ(counts(), 1450);
  EXPECT_EQ(text(16, 10, 57), "ANY OTHER CHANGES FOR THIS INDIVIDUAL?  (Y = Yes  N = No)");
}

TEST_F(EditRecordTest, ClassMenuTexts) {
  run(toEditMenu().type("3"));
  EXPECT_EQ(text(4, 22, 32), "SELECT PROPER JOB CLASSIFICATION");
  EXPECT_EQ(text(5, 22, 32), std::string(32, '-'));
  EXPECT_EQ(text(7, 27, 14), "1.  Management");
  EXPECT_EQ(text(9, 27, 19), "2.  Chemical Worker");
  EXPECT_EQ(text(11, 27, 12), "3.  Clerical");
  EXPECT_EQ(text(13, 27, 23), "4.  Return to Edit Menu");
  EXPECT_EQ(text(15, 22, 32), std::string(32, '-'));
  EXPECT_EQ(text(16, 22, 30), "  NEW CHOICE?  (1, 2, 3, or 4)");
}

TEST_F(EditRecordTest, ClassChangeOutcomeTable) {
  // Every graded field holds " 85", the final grade " 95".
  auto pattern = [](std::initializer_list<int> marked) {
    Grades g;
    g.fill(" 85");
    for (int n : marked) g[n - 1] = "999";
    return g;
  };
  auto with = [](Grades g, std::initializer_list<int> lessons, const char* value) {
    for (int n : lessons) g[n - 1] = value;
    return g;
  };
  const Grades management = pattern({4, 6, 9}), worker = pattern({}), clerical = pattern({2, 4, 5, 6, 9});
  struct Cell {
    const char* name;
    Grades prior;
    char choice;
    Grades after;
  };
  const Cell cells[] = {
      {"management_to_management", management, '1', management},
      {"management_to_worker", management, '2', with(management, {4, 6, 9}, "   ")},
      {"management_to_clerical", management, '3', with(management, {2, 5}, "999")},
      {"worker_to_management", worker, '1', with(worker, {4, 6, 9}, "999")},
      {"worker_to_worker", worker, '2', worker},
      {"worker_to_clerical", worker, '3', with(worker, {2, 4, 5, 6, 9}, "999")},
      {"clerical_to_management", clerical, '1', with(clerical, {2, 5}, "   ")},
      {"clerical_to_worker", clerical, '2', with(clerical, {2, 4, 5, 6, 9}, "   ")},
      {"clerical_to_clerical", clerical, '3', clerical},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.name);
    writeTrainees({trainee("ANN LEE"), record("!", "JOHN SMITH", "42", " 95", c.prior, 'F')});
    run(toEditMenu().type("3").type(std::string(1, c.choice)).type("N").space());
    EXPECT_EQ(slot(2), record("!", "JOHN SMITH", "42", "   ", c.after, 'F'));
    EXPECT_EQ(slot(1), trainee("ANN LEE"));
  }
  // Choice "4" writes nothing, not even the blank final grade.
  writeTrainees({record("!", "JOHN SMITH", "42", " 95", management, 'F')});
  run(toEditMenu().type("3").type("4"));
  EXPECT_EQ(slot(1), record("!", "JOHN SMITH", "42", " 95", management, 'F'));
  EXPECT_EQ(rowText(7), "                 1.  Name");  // back at the edit menu
}

TEST_F(EditRecordTest, ManagementToClericalAndBackLeavesLessonsTwoAndFiveDue) {
  Grades g = managementGrades();
  writeTrainees({trainee("JOHN SMITH", " 95", g)});
  run(toEditMenu().type("3").type("3").type("Y").type("3").type("1").type("N").space());
  Grades want = g;
  want[1] = want[4] = "   ";
  EXPECT_EQ(slot(1), trainee("JOHN SMITH", "   ", want));
}

TEST_F(EditRecordTest, EndOfTheEditBelowTheLastLine) {
  run(toEditMenu().type("4"));
  EXPECT_EQ(rowText(13), "");
  EXPECT_EQ(rowText(14), std::string(78, '-'));
  EXPECT_EQ(rowText(15), "                     PRESS THE SPACE BAR TO CONTINUE");
  run(toEditMenu().type("4").type("k"));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
}

// A trainee's session writes lesson 3's grade into a slot as MAIN does:
// under the record lock, the whole record re-read and written back.
void recordGradeAsMain(const std::string& path, const char* grade, long slot = 1) {
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ::flock(fd, LOCK_EX);
  char rec[79];
  const off_t at = (slot - 1) * 79;
  ASSERT_EQ(::pread(fd, rec, 79, at), 79);
  std::memcpy(rec + 48 + 3 * 2, grade, 3);
  ASSERT_EQ(::pwrite(fd, rec, 79, at), 79);
  ::flock(fd, LOCK_UN);
  ::close(fd);
}

TEST_F(EditRecordTest, AGradeRecordedAfterTheSearchStays) {
  Grades g = chemicalWorkerGrades();
  g[2] = "   ";
  writeTrainees({trainee("JOHN SMITH", "   ", g, "111")});
  const std::string path = dir.path() + "/CONFIG3.DAT";
  bool written = false;
  // The grade arrives while the supervisor looks at the edit menu.
  run(toEditMenu().type("1").line("JOHN Q SMITH").type("Y").type("2").line("222").type("N").space(),
      [&](const rt::Screen& s) {
        if (!written && s.rowText(5) == "                What do you want to edit?") {
          recordGradeAsMain(path, " 88");
          written = true;
        }
      });
  g[2] = " 88";
  EXPECT_EQ(slot(1), trainee("JOHN Q SMITH", "   ", g, "222"));
}

// A hook that, the first time the edit menu waits, writes `record` over
// slot 1 as another session would; `done` tells whether it ran.
std::function<void(const rt::Screen&)> replaceSlotAtEditMenu(const std::string& path, const std::string& record,
                                                             bool& done) {
  return [&path, &record, &done](const rt::Screen& s) {
    if (!done && s.rowText(5) == "                What do you want to edit?") {
      const int fd = ::open(path.c_str(), O_RDWR);
      ASSERT_EQ(::pwrite(fd, record.data(), 79, 0), 79);
      ::close(fd);
      done = true;
    }
  };
}

// Meanwhile another supervisor deleted the trainee, and perhaps a new
// trainee was enrolled into his slot: the change writes nothing, neither a
// name or a number into the free slot nor marks into the newcomer's
// lessons, and says so; the edit ends there, so no later change of it can
// reach the slot either, and the supervisor is back at the edit/delete menu.
// A trainee whose name was blanked is found by the empty name; the slot
// emptied meanwhile holds a blank name too, and is still not his.
TEST_F(EditRecordTest, AChangeToASlotThatChangedHandsMeanwhileWritesNothingAndSaysSo) {
  const std::string newcomer = trainee("MARY NEW", "   ", chemicalWorkerGrades(), "555");
  const std::string freed = emptySlot('Z');
  const std::string deleted = emptySlot();
  const struct {
    const char* what;
    const char* name;  // the trainee's stored name, typed at the name question
    KeyScript change;
    const std::string& meanwhile;
  } cases[] = {
      {"class change, slot given to another", "JOHN SMITH", KeyScript{}.type("3").type("3"), newcomer},
      {"name edit, slot emptied", "JOHN SMITH", KeyScript{}.type("1").line("JACK SMITH"), freed},
      {"identification edit, slot given to another", "JOHN SMITH", KeyScript{}.type("2").line("222"), newcomer},
      {"name edit of a blanked name, slot deleted", "", KeyScript{}.type("1").line("JACK SMITH"), deleted},
      {"class change of a blanked name, slot deleted", "", KeyScript{}.type("3").type("1"), deleted},
  };
  const std::string path = dir.path() + "/CONFIG3.DAT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeTrainees({trainee(c.name), emptySlot()});
    bool replaced = false;
    KeyScript keys = KeyScript{}.type("31").line(c.name).space();
    keys.steps.insert(keys.steps.end(), c.change.steps.begin(), c.change.steps.end());
    run(keys, replaceSlotAtEditMenu(path, c.meanwhile, replaced));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(slot(1), c.meanwhile);
    EXPECT_EQ(slot(2), emptySlot());
    EXPECT_TRUE(wasShown(20, 20, "THIS RECORD WAS CHANGED MEANWHILE; NOTHING WAS WRITTEN."));
    EXPECT_FALSE(anyShown([](const rt::Screen& s) { return test::find(s, "ANY OTHER CHANGES").first != 0; }));
    EXPECT_DOUBLE_EQ(counts(), 3242);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(text(6, 23, 33), "PLEASE CHOOSE AN EDITING FUNCTION");
    EXPECT_EQ(text(9, 23, 23), "      1.  EDIT A RECORD");
    EXPECT_EQ(rowText(20), "");
    EXPECT_EQ(keysLeft(), 0u);
  }
}

TEST_F(EditRecordTest, AnEditWaitsForASessionThatHoldsTheRecordLock) {
  // The session has read the record and holds the lock while it writes; the
  // edit's write comes after and keeps both changes.
  Grades g = chemicalWorkerGrades();
  g[2] = "   ";
  writeTrainees({trainee("JOHN SMITH", "   ", g)});
  const std::string path = dir.path() + "/CONFIG3.DAT";
  std::promise<void> locked;
  std::thread session([&] {
    const int fd = ::open(path.c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    char rec[79];
    ::pread(fd, rec, 79, 0);
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::memcpy(rec + 54, " 91", 3);
    ::pwrite(fd, rec, 79, 0);
    ::flock(fd, LOCK_UN);
    ::close(fd);
  });
  bool waited = false;
  run(toEditMenu().type("1").line("JACK SMITH").type("N").space(), [&](const rt::Screen& s) {
    if (!waited && s.rowText(5) == "                What do you want to edit?") {
      locked.get_future().wait();
      waited = true;
    }
  });
  session.join();
  g[2] = " 91";
  EXPECT_EQ(slot(1), trainee("JACK SMITH", "   ", g));
}

// ADMIN's write fails and it shows its error screen, in a process of its
// own: meanwhile a trainee's session records a grade in the same slot and
// is not held up by the edit or the deletion.
TEST_F(EditRecordTest, AnEditOrDeletionOnItsErrorScreenHoldsUpNoSession) {
  const struct {
    const char* what;
    KeyScript keys;  // up to the write, which fails
  } cases[] = {
      {"name edit", KeyScript{}.type("31").line("JOHN SMITH").space().type("1").line("JACK SMITH")},
      {"deletion", KeyScript{}.type("32").line("JOHN SMITH").type("Y")},
  };
  const std::string path = dir.path() + "/CONFIG3.DAT";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The trainee's slot is the second, past the file size allowed to ADMIN.
    writeTrainees({trainee("ANN LEE"), trainee("JOHN SMITH", "   ", Grades{})});
    test::Rendezvous errorScreen;
    test::ChildProcess admin([&] {
      rt::VirtualClock clock;
      test::HoldingDisplay display(clock, c.keys, "U N R E C O V E R A B L E  E R R O R", errorScreen);
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 79;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      rt::Runtime rt(display, clock, test::Session::quickSettings());
      const test::Outcome out = test::runProgram([&] { valdor::RunAdmin(rt); });
      if (!out.exit) return 2;
      return out.exit->kind == rt::ProgramExit::Kind::End ? 0 : 1;
    });
    ASSERT_TRUE(errorScreen.reached(std::chrono::seconds(20))) << "the write did not fail";
    test::ChildProcess session([&] {
      recordGradeAsMain(path, " 88", 2);
      return 0;
    });
    EXPECT_EQ(session.wait(std::chrono::seconds(20)), std::optional<int>(0)) << "the session was held up";
    errorScreen.release();
    EXPECT_EQ(admin.wait(std::chrono::seconds(20)), std::optional<int>(0)) << "ADMIN ends after the pause";
    Grades g{};
    g[2] = " 88";
    EXPECT_EQ(slot(2), trainee("JOHN SMITH", "   ", g));
    EXPECT_EQ(slot(1), trainee("ANN LEE"));
  }
}

// The trainee file is readable but not writable for the supervisor when
// ADMIN opens it at the name question (ADMIN opens it for reading only).
// Mended before the change is written, the change goes through; left so,
// the write is refused: the unrecoverable error, nothing written, and ADMIN
// ends after its pause.
TEST_F(EditRecordTest, AChangeToAFileWhoseModeRefusedWritingIsWrittenOnceTheModeIsMended) {
  const struct {
    const char* what;
    KeyScript keys;
    const char* waiting;  // on the screen where the mode is mended
    bool mended;
    std::string stored;   // slot 1 afterwards
  } cases[] = {
      {"name edit", toEditMenu().type("1").line("JACK SMITH").type("N").space(), "What do you want to edit?", true,
       trainee("JACK SMITH")},
      {"deletion", KeyScript{}.type("32").line("JOHN SMITH").type("Y"), "ARE YOU SURE THIS IS THE RECORD", true,
       emptySlot()},
      {"name edit, not mended", toEditMenu().type("1").line("JACK SMITH"), "What do you want to edit?", false,
       trainee("JOHN SMITH")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeTrainees({trainee("JOHN SMITH"), trainee("ANN LEE")});
    test::WriteRefusal refusal(dir.path() + "/CONFIG3.DAT");
    ASSERT_TRUE(refusal.refused());
    const auto out = run(c.keys, [&](const rt::Screen& s) {
      if (c.mended && test::find(s, c.waiting).first) refusal.mend();
    });
    EXPECT_EQ(slot(1), c.stored);
    EXPECT_EQ(slot(2), trainee("ANN LEE"));
    EXPECT_EQ(trainees().size(), 2u * 79);
    const bool refusedShown = wasShown(18, 22, "U N R E C O V E R A B L E  E R R O R");
    EXPECT_EQ(refusedShown, !c.mended);
    if (!c.mended) {
      ASSERT_TRUE(out.exit);
      EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
    }
  }
}

}  // namespace
}  // namespace admintest
