/*
 * Drives the runtime into failures and checks what the answer of the error handler leads to. A
 * failing call passes its code to the handler set with onError(): Retry runs the call again, End
 * leaves by throwing ProgramExit, and GiveUp ends the step that attempt() is running.
 * FatalRuntimeError comes out when there is no handler, when the handler itself fails, or when
 * GiveUp has no step to end. The table tests for pictures and dates use the same path: their
 * handler stores the code and answers End, so a code still at 0 means that nothing failed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "harness.h"
#include "case_names.h"

namespace {

// Builds a picture file: the first byte, four fixed bytes, the length with its low byte first,
// then the data. A length of 16384 is 4000h and is stored as 00 40. extraBytes changes only the
// data, so -1 gives a header that promises one byte more than follows.
std::string image(int length, unsigned char first = 0xFD, int extraBytes = 0) {
  std::string s;
  s += static_cast<char>(first);
  // The explicit count of 4 is needed because the text begins with a zero byte, where a plain C
  // string would end.
  s += std::string("\x00\xB8\x00\x00", 4);
  s += static_cast<char>(length & 0xFF);
  s += static_cast<char>(length >> 8);
  s += std::string(static_cast<std::size_t>(std::max(0, length + extraBytes)), '\x1B');
  return s;
}

TEST(ErrorTrapping, TheHandlerDecidesRetryOrEnd) {
  test::ScratchDir dir;
  test::Session s;
  std::vector<int> seen;
  s.runtime().onError([&](int code) {
    seen.push_back(code);
    dir.program("LESSON1");  // the trainee put the right disk in
    return rt::ErrorAction::Retry;
  });
  // chain() leaves by an exception when it succeeds too, so coming back from it at all is the
  // failure.
  try {
    s.runtime().chain("LESSON1.COM", rt::Block{});
    FAIL();
  } catch (const rt::ProgramExit& e) {
    EXPECT_EQ(e.kind, rt::ProgramExit::Kind::Chain);
    EXPECT_EQ(e.path, "./LESSON1");
  }
  // One entry means that the handler ran once: the retry looked for the program again and found
  // the file made in the meantime.
  EXPECT_EQ(seen, std::vector<int>{rt::err::FileNotFound});

  s.runtime().onError([](int) { return rt::ErrorAction::End; });
  try {
    s.runtime().startProgram("VLD");
    FAIL();
  } catch (const rt::ProgramExit& e) {
    EXPECT_EQ(e.kind, rt::ProgramExit::Kind::End);
    EXPECT_NE(e.status, 0) << "an end after an error is no success";
  }
}

// A read-modify-write under the lock whose write fails: the error handler
// runs with the lock released (another process could take it), and the
// retry reads again, so what was written meanwhile is kept.
TEST(ErrorTrapping, ALockedStepLeavesTheLockBeforeTheHandlerAndReadsAgainOnTheRetry) {
  // The file is opened below by its bare name, which works because the scratch directory is the
  // current one while dir lives.
  test::ScratchDir dir;
  dir.write("T.DAT", "AAAABBBB");
  test::Session s;
  rt::RecordFile file = s.runtime().openRecordFile("T.DAT", 4);
  bool lockFreeInHandler = false;
  s.runtime().onError([&](int code) {
    EXPECT_EQ(code, rt::err::BadRecordNumber);
    // A lock taken by flock belongs to the open file, not to the process, so a second open of the
    // same file competes with the runtime's lock as another process would. Closing it again drops
    // the test's own lock before the retry needs it.
    const int other = ::open("T.DAT", O_RDWR);
    lockFreeInHandler = ::flock(other, LOCK_EX | LOCK_NB) == 0;
    ::pwrite(other, "aaaa", 4, 0);  // another session's write meanwhile
    ::close(other);
    return rt::ErrorAction::Retry;
  });
  int runs = 0;
  // The first run reads AAAA and fails on its write to record 3, as the file has two records of
  // four bytes. The handler then puts aaaa into record 1. The second run reads that, makes aaZZ of
  // it and writes record 1. Had only the write been repeated, the old AAZZ would have gone over
  // the new text.
  const std::string read = s.runtime().underLock(file, [&] {
    file.read(1);
    const std::string was = file.get({0, 4});
    file.set({0, 4}, was.substr(0, 2) + "ZZ");
    file.write(++runs == 1 ? 3 : 1);  // record 3 is past the end: refused
    return was;
  });
  EXPECT_TRUE(lockFreeInHandler);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(read, "aaaa");
  EXPECT_EQ(dir.read("T.DAT"), "aaZZBBBB");
  // And the lock is not held after the step.
  const int other = ::open("T.DAT", O_RDWR);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST(ErrorTrapping, WithoutAHandlerAFailureIsFatal) {
  test::ScratchDir dir;
  test::Session s;
  EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::FatalRuntimeError);
}

TEST(ErrorTrapping, AFailureInsideTheHandlerIsFatal) {
  test::ScratchDir dir;
  test::Session s;
  // The handler fails in the same way as the call it is handling. That second failure must not
  // come back to the handler, or the two would call each other without end.
  s.runtime().onError([&](int) {
    s.runtime().loadPicture("OTHER.GRF");
    return rt::ErrorAction::Retry;
  });
  EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::FatalRuntimeError);
}

// A step run under a handler of its own: the handler gives the failed
// call up, the rest of the step does not run, and the handler that was in
// force takes the failures after it.
TEST(ErrorTrapping, AStepUnderItsOwnHandlerEndsWhereTheHandlerGivesUp) {
  test::ScratchDir dir;
  test::Session s;
  std::vector<std::string> seen;
  s.runtime().onError([&](int code) {
    seen.push_back("program " + std::to_string(code));
    return rt::ErrorAction::End;
  });
  bool afterFailure = false;
  // attempt() takes the step's own handler first and the step second, and returns whether the step
  // ran to its end.
  const bool ran = s.runtime().attempt(
      [&](int code) {
        seen.push_back("step " + std::to_string(code));
        return rt::ErrorAction::GiveUp;
      },
      [&] {
        s.runtime().loadPicture("INTRO.GRF");
        afterFailure = true;
      });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(afterFailure);
  // The same failure outside the step now reaches the program's handler, whose End comes out as
  // ProgramExit.
  EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::ProgramExit);
  EXPECT_EQ(seen, (std::vector<std::string>{"step 53", "program 53"}));
}

// However the step ends (to its end, a retried failure, another step of
// its own given up inside it, an exception), the handler in force before
// it is back.
TEST(ErrorTrapping, TheHandlerInForceIsBackHoweverTheStepEnds) {
  test::ScratchDir dir;
  test::Session s;
  rt::Runtime& r = s.runtime();
  int programCalls = 0;
  r.onError([&](int) {
    ++programCalls;
    return rt::ErrorAction::End;
  });
  auto giveUp = [](int) { return rt::ErrorAction::GiveUp; };
  EXPECT_TRUE(r.attempt(giveUp, [] {}));
  int retries = 0;
  // The handler supplies the missing picture, so the retried load succeeds and the step counts as
  // run to its end, although it failed once on the way.
  EXPECT_TRUE(r.attempt(
      [&](int) {
        dir.write("INTRO.GRF", image(16384));
        ++retries;
        return rt::ErrorAction::Retry;
      },
      [&] { r.loadPicture("INTRO.GRF"); }));
  EXPECT_EQ(retries, 1);
  // The picture has to go again, since the loads below are meant to fail.
  std::filesystem::remove(std::filesystem::path(dir.path()) / "INTRO.GRF");
  bool outerGoesOn = false;
  // Giving up ends only the innermost step: the inner attempt() returns false, and the outer step
  // carries on and returns true.
  EXPECT_TRUE(r.attempt(giveUp, [&] {
    EXPECT_FALSE(r.attempt(giveUp, [&] { r.loadPicture("INTRO.GRF"); }));
    outerGoesOn = true;
  }));
  EXPECT_TRUE(outerGoesOn);
  // A type the runtime knows nothing of, to show that a foreign exception passes through attempt()
  // unchanged and still brings the old handler back.
  struct Left {};
  EXPECT_THROW(r.attempt(giveUp, [] { throw Left{}; }), Left);
  // Still 0, because each failure so far went to the handler of its own step. The load after this
  // is the first that the program's handler sees.
  EXPECT_EQ(programCalls, 0);
  EXPECT_THROW(r.loadPicture("INTRO.GRF"), rt::ProgramExit);
  EXPECT_EQ(programCalls, 1);
}

// Giving up is for a step of attempt(): the program's own handler that
// answers so has no step to end, and the failure is fatal.
TEST(ErrorTrapping, GivingUpOutsideAStepIsFatal) {
  test::ScratchDir dir;
  test::Session s;
  s.runtime().onError([](int) { return rt::ErrorAction::GiveUp; });
  EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::FatalRuntimeError);
}

TEST(ErrorTrapping, MemoryExhaustedIsSeven) {
  test::Session s;
  int code = 0;
  s.runtime().onError([&](int c) {
    code = c;
    return rt::ErrorAction::End;
  });
  // guard() turns the bad_alloc into an error code for the handler. The lambda names its return
  // type because a body that only throws would otherwise be taken as returning void.
  EXPECT_THROW(s.runtime().guard([]() -> int { throw std::bad_alloc(); }), rt::ProgramExit);
  EXPECT_EQ(code, rt::err::OutOfMemory);
}

struct PictureCase {
  const char* name;
  std::string bytes;
  int code;
};

class PictureLoad : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureLoad, RaisesInsteadOfReadingPastTheData) {
  test::ScratchDir dir;
  dir.write("P.GRF", GetParam().bytes);
  test::Session s;
  int code = 0;
  s.runtime().onError([&](int c) {
    code = c;
    return rt::ErrorAction::End;
  });
  try {
    // The file was written as P.GRF, so the load also has to find a name given in the other case.
    // The exception is dropped here because the stored code tells the outcome.
    s.runtime().loadPicture("p.grf");
  } catch (const rt::ProgramExit&) {
  }
  EXPECT_EQ(code, GetParam().code) << GetParam().name;
  if (GetParam().code == 0) {
    // Index 16383 is the last of the 16384 bytes, so the data arrived right to its end.
    EXPECT_EQ(s.screen().video()[16383], 0x1B);
  }
}

// "Too long" is a sound file in itself, with 16385 bytes both promised and present, but one more
// than the whole screen takes. "Cut short" promises 16384 and holds 16383.
INSTANTIATE_TEST_SUITE_P(Table, PictureLoad,
                         testing::Values(PictureCase{"whole screen", image(16384), 0},
                                         PictureCase{"not an image", image(16384, 0xFE), 13},
                                         PictureCase{"cut short", image(16384, 0xFD, -1), 13},
                                         PictureCase{"too long", image(16385), 13},
                                         PictureCase{"header only", std::string("\xFD\x00", 2), 13}),
    test::namedBy([](const PictureCase& c) { return std::string(c.name); }));

// A picture file that opens but cannot be read (here a directory) is a
// device error, not a file of the wrong kind.
TEST(ErrorTrapping, APictureThatCannotBeReadIsADeviceError) {
  test::ScratchDir dir;
  // A directory can be opened for reading on POSIX systems, but reading from it fails, which
  // separates this case from a missing file.
  std::filesystem::create_directory("P.GRF");
  test::Session s;
  int code = 0;
  s.runtime().onError([&](int c) {
    code = c;
    return rt::ErrorAction::End;
  });
  EXPECT_THROW(s.runtime().loadPicture("p.grf"), rt::ProgramExit);
  EXPECT_EQ(code, rt::err::DeviceIO);
}

TEST(ErrorTrapping, AMissingPictureIsFileNotFound) {
  test::ScratchDir dir;
  test::Session s;
  int code = 0;
  s.runtime().onError([&](int c) {
    code = c;
    dir.write("INTRO.GRF", image(16384));
    return rt::ErrorAction::Retry;
  });
  // Returns normally: the handler makes the file before it answers Retry.
  s.runtime().loadPicture("INTRO.GRF");
  EXPECT_EQ(code, rt::err::FileNotFound);
}

struct DateCase {
  const char* typed;
  const char* shown;  // empty: impossible
};

class DateSetting : public testing::TestWithParam<DateCase> {};

TEST_P(DateSetting, KeepsTheDateWithoutTouchingTheHostClock) {
  test::Session s;
  int code = 0;
  s.runtime().onError([&](int c) {
    code = c;
    return rt::ErrorAction::End;
  });
  // Kept for the refused dates, which must leave the session's date as it was.
  const std::string before = s.runtime().date();
  try {
    s.runtime().setDate(GetParam().typed);
  } catch (const rt::ProgramExit&) {
  }
  if (*GetParam().shown) {
    EXPECT_EQ(code, 0);
    EXPECT_EQ(s.runtime().date(), GetParam().shown);
  } else {
    EXPECT_EQ(code, rt::err::IllegalFunctionCall);
    EXPECT_EQ(s.runtime().date(), before);
  }
}

// Two-digit years from 80 to 99 belong to the 1900s and those from 00 to 79 to the 2000s, so
// 01/01/80 gives 1980 and 12/31/79 gives 2079. February 29 passes for 1996, a leap year, and is
// refused for 1995.
INSTANTIATE_TEST_SUITE_P(Table, DateSetting,
                         testing::Values(DateCase{"04/25/94", "04-25-1994"}, DateCase{"04-25-1994", "04-25-1994"},
                                         DateCase{"4/5/94", "04-05-1994"}, DateCase{"12/31/99", "12-31-1999"},
                                         DateCase{"01/01/03", "01-01-2003"}, DateCase{"02/29/96", "02-29-1996"},
                                         DateCase{"01/01/80", "01-01-1980"}, DateCase{"12/31/79", "12-31-2079"},
                                         DateCase{"02/29/95", ""}, DateCase{"13/01/94", ""},
                                         DateCase{"00/10/94", ""}, DateCase{"12/31/A9", ""},
                                         DateCase{"12/31/9A", ""}, DateCase{"", ""}, DateCase{"12/31/994", ""},
                                         DateCase{"12-31", ""}),
    test::namedBy([](const DateCase& c) { return std::string(c.typed); }));

// setDate() leaves the offset in the environment, where the settings of the next program pick it
// up. The variable is removed at the end so that later tests in this process do not start with a
// shifted date.
TEST(Clock, TheSetDateIsCarriedToProgramsStartedLater) {
  test::Session s;
  s.runtime().setDate("12/31/99");
  const char* offset = std::getenv("VALDOR_DATE_OFFSET");
  ASSERT_TRUE(offset);
  rt::Settings later = rt::Settings::fromEnvironment();
  test::Session next({}, later);
  EXPECT_EQ(next.runtime().date(), "12-31-1999");
  ::unsetenv("VALDOR_DATE_OFFSET");
}

// Two sessions with the same seed must agree draw for draw. Of 10000 draws each tenth of the range
// should get about 1000, and more than 800 is asked for.
TEST(Random, IsRepeatableFromASeedAndWithinZeroToOne) {
  test::Session a, b;
  a.runtime().randomize(17);
  b.runtime().randomize(17);
  int buckets[10] = {};
  for (int i = 0; i < 10000; ++i) {
    const float r = a.runtime().rnd();
    ASSERT_EQ(r, b.runtime().rnd());
    ASSERT_GE(r, 0.0f);
    // This bound also keeps the bucket index below at 9 or less, as the assertion leaves the test
    // before a bad index is used.
    ASSERT_LT(r, 1.0f);
    ++buckets[static_cast<int>(r * 10)];
  }
  for (int n : buckets) EXPECT_GT(n, 800);
}

}  // namespace
