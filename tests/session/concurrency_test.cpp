// Two sessions of MAIN on the same installation at once, in two processes:
// enrolments never share a slot.
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <thread>

#include <gtest/gtest.h>

#include "error_screen.h"
#include "headless_display.h"
#include "main_fixture.h"
#include "records.h"
#include "text.h"

namespace {

using valdor::TraineeRecord;

// Scripted keys, but pauses take real time, so that both processes are
// inside their read-to-write steps at the same moment. Notes which of the
// two endings of an enrolment it showed.
class RealTimeDisplay final : public rt::Display {
 public:
  explicit RealTimeDisplay(std::string keys) : keys_(keys.begin(), keys.end()) {}
  void present(const rt::Screen& screen) override {
    if (screen.find("YOUR FILE IS NOW SETUP").first) enrolled = true;
    if (screen.find("THERE ARE NO EMPTY FILES AVAILABLE").first) refused = true;
  }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (!asking || keys_.empty()) {
      if (!asking) std::this_thread::sleep_for(maxWait);
      if (asking) throw rt::ScriptExhausted();
      return std::nullopt;
    }
    const char c = keys_.front();
    keys_.pop_front();
    return rt::Key::character(static_cast<std::uint8_t>(c == '\n' ? 13 : c));
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}

  bool enrolled = false, refused = false;

 private:
  std::deque<char> keys_;
};

// The enrolment of one trainee; the exit status says how it ended.
int enrolInChild(const std::string& name) {
  rt::RealClock clock;
  RealTimeDisplay display("Y" + name.substr(0, 4) + "\n2Yz");
  rt::Settings settings;
  settings.countMicros = 20;  // the 9232 and 9200 counts around the read take about 0.2 s each
  rt::Runtime rt(display, clock, settings);
  valdor::CommonBlock block;
  block.traineeName = name;
  block.driveSetupCode = "3";
  valdor::MainProgram program(rt, block);
  valdor::installErrorScreen(rt, valdor::kMainErrorScreen);
  program.ReadSetupWorkValues();
  try {
    program.RunFrom({&valdor::MainProgram::AskToBeAdded});
  } catch (const rt::ScriptExhausted&) {
  } catch (...) {
    return 3;
  }
  if (display.enrolled && !display.refused) return 0;
  if (display.refused && !display.enrolled) return 1;
  return 2;
}

TEST(ConcurrentEnrolment, TwoSessionsNeverTakeTheSameSlot) {
  test::ScratchDir dir;
  fixture::Setup setup;
  dir.write("CONFIG1.DAT", fixture::companyFile(setup));
  dir.write("CONFIG2.DAT", fixture::setupFile(setup));
  const std::string before = fixture::traineeRecord(fixture::trainee("ANN")) + fixture::emptySlots(1) +
                             fixture::traineeRecord(fixture::trainee("BOB"));
  dir.write("CONFIG3.DAT", before);

  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const std::string names[2] = {"FIRST TRAINEE", "SECOND TRAINEE"};
  pid_t pids[2];
  for (int i = 0; i < 2; ++i) {
    pids[i] = ::fork();
    ASSERT_GE(pids[i], 0);
    if (pids[i] == 0) {
      ::close(go[1]);
      char c;
      if (::read(go[0], &c, 1) != 1) ::_exit(4);
      ::_exit(enrolInChild(names[i]));
    }
  }
  ::close(go[0]);
  ASSERT_EQ(::write(go[1], "gg", 2), 2);  // both start at once
  ::close(go[1]);
  int endings[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    int status = 0;
    ASSERT_EQ(::waitpid(pids[i], &status, 0), pids[i]);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    ASSERT_TRUE(code == 0 || code == 1) << "child " << i << " ended with " << code;
    ++endings[code];
  }
  EXPECT_EQ(endings[0], 1) << "one enrolment";
  EXPECT_EQ(endings[1], 1) << "one no-empty-files message";

  const std::string after = dir.read("CONFIG3.DAT");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 79), before.substr(0, 79));
  EXPECT_EQ(after.substr(158), before.substr(158));
  const std::string slot = after.substr(79, 79);
  EXPECT_EQ(slot.substr(0, 1), "!");
  const std::string stored = rt::trimRight(slot.substr(1, 35));
  EXPECT_TRUE(stored == names[0] || stored == names[1]) << stored;
}

}  // namespace
