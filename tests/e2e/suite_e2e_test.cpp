// The suite end to end: the real programs of a demo installation in a
// pseudo-terminal, handing over to one another by exec as a trainee and a
// supervisor use them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vterm_session.h"

namespace {

namespace fs = std::filesystem;
using e2e::SessionOptions;
using e2e::VtermSession;
using namespace std::chrono_literals;

// A demo installation laid out from the stage directory in a scratch directory.
class Installation {
 public:
  Installation() {
    const char* stage = std::getenv("VALDOR_STAGE");
    if (!stage) throw std::runtime_error("VALDOR_STAGE is not set");
    std::string templ = (fs::temp_directory_path() / "valdor-e2e-XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
    dir_ = templ;
    for (const auto& e : fs::directory_iterator(stage)) fs::copy(e.path(), dir_ / e.path().filename());
    const std::string config = "cd '" + dir_.string() + "' && ./CONFIG --demo >/dev/null";
    if (std::system(config.c_str()) != 0) throw std::runtime_error("CONFIG --demo failed");
  }
  ~Installation() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string path() const { return dir_.string(); }
  // Writes a trainee slot: name, identification number, final grade and
  // the ten lesson grades (blank when absent).
  void writeSlot(long n, const std::string& name, const std::vector<std::string>& grades) const {
    std::string r(79, ' ');
    r[0] = '!';
    r.replace(1, name.size(), name);
    for (std::size_t i = 0; i < grades.size(); ++i) r.replace(48 + 3 * i, 3, grades[i]);
    std::fstream f(dir_ / "CONFIG3.DAT", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((n - 1) * 79);
    f.write(r.data(), 79);
  }
  void remove(const std::string& name) const { fs::remove(dir_ / name); }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  fs::path dir_;
};

std::unique_ptr<VtermSession> start(const Installation& inst, const std::string& program) {
  SessionOptions o;
  o.argv = {"./" + program};
  o.directory = inst.path();
  o.environment = {{"VALDOR_COUNT_US", "1"}};
  return std::make_unique<VtermSession>(o);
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

// A new trainee goes from the menu through the whole fresh start of MAIN,
// enrols as a clerical worker, takes lesson 1 and its quiz, and MAIN records
// the grade in his record; he leaves through the menu to the shell.
TEST(Suite, ATraineeEnrolsTakesLessonOneAndItsQuizAndTheGradeIsRecorded) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("MARY A. JONES\r");
  ASSERT_TRUE(s->waitFor("IS IT SPELLED CORRECTLY?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("DO YOU WANT TO BE ADDED")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("No. ?")) << s->dump();
  s->send("555\r");
  ASSERT_TRUE(s->waitFor("SELECT YOUR JOB CLASSIFICATION")) << s->dump();
  s->send("3");
  ASSERT_TRUE(s->waitFor("IS THIS THE PROGRAM YOU WANT TO DO?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  s->send("1");
  ASSERT_TRUE(s->waitFor("IS THIS CORRECT?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("OBJECTIVE")) << s->dump();
  s->send(" ");
  // LESSON1 by exec: its picture, then sixteen tutorial screens.
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("OBJECTIVE").first; })) << s->dump();
  pageThroughLesson(*s, "LESSON ONE", 16);
  s->send("2");
  // SCORE by exec: its picture, then the quiz.
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("2.  Take Quiz").first; })) << s->dump();
  s->waitQuiet(200ms);
  s->send("x");
  answerTest(*s, 10, 1);
  // Nine of ten: the results, then MAIN records the grade.
  ASSERT_TRUE(s->waitFor("90")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  const std::string record = inst.read("CONFIG3.DAT").substr(0, 79);
  EXPECT_EQ(record.substr(0, 1), "!");
  EXPECT_EQ(record.substr(1, 13), "MARY A. JONES");
  EXPECT_EQ(record.substr(48, 3), " 90") << record;
  EXPECT_EQ(record.substr(51, 3), "999") << "lesson 2 is not required of a clerical worker";
  // Quit to the menu, and from the menu to the shell.
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  EXPECT_EQ(s->altScreenExits(), 0) << "a hand-over showed the shell's screen";
  s->send("4");
  const auto status = s->waitExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  const termios modes = s->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_FALSE(s->altScreen());
}

// A chemical worker who has passed lessons 1 to 3 signs in and is taken
// on to lesson 4 and its quiz.
TEST(Suite, AChemicalWorkerWhoPassedLessonsOneToThreeGoesOnToLessonFour) {
  Installation inst;
  inst.writeSlot(1, "PAT W. SMITH", {"100", " 80", " 90"});
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("PAT W. SMITH\r");
  ASSERT_TRUE(s->waitUntil([&] {
    if (s->find("COURSE OPTIONS").first) return true;
    if (s->find("SPACE BAR").first) s->send(" ");
    return false;
  }, 10000ms)) << s->dump();
  s->send("1");
  ASSERT_TRUE(s->waitFor("IS THIS CORRECT?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("LESSON 4")) << s->dump();
  ASSERT_TRUE(s->waitFor("OBJECTIVE")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("OBJECTIVE").first; })) << s->dump();
  pageThroughLesson(*s, "LESSON FOUR", 10);
  s->send("2");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("2.  Take Quiz").first; })) << s->dump();
  s->waitQuiet(200ms);
  s->send("x");
  answerTest(*s, 10, 0);
  ASSERT_TRUE(s->waitFor("100")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 15), "100 80 90100   ");
}

