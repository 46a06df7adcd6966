// The programs started without a terminal on both sides, as a shell
// command with its input or output redirected: each says on its error
// output that it needs a terminal, writes nothing and ends with status 1.
// The shell runs in a pseudo-terminal, so that the side not redirected is
// a terminal that shows what the program wrote to it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "case_names.h"
#include "harness.h"
#include "vterm_session.h"

namespace {

namespace fs = std::filesystem;

struct Redirection {
  const char* what;
  const char* command;  // run by the shell after "P=./<program>;"
};

const Redirection kRedirections[] = {
    {"input from a pipe, output to a file", "printf '1\\r' | \"$P\" > out 2> err"},
    {"input from a file, output to a pipe", "\"$P\" < /dev/null 2> err | cat > out"},
    {"output to a file", "\"$P\" > out 2> err"},
    {"input from a pipe", "printf '1\\r' | \"$P\" 2> err"},
};

const char* const kPrograms[] = {"MAIN", "ADMIN", "VLD", "CONFIG", "SCORE", "LESSON1"};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class WithoutATerminal : public testing::TestWithParam<std::tuple<const char*, Redirection>> {};

TEST_P(WithoutATerminal, TheProgramSaysItNeedsOneAndWritesNothing) {
  const auto& [program, redirection] = GetParam();
  const char* stage = std::getenv("VALDOR_STAGE");
  ASSERT_NE(stage, nullptr);
  // A copy of the program of its own: should it run after all, what it
  // writes (VLD works in the directory it lies in) stays here.
  test::ScratchDir dir;
  fs::copy_file(fs::path(stage) / program, fs::path(dir.path()) / program);
  e2e::SessionOptions o;
  // With pipefail the status is the program's, not that of the pipe's other end.
  o.argv = {"/bin/bash", "-c",
            "P=./" + std::string(program) + "; set -o pipefail; " + redirection.command +
                "; echo $? > status"};
  o.directory = dir.path();
  e2e::VtermSession shell(o);
  const auto ended = shell.waitExit();
  ASSERT_TRUE(ended && WIFEXITED(*ended)) << shell.dump();
  EXPECT_EQ(contents(dir.path() + "/status"), "1\n");
  EXPECT_NE(contents(dir.path() + "/err").find(std::string(program) + " needs a terminal"), std::string::npos)
      << contents(dir.path() + "/err");
  EXPECT_EQ(contents(dir.path() + "/out"), "") << "nothing to the file or pipe";
  for (int row = 1; row <= shell.rows(); ++row) EXPECT_EQ(shell.rowText(row), "") << "nothing to the terminal";
  EXPECT_FALSE(shell.altScreen());
  // Nothing made in the current directory (CONFIG would write its files there).
  for (const auto& e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == program || name == "out" || name == "err" || name == "status") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, WithoutATerminal,
                         testing::Combine(testing::ValuesIn(kPrograms), testing::ValuesIn(kRedirections)),
                         [](const auto& paramInfo) {
                           return test::caseNameOf(std::string(std::get<0>(paramInfo.param)) + " " +
                                                   std::get<1>(paramInfo.param).what);
                         });

}  // namespace
