#include "suite_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace fs = std::filesystem;

ScratchInstallation::ScratchInstallation(const std::string& below) {
  std::string templ = (fs::temp_directory_path() / "valdor-e2e-XXXXXX").string();
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
  base_ = templ;
  dir_ = below.empty() ? base_ : base_ / below;
  fs::create_directories(dir_);
}

ScratchInstallation::~ScratchInstallation() {
  std::error_code ec;
  fs::remove_all(base_, ec);
}

StagedInstallation::StagedInstallation(const std::string& below) : ScratchInstallation(below) {
  const char* stage = std::getenv("VALDOR_STAGE");
  if (!stage) throw std::runtime_error("VALDOR_STAGE is not set");
  for (const auto& e : fs::directory_iterator(stage)) fs::copy(e.path(), dir_ / e.path().filename());
}

std::string ScratchInstallation::read(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The answers of the question bank, by the first line of each question.
std::map<std::string, char> bankAnswers() {
  std::map<std::string, char> answers;
  for (int lesson = 1; lesson <= 10; ++lesson) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/score/bank/lesson%02d.txt", VALDOR_SOURCE_DIR, lesson);
    std::ifstream in(name);
    for (std::string line; std::getline(in, line);) {
      std::string first;
      if (!line.empty() && line[0] == '"') {
        first = line.substr(1, line.find('"', 1) - 1);
      } else {
        first = line.substr(0, line.find(','));
      }
      const auto last = line.find_last_not_of(" \r");
      answers[first] = line[last];
    }
  }
  return answers;
}

// Answers every question of the test on the screen, right or (when `wrong`
// says so) wrong, until the results appear.
void answerTest(VtermSession& s, int questions, int wrongOnes) {
  static const auto answers = bankAnswers();
  for (int q = 0; q < questions; ++q) {
    ASSERT_TRUE(s.waitFor("(T/F)")) << s.dump();
    s.waitQuiet();
    char answer = 0;
    for (int row = 1; row <= 25 && !answer; ++row) {
      std::string text = s.rowText(row);
      const auto b = text.find_first_not_of(" \xE2\x94\x82");  // blanks and the frame's side
      if (b == std::string::npos) continue;
      text = text.substr(b);
      const auto e = text.find_last_not_of(" \xE2\x94\x82");
      text = text.substr(0, e + 1);
      if (auto it = answers.find(text); it != answers.end()) answer = it->second;
    }
    ASSERT_NE(answer, 0) << "question not found in the bank:\n" << s.dump();
    if (q < wrongOnes) answer = answer == 'T' ? 'F' : 'T';
    s.send(std::string(1, answer) + "\r");
    ASSERT_TRUE(s.waitFor(q < wrongOnes ? "INCORRECT" : "CORRECT")) << s.dump();
    s.send(" ");
  }
}

// From the menu through MAIN's whole fresh start to the name entry.
void freshStartToNameEntry(VtermSession& s) {
  ASSERT_TRUE(s.waitFor("M A I N    M E N U")) << s.dump();
  s.send("1");
  // The intro picture, then the prompts box.
  ASSERT_TRUE(s.waitUntil([&] { return !s.find("M A I N    M E N U").first; })) << s.dump();
  s.waitQuiet(200ms);
  s.send("x");
  ASSERT_TRUE(s.waitFor("Please follow the program prompts")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("Is this the correct date?")) << s.dump();
  s.send("N");
  ASSERT_TRUE(s.waitFor("Date:")) << s.dump();
  s.waitQuiet();
  s.send("04/25/94\r");
  ASSERT_TRUE(s.waitFor("OPERATIONAL  NOTES")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("operational?")) << s.dump();
  s.send("N");
  ASSERT_TRUE(s.waitFor("PRESS SPACE BAR TO CONTINUE.")) << s.dump();  // the title screen
  s.waitQuiet(300ms);
  s.send(" ");
  ASSERT_TRUE(s.waitFor("I N T R O D U C T I O N", 10000ms)) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("C O U R S E   O B J E C T I V E")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("C O U R S E  L E S S O N  P L A N")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("NOTICE OF PROFESSIONAL INTENT")) << s.dump();
  s.send(" ");
  ASSERT_TRUE(s.waitFor("Name?")) << s.dump();
}