// LESSON9 started from the shell has no drive set-up code, so it chains to
// B:SCORE.COM; with SCORE missing its error screen shows lesson 9's wording,
// and the chain goes on once the file is back.
TEST(Suite, LessonNineReportsAMissingScoreInItsOwnWording) {
  Installation inst;
  const std::string score = inst.read("SCORE");
  inst.remove("SCORE");
  auto s = start(inst, "LESSON9");
  ASSERT_TRUE(s->waitFor("LESSON NINE")) << s->dump();
  for (int screen = 0; screen < 8; ++screen) {
    ASSERT_TRUE(s->waitFor("PRESS THE SPACE BAR TO CONTINUE")) << s->dump();
    s->waitQuiet();
    s->send(" ");
  }
  ASSERT_TRUE(s->waitFor("2.  Take Quiz")) << s->dump();
  s->send("2");
  s->waitQuiet();
  s->send("1");  // the disk-swap prompt of an unknown drive set-up code
  ASSERT_TRUE(s->waitFor("F I L E  N O T  F O U N D")) << s->dump();
  s->waitQuiet(100ms);
  EXPECT_EQ(s->find("MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN"), std::make_pair(18, 10));
  EXPECT_EQ(s->find("PRESS THE SPACE TO RESUME THE PROGRAM."), std::make_pair(20, 16));
  {
    std::ofstream out(inst.path() + "/SCORE", std::ios::binary);
    out << score;
  }
  fs::permissions(inst.path() + "/SCORE", fs::perms::owner_all);
  s->send(" ");
  ASSERT_TRUE(s->waitUntil([&] { return !s->find("F I L E  N O T  F O U N D").first; })) << s->dump();
}

// A clerical worker takes the whole course: the five lessons his class
// requires, each with its quiz, then the final test, and is certified. The
// trainee answers what each screen asks; every answer is right.
TEST(Suite, AClericalWorkerTakesTheWholeCourseAndIsCertified) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  enrol(*s, "LEE C. BROWN", "3");
  auto finalGrade = [&] { return inst.read("CONFIG3.DAT").substr(45, 3); };
  const int questions = takeCourse(*s, "1", [&] { return finalGrade() != "   "; });
  EXPECT_EQ(finalGrade(), "100") << s->dump();
  const std::string record = inst.read("CONFIG3.DAT").substr(0, 79);
  EXPECT_EQ(record.substr(48, 30), "100999100999999999100100999100") << record;
  EXPECT_EQ(questions, 5 * 10 + 50);
}

