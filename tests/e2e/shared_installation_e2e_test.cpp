// An installation that several Unix accounts share, made as the README's
// "Several trainees on one machine" says, with numeric user and group ids
// instead of accounts (none is created): the group's directory with its
// set-group-ID and sticky bits, ADMIN and CONFIG for the supervisor alone,
// CONFIG run by the supervisor under the umask 007. Two trainees, each as
// himself and starting from a directory of his own, enrol, print and
// record a grade in it. Switching to those ids needs root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "suite_driver.h"
#include "vterm_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::VtermSession;
using namespace std::chrono_literals;

constexpr gid_t kGroup = 61000;  // the suite's group
// Each account's own group has the number of its user.
constexpr uid_t kSupervisor = 61001;
constexpr uid_t kTrainees[] = {61002, 61003};

class SharedInstallation : public e2e::StagedInstallation {
 public:
  SharedInstallation() : StagedInstallation("valdor") {
    fs::permissions(base_, fs::perms(0755));
    // chgrp valdor . && chmod 3775 .
    must(::chown(dir_.c_str(), 0, kGroup));
    must(::chmod(dir_.c_str(), 03775));
    // chown supervisor ADMIN CONFIG && chmod 700 ADMIN CONFIG
    for (const char* p : {"ADMIN", "CONFIG"}) {
      must(::chown((dir_ / p).c_str(), kSupervisor, static_cast<gid_t>(-1)));
      must(::chmod((dir_ / p).c_str(), 0700));
    }
    for (uid_t u : kTrainees) fs::create_directory(home(u));
    for (uid_t u : kTrainees) must(::chown(home(u).c_str(), u, u));
  }
  std::string home(uid_t u) const { return (base_ / ("home" + std::to_string(u))).string(); }
  struct stat status(const std::string& name) const {
    struct stat st {};
    ::stat((dir_ / name).c_str(), &st);
    return st;
  }

 private:
  static void must(int rc) {
    if (rc != 0) throw std::runtime_error("setting up the installation failed");
  }
};

// A program run as an account: its user, its own group and the suite's.
std::unique_ptr<VtermSession> as(uid_t user, const std::string& directory, std::vector<std::string> command) {
  e2e::SessionOptions o;
  o.argv = {"setpriv", "--reuid=" + std::to_string(user), "--regid=" + std::to_string(user),
            "--groups=" + std::to_string(kGroup), "--"};
  o.argv.insert(o.argv.end(), command.begin(), command.end());
  o.directory = directory;
  o.environment = {{"VALDOR_COUNT_US", "1"}};
  return std::make_unique<VtermSession>(o);
}

// The supervisor answers CONFIG's questions: the company's name, Enter
// alone at the others; CONFIG ends at the menu, which he leaves.
void configure(const SharedInstallation& inst) {
  auto s = as(kSupervisor, inst.path(), {"/bin/sh", "-c", "cd '" + inst.path() + "' && umask 007 && ./CONFIG"});
  ASSERT_TRUE(s->waitFor("Company name []")) << s->dump();
  s->send("NORTHSIDE CHEMICAL CO.\r");
  for (int question = 2; question <= 16; ++question) {
    s->waitQuiet();
    s->send("\r");
  }
  ASSERT_TRUE(s->waitFor("The set-up of V-L-D has been saved.")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U")) << s->dump();
  s->send("4");
  const auto status = s->waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

// A trainee's session from the menu: the supervisor's programs refused,
// then enrolment, the course outline printed, lesson 1 and its quiz.
void trainee(const SharedInstallation& inst, uid_t user, const std::string& name) {
  auto s = as(user, inst.home(user), {inst.path() + "/VLD"});
  for (const char* choice : {"2", "3"}) {
    ASSERT_TRUE(s->waitFor("M A I N    M E N U")) << s->dump();
    s->waitQuiet();
    s->send(choice);
    ASSERT_TRUE(s->waitFor("This account may not run this program.")) << s->dump();
    s->waitQuiet();
    s->send(" ");
  }
  e2e::freshStartToNameEntry(*s);
  e2e::enrol(*s, name.c_str(), "3");
  s->press(rt::Key::function(2));
  ASSERT_TRUE(s->waitFor("DO YOU HAVE A PRINTER CONNECTED?")) << s->dump();
  s->waitQuiet();
  s->send("Y\r");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  s->waitQuiet();
  e2e::takeLessonOne(*s, 0);
  ASSERT_TRUE(s->waitFor("100")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  s->send("4");
  const auto status = s->waitExit();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << s->dump();
}

TEST(SharedInstallation, TwoTraineesEnrolPrintAndRecordGradesInTheSupervisorsInstallation) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching to other user ids needs root";
  SharedInstallation inst;
  configure(inst);
  for (const char* file : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT", "LPT1.PRN"}) {
    SCOPED_TRACE(file);
    const struct stat st = inst.status(file);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(st.st_uid, kSupervisor);
    EXPECT_EQ(st.st_gid, kGroup);
  }
  EXPECT_EQ(inst.read("CONFIG1.DAT").substr(0, 23), "YNORTHSIDE CHEMICAL CO.");

  trainee(inst, kTrainees[0], "ANN T. FIRST");
  trainee(inst, kTrainees[1], "BOB T. SECOND");

  const std::string records = inst.read("CONFIG3.DAT");
  EXPECT_EQ(records.substr(0, 13), "!ANN T. FIRST");
  EXPECT_EQ(records.substr(48, 3), "100");
  EXPECT_EQ(records.substr(79, 14), "!BOB T. SECOND");
  EXPECT_EQ(records.substr(79 + 48, 3), "100");
  const std::string printed = inst.read("LPT1.PRN");
  std::size_t outlines = 0;
  for (auto at = printed.find("VALDOR  TRAINING  PROGRAM"); at != std::string::npos;
       at = printed.find("VALDOR  TRAINING  PROGRAM", at + 1))
    ++outlines;
  EXPECT_EQ(outlines, 2u);
  for (const char* file : {"CONFIG3.DAT", "LPT1.PRN"}) {
    SCOPED_TRACE(file);
    const struct stat st = inst.status(file);
    EXPECT_EQ(st.st_uid, kSupervisor) << "the files stay the supervisor's";
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
  }
}

}  // namespace
