// Deleting a trainee: the confirmation and the emptied slot.
#include <fcntl.h>
#include <unistd.h>

#include "admin_fixture.h"

namespace admintest {
namespace {

using test::KeyScript;

using DeleteRecordTest = AdminTest;

TEST_F(DeleteRecordTest, ConfirmationScreen) {
  // "3" opens the edit/delete menu and "2" picks deletion. The name is typed in mixed case yet
  // finds the stored JOHN SMITH: row 1 keeps it as typed, row 7 shows it as stored.
  run(KeyScript{}.type("32").line("John Smith"));
  EXPECT_EQ(text(1, 1, 44), "  NAME OF INDIVIDUAL TO DELETE ? John Smith ");
  EXPECT_EQ(rowText(3), std::string(11, '-') + "INDIVIDUAL WAS FOUND" + std::string(47, '-'));
  EXPECT_EQ(rowText(5), "Identification number:  123456789");
  EXPECT_EQ(rowText(7), "Individual's name:      JOHN SMITH");
  EXPECT_EQ(rowText(9), std::string(78, '-'));
  EXPECT_EQ(rowText(11), "     ARE YOU SURE THIS IS THE RECORD YOU WANT TO DELETE?  Y = Yes  N = No");
  EXPECT_EQ(beeps(), 1);

  // With a blank flag the identification row is left out and what follows moves up two rows, the
  // name from 7 to 5 and the question from 11 to 9.
  writeSetup(Setup{.idNumbersInUse = " "});
  run(KeyScript{}.type("32").line("John Smith"));
  EXPECT_EQ(rowText(5), "Individual's name:      JOHN SMITH");
  EXPECT_EQ(rowText(9), "     ARE YOU SURE THIS IS THE RECORD YOU WANT TO DELETE?  Y = Yes  N = No");
}

TEST_F(DeleteRecordTest, NoLeavesTheRecordAndAWrongKeyAsksAgain) {
  const std::string before = trainees();
  run(KeyScript{}.type("32").line("JOHN SMITH").type("x"));
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_EQ(rowText(20), "");
  EXPECT_DOUBLE_EQ(counts(), 2580);
  // One beep belongs to the question, as in the test above; the second comes with the wrong key.
  EXPECT_EQ(beeps(), 2);

  run(KeyScript{}.type("32").line("JOHN SMITH").type("n"));
  EXPECT_EQ(trainees(), before);
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
}

TEST_F(DeleteRecordTest, YesEmptiesTheSlotInPlace) {
  const std::string first = trainee("ANN LEE"), third = trainee("BOB RAY");
  writeTrainees({first, record("!", "JOHN SMITH", "42", " 95", managementGrades(), 'Q'), third});
  run(KeyScript{}.type("32").line("JOHN SMITH").type("y"));
  EXPECT_TRUE(wasShown(8, 10, "***   PLEASE WAIT WHILE DELETING RECORD.   ***"));
  EXPECT_DOUBLE_EQ(counts(), 3450 + 1455);
  // Only the last byte survives: "&" in the first byte, 77 blanks over name, number and grades,
  // then the old "Q", 79 bytes in all.
  EXPECT_EQ(slot(2), "&" + std::string(77, ' ') + "Q");
  EXPECT_EQ(slot(1), first);
  EXPECT_EQ(slot(3), third);
  // The file keeps its length, so the third record stays at offset 158.
  EXPECT_EQ(trainees().size(), 3u * 79);
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  // The deleted trainee is no longer found.
  run(KeyScript{}.type("1").line("JOHN SMITH"));
  EXPECT_TRUE(wasShown(15, 15, "INDIVIDUAL AS ENTERED IS NOT ON FILE"));
}

// While the confirmation was asked, another supervisor deleted the trainee,
// and perhaps a new trainee was enrolled into the slot: she must not be
// deleted, and the supervisor is told that nothing was deleted.
TEST_F(DeleteRecordTest, ASlotThatChangedHandsMeanwhileIsNotDeletedAndTheSupervisorIsTold) {
  const std::string newcomer = trainee("MARY NEW", "   ", chemicalWorkerGrades(), "555");
  const std::string freed = emptySlot('Z');
  const std::string path = dir.path() + "/CONFIG3.DAT";
  for (const std::string* meanwhile : {&newcomer, &freed}) {
    writeTrainees({trainee("ANN LEE"), trainee("JOHN SMITH")});
    // The hook may see the question more than once; this flag limits it to one overwrite.
    bool replaced = false;
    run(KeyScript{}.type("32").line("JOHN SMITH").type("Y"), [&](const rt::Screen& s) {
      if (!replaced && s.rowText(11).find("ARE YOU SURE") != std::string::npos) {
        const int fd = ::open(path.c_str(), O_RDWR);
        // Offset 79 is the start of slot 2. A failed assertion leaves only the hook, so the flag
        // stays false and the check after the run stops the test.
        ASSERT_EQ(::pwrite(fd, meanwhile->data(), 79, 79), 79);
        ::close(fd);
        replaced = true;
      }
    });
    ASSERT_TRUE(replaced);
    EXPECT_EQ(slot(2), *meanwhile);
    EXPECT_EQ(slot(1), trainee("ANN LEE"));
    // The wait message appears even though nothing is deleted, so it does not prove a deletion.
    EXPECT_TRUE(wasShown(8, 10, "***   PLEASE WAIT WHILE DELETING RECORD.   ***"));
    EXPECT_TRUE(wasShown(20, 20, "THIS RECORD WAS CHANGED MEANWHILE; NOTHING WAS WRITTEN."));
    // The 3450 pause is common to both outcomes; the notice's 3242 stands where a completed
    // deletion has 1455.
    EXPECT_DOUBLE_EQ(counts(), 3450 + 3242);
    EXPECT_EQ(beeps(), 2);  // the confirmation's and the notice's
    // This outcome returns to the edit/delete menu, whereas "N" and a completed deletion lead to
    // the administration menu.
    EXPECT_EQ(text(6, 23, 33), "PLEASE CHOOSE AN EDITING FUNCTION");
    EXPECT_EQ(rowText(20), "");
  }
}

}  // namespace
}  // namespace admintest