// A supervisor works on the records of trainees that MAIN enrolled: he
// views a certified trainee's record, prints his certificate to the spool
// file, changes his job classification and leaves through the menu.
TEST(Suite, ASupervisorViewsCertifiesAndReclassifiesATraineeEnrolledByMain) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  enrol(*s, "DALE K. GREEN", "1");
  // The final test straight away, all of it right.
  auto certified = [&] { return inst.read("CONFIG3.DAT").substr(45, 3) == "100"; };
  EXPECT_EQ(takeCourse(*s, "2", certified), 50);
  ASSERT_TRUE(s->waitFor("COURSE OPTIONS", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 30), "      " "   999   999      999   ");

  s->send("2");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // View the record: the grades, then the verdict.
  s->send("1");
  s->waitQuiet();
  s->send("DALE K. GREEN\r");
  ASSERT_TRUE(s->waitFor("INDIVIDUAL WAS FOUND")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("A certificate of completion can be provided")) << s->dump();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // The certificate.
  s->send("43");
  s->waitQuiet();
  s->send("DALE K. GREEN\r");
  ASSERT_TRUE(s->waitUntil([&] { return inst.read("LPT1.PRN").find("DALE K. GREEN") != std::string::npos; }))
      << s->dump();
  ASSERT_TRUE(s->waitFor("PLEASE CHOOSE A PRINTOUT ROUTINE", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  // Change the classification to chemical worker.
  s->send("31");
  s->waitQuiet();
  s->send("dale k. green\r");
  s->waitQuiet();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("What do you want to edit?")) << s->dump();
  s->send("3");
  s->waitQuiet();
  s->send("2");
  s->waitQuiet();
  s->send("N");
  s->waitQuiet();
  s->send(" ");
  ASSERT_TRUE(s->waitFor("VIEW INDIVIDUAL RECORD")) << s->dump();
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(48, 30), std::string(30, ' ')) << "no lesson is marked any more";
  EXPECT_EQ(inst.read("CONFIG3.DAT").substr(45, 3), "   ") << "a new class starts without a final grade";
  s->send("5");
  ASSERT_TRUE(s->waitFor("M A I N    M E N U", 10000ms)) << s->dump();
  s->send("4");
  ASSERT_TRUE(s->waitExit());
}

// At the end to the shell the last screen stays in front of the prompt: in
// an 80x25 terminal it stands one row higher, as the cursor goes below it.
void expectLastScreenStays(const VtermSession& s, const std::vector<std::pair<int, std::string>>& rows) {
  EXPECT_FALSE(s.altScreen());
  for (const auto& [row, text] : rows) {
    const auto at = s.find(text);
    EXPECT_EQ(at.first, row - 1) << text << "\n" << s.dump();
  }
  EXPECT_EQ(s.cursor(), std::make_pair(25, 1));
}

// A write that fails past repair ends ADMIN after its pause; the banner
// stays for the supervisor to read, and the exit status says it failed.
TEST(Suite, AdministrationEndedByAnUnrecoverableErrorLeavesItsBannerAndFails) {
  Installation inst;
  inst.writeSlot(1, "ANN LEE", {});
  inst.writeSlot(2, "JOHN SMITH", {});
  auto s = start(inst, "ADMIN");
  ASSERT_TRUE(s->waitFor("CHOICE? (1, 2, 3, 4 or 5)")) << s->dump();
  s->send("3");
  ASSERT_TRUE(s->waitFor("2.  DELETE A RECORD")) << s->dump();
  s->send("2");
  s->waitQuiet();
  s->send("JOHN SMITH\r");
  ASSERT_TRUE(s->waitFor("ARE YOU SURE THIS IS THE RECORD YOU WANT TO DELETE?")) << s->dump();
  s->waitQuiet();
  // The trainee file loses its second record meanwhile.
  fs::resize_file(inst.path() + "/CONFIG3.DAT", 79);
  s->send("Y");
  const auto status = s->waitExit();
  ASSERT_TRUE(status) << s->dump();
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_NE(WEXITSTATUS(*status), 0);
  expectLastScreenStays(*s, {{18, "U N R E C O V E R A B L E  E R R O R"},
                             {22, "O B T A I N  N E W  P R O G R A M  D I S K."}});
  EXPECT_EQ(s->find("O B T A I N").second, 19);
  EXPECT_EQ(s->look(21, 19).fg, 6) << "in the colours of the screen, 3 on 0";
  const termios modes = s->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

// A newcomer who declines to be added ends MAIN; its question stays.
TEST(Suite, ANewcomerWhoDeclinesEndsMainWithItsQuestionLeftOnTheScreen) {
  Installation inst;
  auto s = start(inst, "VLD");
  freshStartToNameEntry(*s);
  s->send("RAY T. HILL\r");
  ASSERT_TRUE(s->waitFor("IS IT SPELLED CORRECTLY?")) << s->dump();
  s->send("Y");
  ASSERT_TRUE(s->waitFor("DO YOU WANT TO BE ADDED")) << s->dump();
  s->waitQuiet();
  s->send("N");
  const auto status = s->waitExit();
  ASSERT_TRUE(status) << s->dump();
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  expectLastScreenStays(*s, {{8, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?"}});
  EXPECT_EQ(s->find("DO YOU WANT TO BE ADDED").second, 18);
}

}  // namespace
