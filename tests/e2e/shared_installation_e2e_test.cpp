// An installation that several Unix accounts share, made and updated as the
// README's "Several trainees on one machine" says, by scripts/install.sh,
// with numeric user and group ids instead of accounts (none is created):
// the group's directory with its set-group-ID and sticky bits, ADMIN and
// CONFIG for the supervisor alone, CONFIG run by the supervisor under the
// umask 007. Trainees, each as himself and starting from a directory of his
// own, enrol, print and record a grade in it. Switching to those ids needs
// root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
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

const char* const kDataFiles[] = {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT", "LPT1.PRN"};

// What a configured installation holds: the programs, the pictures and the
// data files.
std::set<std::string> configuredInstallation() {
  std::set<std::string> names{"VLD", "MAIN", "SCORE", "ADMIN", "CONFIG", "INTRO.GRF", "SCORE.GRF"};
  for (int n = 1; n <= 10; ++n) {
    names.insert("LESSON" + std::to_string(n));
    names.insert("LES" + std::to_string(n) + ".GRF");
  }
  names.insert(std::begin(kDataFiles), std::end(kDataFiles));
  return names;
}

class SharedInstallation : public e2e::ScratchInstallation {
 public:
  SharedInstallation() : ScratchInstallation("valdor") {
    fs::permissions(base_, fs::perms(0755));
    for (uid_t u : kTrainees) fs::create_directory(home(u));
    for (uid_t u : kTrainees) {
      if (::chown(home(u).c_str(), u, u) != 0) throw std::runtime_error("chown of a home directory");
    }
  }
  // bash scripts/install.sh PREFIX SUPERVISOR GROUP, from the tests' build.
  void installForSeveralTrainees() const {
    install(" " + std::to_string(kSupervisor) + " " + std::to_string(kGroup));
  }
  // bash scripts/install.sh PREFIX, as the installation for one account.
  void installForOneAccount() const { install(""); }
  std::string home(uid_t u) const { return (base_ / ("home" + std::to_string(u))).string(); }
  struct stat status(const std::string& name) const {
    struct stat st {};
    ::stat((dir_ / name).c_str(), &st);
    return st;
  }
  std::set<std::string> names() const {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dir_)) n.insert(e.path().filename().string());
    return n;
  }

 private:
  void install(const std::string& accounts) const {
    const std::string command = "bash '" VALDOR_SOURCE_DIR "/scripts/install.sh' --build-dir '" VALDOR_BUILD_DIR
                                "' '" + path() + "'" + accounts;
    if (std::system((command + " >/dev/null").c_str()) != 0) throw std::runtime_error("failed: " + command);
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

// CONFIG answered by the account given (the supervisor under his umask 007,
// or root under the usual 022): the company's name, Enter alone at the
// others; CONFIG ends at the menu, which he leaves.
void configure(const SharedInstallation& inst, const std::string& company, uid_t user = kSupervisor) {
  const std::string umask = user == 0 ? "022" : "007";
  auto s = as(user, inst.path(), {"/bin/sh", "-c", "cd '" + inst.path() + "' && umask " + umask + " && ./CONFIG"});
  ASSERT_TRUE(s->waitFor("Company name [")) << s->dump();
  s->waitQuiet();
  s->send(company + "\r");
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

// The supervisor's programs refused at a trainee's menu.
void refusesSupervisorsPrograms(VtermSession& s) {
  for (const char* choice : {"2", "3"}) {
    ASSERT_TRUE(s.waitFor("M A I N    M E N U")) << s.dump();
    s.waitQuiet();
    s.send(choice);
    ASSERT_TRUE(s.waitFor("This account may not run this program.")) << s.dump();
    s.waitQuiet();
    s.send(" ");
  }
}

// A trainee's session from the menu: the supervisor's programs refused,
// then enrolment, the course outline printed, lesson 1 and its quiz.
void trainee(const SharedInstallation& inst, uid_t user, const std::string& name) {
  auto s = as(user, inst.home(user), {inst.path() + "/VLD"});
  refusesSupervisorsPrograms(*s);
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

// The rights an installation for several trainees gives each of its files.
void expectSharedRights(const SharedInstallation& inst) {
  const struct stat dir = inst.status(".");
  EXPECT_EQ(dir.st_mode & 07777, 03775u);
  EXPECT_EQ(dir.st_gid, kGroup);
  for (const std::string& name : inst.names()) {
    SCOPED_TRACE(name);
    const struct stat st = inst.status(name);
    EXPECT_EQ(st.st_gid, kGroup);
    if (name == "ADMIN" || name == "CONFIG") {
      EXPECT_EQ(st.st_mode & 07777, 0700u);
      EXPECT_EQ(st.st_uid, kSupervisor);
    } else if (name.starts_with("CONFIG") || name == "LPT1.PRN") {
      EXPECT_EQ(st.st_mode & 07777, 0660u);
      EXPECT_EQ(st.st_uid, kSupervisor);
    } else if (name.ends_with(".GRF")) {
      EXPECT_EQ(st.st_mode & 07777, 0644u);
      EXPECT_EQ(st.st_uid, 0u);
    } else {
      EXPECT_EQ(st.st_mode & 07777, 0755u) << "a program";
      EXPECT_EQ(st.st_uid, 0u);
    }
  }
}

std::size_t outlinesPrinted(const SharedInstallation& inst) {
  const std::string printed = inst.read("LPT1.PRN");
  std::size_t outlines = 0;
  for (auto at = printed.find("VALDOR  TRAINING  PROGRAM"); at != std::string::npos;
       at = printed.find("VALDOR  TRAINING  PROGRAM", at + 1))
    ++outlines;
  return outlines;
}

class SharedInstallationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to other user ids needs root";
  }
};

TEST_F(SharedInstallationTest, TwoTraineesEnrolPrintAndRecordGradesInTheSupervisorsInstallation) {
  SharedInstallation inst;
  inst.installForSeveralTrainees();
  configure(inst, "NORTHSIDE CHEMICAL CO.");
  EXPECT_EQ(inst.names(), configuredInstallation());
  expectSharedRights(inst);
  EXPECT_EQ(inst.read("CONFIG1.DAT").substr(0, 23), "YNORTHSIDE CHEMICAL CO.");

  trainee(inst, kTrainees[0], "ANN T. FIRST");
  trainee(inst, kTrainees[1], "BOB T. SECOND");

  const std::string records = inst.read("CONFIG3.DAT");
  EXPECT_EQ(records.substr(0, 13), "!ANN T. FIRST");
  EXPECT_EQ(records.substr(48, 3), "100");
  EXPECT_EQ(records.substr(79, 14), "!BOB T. SECOND");
  EXPECT_EQ(records.substr(79 + 48, 3), "100");
  EXPECT_EQ(outlinesPrinted(inst), 2u);
  expectSharedRights(inst);
}

// The update is the installation run again: the supervisor's programs stay
// his alone, the records stay as they were, and the next trainee works on.
TEST_F(SharedInstallationTest, AnUpdateKeepsAdminAndConfigTheSupervisorsAndTheRecords) {
  SharedInstallation inst;
  inst.installForSeveralTrainees();
  configure(inst, "NORTHSIDE CHEMICAL CO.");
  trainee(inst, kTrainees[0], "ANN T. FIRST");
  const std::string records = inst.read("CONFIG3.DAT");

  inst.installForSeveralTrainees();
  EXPECT_EQ(inst.names(), configuredInstallation()) << "no scratch file left";
  expectSharedRights(inst);
  EXPECT_EQ(inst.read("CONFIG3.DAT"), records);

  trainee(inst, kTrainees[1], "BOB T. SECOND");
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(79, 14), "!BOB T. SECOND");
  configure(inst, "SOUTHSIDE CHEMICAL CO.");
  EXPECT_EQ(inst.read("CONFIG1.DAT").substr(0, 23), "YSOUTHSIDE CHEMICAL CO.");
  expectSharedRights(inst);
}

