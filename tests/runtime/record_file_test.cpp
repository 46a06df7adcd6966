#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "errors.h"
#include "harness.h"
#include "ignore_result.h"
#include "record_file.h"
#include "write_refusal.h"

namespace {

constexpr rt::Field kStatus{0, 1};
constexpr rt::Field kName{1, 5};
constexpr rt::Field kWhole{0, 8};

using test::codeOf;

TEST(RecordFile, AnAbsentFileIsCreatedEmpty) {
  test::ScratchDir dir;
  rt::RecordFile f("NEW.DAT", 8);
  EXPECT_TRUE(dir.exists("NEW.DAT"));
  EXPECT_EQ(f.sizeBytes(), 0);
  EXPECT_EQ(f.wholeRecords(), 0);
}

TEST(RecordFile, WritesInPlaceWithoutChangingTheLength) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..&BBBBB..&CCCCC..");
  {
    rt::RecordFile f("T.DAT", 8);
    f.read(2);
    EXPECT_EQ(f.get(kName), "BBBBB");
    f.set(kStatus, "!");
    f.set(kName, "JO");
    f.write(2);
    EXPECT_EQ(f.sizeBytes(), 24);
  }
  EXPECT_EQ(dir.read("T.DAT"), "&AAAAA..!JO   ..&CCCCC..");
}

TEST(RecordFile, AWritePastTheEndIsRefusedAndTheFileStaysAsItWas) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..");
  rt::RecordFile f("T.DAT", 8);
  f.set(kWhole, "!XXXXX..");
  EXPECT_EQ(codeOf([&] { f.write(2); }), rt::err::BadRecordNumber);
  EXPECT_EQ(codeOf([&] { f.write(0); }), rt::err::BadRecordNumber);
  EXPECT_EQ(dir.read("T.DAT"), "&AAAAA..");
}

TEST(RecordFile, AFileThatGrewWhileOpenTakesWritesUpToItsNewEnd) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..");
  rt::RecordFile f("T.DAT", 8);
  dir.write("T.DAT", "&AAAAA..&BBBBB..");  // a slot added meanwhile
  f.set(kWhole, "!XXXXX..");
  f.write(2);
  EXPECT_EQ(f.wholeRecords(), 2);
  EXPECT_EQ(codeOf([&] { f.write(3); }), rt::err::BadRecordNumber);
  EXPECT_EQ(dir.read("T.DAT"), "&AAAAA..!XXXXX..");
}

TEST(RecordFile, APartialLastRecordIsNotAWholeRecordAndReadsPaddedWithBlanks) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..!BB");
  rt::RecordFile f("T.DAT", 8);
  EXPECT_EQ(f.wholeRecords(), 1);
  f.read(2);
  EXPECT_EQ(f.buffer(), "!BB     ");
  f.read(7);
  EXPECT_EQ(f.buffer(), "        ");
}

TEST(RecordFile, FieldAssignmentIsLeftJustifiedPaddedAndCut) {
  test::ScratchDir dir;
  rt::RecordFile f("T.DAT", 8);
  f.set(kName, "ABCDEFGH");
  EXPECT_EQ(f.get(kName), "ABCDE");
  f.set(kName, "X");
  EXPECT_EQ(f.get(kName), "X    ");
  EXPECT_EQ(f.buffer().size(), 8u);
}

TEST(RecordFile, ALockedReadSeesWhatAnotherWriterWrote) {
  test::ScratchDir dir;
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += "&       ";
  dir.write("T.DAT", bytes);
  rt::RecordFile a("T.DAT", 8), b("T.DAT", 8);
  a.read(1);
  b.read(2999);
  b.set(kStatus, "!");
  b.write(2999);
  a.lock();  // the read-ahead window of record 1 held the old record 2999
  a.read(2999);
  EXPECT_EQ(a.get(kStatus), "!");
}

TEST(RecordFile, AReadAfterTheUnlockSeesWhatAnotherWriterWrote) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..&BBBBB..");
  rt::RecordFile a("T.DAT", 8), b("T.DAT", 8);
  a.lock();
  a.read(1);
  a.unlock();
  b.read(2);
  b.set(kStatus, "!");
  b.write(2);
  a.read(2);
  EXPECT_EQ(a.get(kStatus), "!");
}

TEST(RecordFile, ARecordCutShortIsReadAgainOnceItIsWhole) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..!BB");
  rt::RecordFile a("T.DAT", 8);
  a.read(2);
  EXPECT_EQ(a.buffer(), "!BB     ");
  dir.write("T.DAT", "&AAAAA..!BBBBB..");  // another writer ends the record
  a.read(2);
  EXPECT_EQ(a.buffer(), "!BBBBB..");
}

