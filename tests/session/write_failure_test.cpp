// A trainee record that cannot be written: the error screen, and after a
// key the write again. Nothing is taken as stored until the write is done;
// a file whose mode refused the write is written once the mode is mended.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <thread>

#include <gtest/gtest.h>

#include "error_screen.h"
#include "main_fixture.h"
#include "main_sessions.h"
#include "records.h"
#include "text.h"
#include "write_refusal.h"

namespace {

using test::trainee;
using valdor::TraineeRecord;

// Writes past this many bytes of any file fail (as on a full disk) until
// lift(); the signal that such a write raises is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    lift();
    std::signal(SIGXFSZ, oldHandler_);
  }
  void lift() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

// Scripted keys; the first key asked for while the error screen is up
// lifts the limit and is the space bar. The run ends at the course
// options. Notes what the run showed and in which order.
class FailingDiskDisplay final : public rt::Display {
 public:
  FailingDiskDisplay(std::string keys, FileSizeLimit& limit) : keys_(keys.begin(), keys.end()), limit_(limit) {}
  void present(const rt::Screen& screen) override {
    errorUp_ = test::find(screen, "U N R E C O V E R A B L E  E R R O R").first == 18;
    if (errorUp_) errorShown = true;
    optionsUp_ = test::find(screen, "***  COURSE OPTIONS  ***").first == 4;
    if (optionsUp_ && !errorShown) optionsBeforeError = true;
  }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (asking && errorUp_ && !lifted_) {
      lifted_ = true;
      limit_.lift();
      return rt::Key::character(' ');
    }
    if (asking && !keys_.empty()) {
      const char c = keys_.front();
      keys_.pop_front();
      return rt::Key::character(static_cast<std::uint8_t>(c == '\n' ? 13 : c));
    }
    if (asking && optionsUp_) {
      endedAtOptions = true;
      throw test::ScriptExhausted();
    }
    if (++idleReads_ > 20000) throw test::ScriptExhausted();  // stuck elsewhere
    std::this_thread::sleep_for(std::min(maxWait, rt::Micros{500}));
    return std::nullopt;
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}

  bool errorShown = false, optionsBeforeError = false, endedAtOptions = false;

 private:
  std::deque<char> keys_;
  FileSizeLimit& limit_;
  bool errorUp_ = false, optionsUp_ = false, lifted_ = false;
  int idleReads_ = 0;
};

struct FailureCase {
  const char* what;
  valdor::StepFn first;
  valdor::CommonBlock block;
  std::string keys;
  rt::Field field;  // of record 2
  std::string stored;
};

TEST(WriteFailure, ErrorScreenThenTheWriteAgain) {
  valdor::CommonBlock newTrainee;
  newTrainee.traineeName = "DANA CRUZ";
  newTrainee.driveSetupCode = "3";
  const FailureCase cases[] = {
      {"grade", &valdor::MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEE"), "",
       TraineeRecord::lessonGrades(3), " 70"},
      {"enrolment", &valdor::MainProgram::AskToBeAdded, newTrainee, "Y42\n2Y", TraineeRecord::traineeName,
       rt::fit("DANA CRUZ", 35)},
  };
  for (const FailureCase& c : cases) {
    test::ScratchDir dir;
    test::Installation{}.writeSetupFiles(dir);
    // Record 2, the one written, lies past the limit of 79 bytes.
    const std::string before = test::writeTrainees(
        dir, {trainee("BOB"), c.first == &valdor::MainProgram::StoreResult ? trainee("ANN LEE") : test::Trainee{}});
    {
      FileSizeLimit limit(79);
      FailingDiskDisplay display(c.keys, limit);
      rt::RealClock clock;
      rt::Settings settings;
      settings.countMicros = 1;
      runMain(display, clock, c.first, c.block, settings);
      EXPECT_TRUE(display.errorShown) << c.what;
      EXPECT_FALSE(display.optionsBeforeError) << c.what << ": the menu came before the write was done";
      EXPECT_TRUE(display.endedAtOptions) << c.what;
    }
    const std::string after = dir.read("CONFIG3.DAT");
    ASSERT_EQ(after.size(), before.size()) << c.what;
    EXPECT_EQ(after.substr(0, 79), before.substr(0, 79)) << c.what;
    EXPECT_EQ(test::field(after, 79, 2, c.field.offset, c.field.width), c.stored) << c.what;
  }
}

// The trainee file readable but not writable for the trainee (MAIN opens
// it for reading only); the supervisor mends its mode while the error
// screen waits, and the one key after that writes the record, once.
TEST(WriteFailure, AWriteThatTheFileModeRefusedGoesThroughAtTheKeyAfterTheMend) {
  constexpr std::string_view kBanner = "U N R E C O V E R A B L E  E R R O R";
  const struct {
    const char* what;
    valdor::StepFn first;
    valdor::CommonBlock block;
    test::KeyScript keys;  // up to the write
    rt::Field field;     // of record 2
    std::string stored;
  } cases[] = {
      {"grade", &valdor::MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEE"), {},
       TraineeRecord::lessonGrades(3), " 70"},
      {"enrolment", &valdor::MainProgram::AskToBeAdded, sessions::newcomer("DANA CRUZ"),
       test::KeyScript{}.type("Y").line("42").type("2Y"), TraineeRecord::traineeName, rt::fit("DANA CRUZ", 35)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    test::Installation{}.writeSetupFiles(dir);
    const bool grade = c.first == &valdor::MainProgram::StoreResult;
    std::string before = test::writeTrainees(dir, {trainee("BOB"), grade ? trainee("ANN LEE") : test::Trainee{}});
    test::WriteRefusal refusal(dir.path() + "/CONFIG3.DAT");
    ASSERT_TRUE(refusal.refused());

    rt::VirtualClock clock;
    // The error screen's key, then the end of the enrolment's closing wait.
    test::HeadlessDisplay display(clock, test::KeyScript(c.keys).space().idle());
    display.record(true);
    display.when(std::string(kBanner), 1, [&] { refusal.mend(); });
    rt::Runtime rt(display, clock, test::Session::quickSettings());
    int errorScreens = 0;
    rt.onError([&](int code) {
      ++errorScreens;
      return valdor::showErrorScreen(rt, valdor::kMainErrorScreen, code);
    });
    valdor::MainProgram program(rt, c.block);
    program.ReadSetupWorkValues();
    EXPECT_THROW(program.RunFrom({c.first}), test::ScriptExhausted);

    EXPECT_EQ(errorScreens, 1) << "the write was not done at the key after the mend";
    EXPECT_TRUE(sessions::atCourseOptions(display));
    const std::string after = dir.read("CONFIG3.DAT");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 79), before.substr(0, 79));
    EXPECT_EQ(test::field(after, 79, 2, c.field.offset, c.field.width), c.stored);
    before.replace(79 + static_cast<std::size_t>(c.field.offset), c.stored.size(), c.stored);
    if (grade) {
      EXPECT_EQ(after, before) << "the grade and nothing else";
    }
  }
}

}  // namespace
