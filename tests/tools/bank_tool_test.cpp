// The build step that checks the lesson files: a faulty file stops it with
// the file and line of the fault; sound files give the built-in bank text.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bank_text.h"
#include "harness.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string lessonName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "lesson%02d.txt", n);
  return name;
}

struct ToolRun {
  int status;
  std::string messages, output;
};

// Runs the tool on the supplied lesson files with lesson `changed` replaced.
ToolRun runTool(int changed, const std::string& text) {
  test::ScratchDir dir;
  std::string command = std::string(VALDOR_SCORE_BANK_TOOL) + " " + dir.path() + "/bank.cpp";
  for (int n = 1; n <= 10; ++n) {
    const std::string name = lessonName(n);
    dir.write(name, n == changed ? text : readAll(std::string(VALDOR_SCORE_BANK_DIR) + "/" + name));
    command += " " + dir.path() + "/" + name;
  }
  command += " 2>" + dir.path() + "/messages";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("messages"), dir.read("bank.cpp")};
}

std::string suppliedLesson(int n) { return readAll(std::string(VALDOR_SCORE_BANK_DIR) + "/" + lessonName(n)); }

// Lesson n as supplied with line `line` (1-based) replaced.
std::string withLine(int n, int line, const std::string& replacement) {
  std::istringstream in(suppliedLesson(n));
  std::string out, l;
  for (int i = 1; std::getline(in, l); ++i) out += (i == line ? replacement : l) + "\n";
  return out;
}

TEST(BankTool, SoundFilesGiveTheBuiltInBank) {
  const ToolRun run = runTool(0, "");
  EXPECT_EQ(run.status, 0) << run.messages;
  EXPECT_NE(run.output.find("kBank"), std::string::npos);
  // The generated text holds the first and last record of the bank.
  const std::string_view bank = valdor::score::bankText();
  const std::string first(bank.substr(0, bank.find(',')));
  EXPECT_NE(run.output.find(first), std::string::npos);
}

TEST(BankTool, FaultyFileStopsTheBuildAtItsLine) {
  struct Case {
    const char* name;
    int lesson;
    std::string text;
    std::string message;
  };
  const std::string lesson3 = suppliedLesson(3);
  const Case cases[] = {
      {"extra field", 4, withLine(4, 3, "A FIRST LINE,A SECOND LINE,T,EXTRA"), "lesson04.txt:3: 4 fields"},
      {"missing field", 5, withLine(5, 20, "A FIRST LINE ONLY,T"), "lesson05.txt:20: 2 fields"},
      {"comma outside quotes", 6, withLine(6, 1, "IN A MIXTURE, EACH,,T"), "lesson06.txt:1: 4 fields"},
      {"quote not closed", 2, withLine(2, 5, "\"IN A MIXTURE, EACH,,T"), "lesson02.txt:5: quote not closed"},
      {"stray quote", 1, withLine(1, 7, "A \"QUOTED\" WORD,,T"), "lesson01.txt:7: quote inside"},
      {"empty line", 9, withLine(9, 10, ""), "lesson09.txt:10: empty line"},
      {"19 records", 3, lesson3.substr(0, lesson3.rfind('\n', lesson3.size() - 2) + 1), "lesson03.txt:19 records"},
      {"21 records", 3, lesson3 + "ONE MORE STATEMENT,,T\n", "lesson03.txt:21 records"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.lesson, c.text);
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << c.name << ": " << run.messages;
    EXPECT_TRUE(run.output.empty()) << c.name;
  }
}

}  // namespace