TEST(RecordFile, APeekShowsWhatAReadWouldRead) {
  test::ScratchDir dir;
  std::string bytes;
  for (int i = 0; i < 9000; ++i) bytes += "&" + std::to_string(10000 + i) + "..";  // past one read-ahead
  bytes += "!CUT";
  dir.write("T.DAT", bytes);
  rt::RecordFile peeked("T.DAT", 8), read("T.DAT", 8);
  for (long n : {1L, 2L, 8192L, 8193L, 9000L, 3L, 9001L, 9005L, 9000L}) {
    const std::string view(peeked.peek(n));
    read.read(n);
    EXPECT_EQ(view, read.buffer()) << "record " << n;
  }
}

// A file whose mode refuses writes is opened for reading only, and a write
// fails and leaves it as it was. Once the mode is mended it is opened again
// for writing: at the next write, or, for a locked read-modify-write, at
// the next lock.
TEST(RecordFile, AWriteToAReadOnlyFileFailsUntilTheModeIsMended) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "under the lock" : "plain write");
    test::ScratchDir dir;
    dir.write("T.DAT", "&AAAAA..");
    test::WriteRefusal refusal(dir.path() + "/T.DAT");
    ASSERT_TRUE(refusal.refused());
    rt::RecordFile f("T.DAT", 8);
    auto rewrite = [&] {
      if (locked) f.lock();
      f.read(1);
      f.set(kName, "BBBBB");
      f.write(1);
    };
    EXPECT_EQ(codeOf(rewrite), rt::err::PermissionDenied);
    f.unlock();
    EXPECT_EQ(dir.read("T.DAT"), "&AAAAA..");
    refusal.mend();
    EXPECT_EQ(codeOf(rewrite), 0);
    f.unlock();
    EXPECT_EQ(dir.read("T.DAT"), "&BBBBB..");
  }
}

TEST(RecordFile, TheLockMakesAnotherProcessWait) {
  test::ScratchDir dir;
  dir.write("T.DAT", "0       ");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  rt::RecordFile f("T.DAT", 8);
  f.lock();
  const pid_t child = ::fork();
  if (child == 0) {
    rt::RecordFile g("T.DAT", 8);
    char c = 1;
    rt::ignoreResult(::write(ready[1], &c, 1));  // unsent, the parent's read fails the test
    g.lock();  // waits for the parent
    g.read(1);
    g.set(kStatus, g.get(kStatus) == "1" ? "2" : "X");
    g.write(1);
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::usleep(100000);
  f.read(1);
  f.set(kStatus, "1");
  f.write(1);
  f.close();
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(dir.read("T.DAT").substr(0, 1), "2");
}

}  // namespace

namespace {

// The full disk is /dev/full, which has no records to write over: the file
// is opened for reading only and its name then given to /dev/full, which
// the write opens again for writing.
TEST(RecordFile, AWriteToAFullDiskFails) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..");
  std::optional<rt::RecordFile> f;
  {
    test::WriteRefusal refusal(dir.path() + "/T.DAT");
    ASSERT_TRUE(refusal.refused());
    f.emplace("T.DAT", 8);
  }
  std::filesystem::remove("T.DAT");
  std::filesystem::create_symlink("/dev/full", "T.DAT");
  f->set(kWhole, "!XXXXX..");
  EXPECT_EQ(codeOf([&] { f->write(1); }), rt::err::DiskFull);
}

}  // namespace

// A file put in another's place under its name while one had the old one
// open (as the configuration routine replaces the trainee file): the lock
// is taken on the file now under the name, and reads and writes go to it.
TEST(RecordFile, ALockTakenAfterTheFileWasReplacedIsOnTheFileUnderTheName) {
  test::ScratchDir dir;
  dir.write("T.DAT", "&AAAAA..");
  rt::RecordFile f("T.DAT", 8);
  f.read(1);
  dir.write("T.NEW", "&AAAAA..&BBBBB..");
  ASSERT_EQ(::rename("T.NEW", "T.DAT"), 0);
  f.lock();
  EXPECT_EQ(f.wholeRecords(), 2);
  f.read(2);
  f.set(kStatus, "!");
  f.write(2);
  f.unlock();
  EXPECT_EQ(dir.read("T.DAT"), "&AAAAA..!BBBBB..");
}