// Set up first for one account, with root's CONFIG leaving root's data
// files: the installation for several trainees hands them to the
// supervisor, whose CONFIG then saves, and trainees enrol.
TEST_F(SharedInstallationTest, AnInstallationRootConfiguredIsHandedToTheSupervisor) {
  SharedInstallation inst;
  inst.installForOneAccount();
  configure(inst, "NORTHSIDE CHEMICAL CO.", 0);
  for (const char* file : kDataFiles) {
    SCOPED_TRACE(file);
    EXPECT_EQ(inst.status(file).st_uid, 0u);
    EXPECT_EQ(inst.status(file).st_mode & 07777, 0644u);
  }

  inst.installForSeveralTrainees();
  expectSharedRights(inst);
  EXPECT_EQ(inst.read("CONFIG1.DAT").substr(0, 23), "YNORTHSIDE CHEMICAL CO.");
  configure(inst, "SOUTHSIDE CHEMICAL CO.");
  EXPECT_EQ(inst.read("CONFIG1.DAT").substr(0, 23), "YSOUTHSIDE CHEMICAL CO.");
  expectSharedRights(inst);
  trainee(inst, kTrainees[0], "ANN T. FIRST");
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(0, 13), "!ANN T. FIRST");
  EXPECT_EQ(outlinesPrinted(inst), 1u);
}

}  // namespace