// Pages a lesson program from its picture through its tutorial screens to
// the closing menu.
void pageThroughLesson(VtermSession& s, const char* title, int screens) {
  s.waitQuiet(200ms);
  s.send("x");  // the lesson picture
  ASSERT_TRUE(s.waitFor(title)) << s.dump();
  for (int screen = 0; screen < screens; ++screen) {
    ASSERT_TRUE(s.waitFor("PRESS THE SPACE BAR TO CONTINUE")) << s.dump();
    s.waitQuiet();
    s.send(" ");
  }
  ASSERT_TRUE(s.waitFor("2.  Take Quiz")) << s.dump();
}

void takeLessonOne(VtermSession& s, int wrongOnes) {
  s.send("1");
  ASSERT_TRUE(s.waitFor("IS THIS CORRECT?")) << s.dump();
  s.send("Y");
  ASSERT_TRUE(s.waitFor("OBJECTIVE")) << s.dump();
  s.send(" ");
  // LESSON1 by exec: its picture, then sixteen tutorial screens.
  ASSERT_TRUE(s.waitUntil([&] { return !s.find("OBJECTIVE").first; })) << s.dump();
  pageThroughLesson(s, "LESSON ONE", 16);
  s.send("2");
  // SCORE by exec: its picture, then the quiz.
  ASSERT_TRUE(s.waitUntil([&] { return !s.find("2.  Take Quiz").first; })) << s.dump();
  s.waitQuiet(200ms);
  s.send("x");
  answerTest(s, 10, wrongOnes);
}

// Answers what each screen asks, every answer right, until `done`; the
// options menu is answered with `option`. Gives the number of questions.
int takeCourse(VtermSession& s, const char* option, const std::function<bool()>& done) {
  static const auto answers = bankAnswers();
  int questions = 0;
  std::string last;
  for (int step = 0; step < 3000 && !done(); ++step) {
    // One key a screen: wait until the last key has shown its effect.
    s.waitUntil([&] { return s.dump() != last; }, 2000ms);
    s.waitQuiet(30ms);
    const std::string screen = last = s.dump();
    if (done()) break;
    auto shows = [&](const char* text) { return screen.find(text) != std::string::npos; };
    if (shows("(T/F)") && !shows("CORRECT")) {
      char answer = 0;
      for (int row = 1; row <= 25 && !answer; ++row) {
        std::string text = s.rowText(row);
        const auto b = text.find_first_not_of(" \xE2\x94\x82");
        if (b == std::string::npos) continue;
        text = text.substr(b, text.find_last_not_of(" \xE2\x94\x82") - b + 1);
        if (auto it = answers.find(text); it != answers.end()) answer = it->second;
      }
      EXPECT_NE(answer, 0) << screen;
      if (!answer) return questions;
      s.send(std::string(1, answer) + "\r");
      EXPECT_TRUE(s.waitFor("CORRECT")) << s.dump();
      ++questions;
    } else if (shows("COURSE OPTIONS")) {
      s.send(option);
    } else if (shows("IS THIS CORRECT?") || shows("Y = Yes")) {
      s.send("Y");
    } else if (shows("2.  Take Quiz")) {
      s.send("2");
    } else if (shows("SPACE")) {
      s.send(" ");
    } else {
      s.send("x");  // a picture or another wait for any key
    }
  }
  return questions;
}

// From the name entry through the enrolment of a new trainee of a class
// ("1" management, "2" chemical worker, "3" clerical).
void enrol(VtermSession& s, const char* name, const char* jobClass) {
  s.send(std::string(name) + "\r");
  ASSERT_TRUE(s.waitFor("IS IT SPELLED CORRECTLY?")) << s.dump();
  s.send("Y");
  ASSERT_TRUE(s.waitFor("DO YOU WANT TO BE ADDED")) << s.dump();
  s.send("Y");
  ASSERT_TRUE(s.waitFor("No. ?")) << s.dump();
  s.send("77\r");
  ASSERT_TRUE(s.waitFor("SELECT YOUR JOB CLASSIFICATION")) << s.dump();
  s.send(jobClass);
  ASSERT_TRUE(s.waitFor("IS THIS THE PROGRAM YOU WANT TO DO?")) << s.dump();
  s.send("Y");
  ASSERT_TRUE(s.waitFor("COURSE OPTIONS", 10000ms)) << s.dump();
}

}  // namespace e2e
