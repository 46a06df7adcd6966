// Drives the suite's programs in a pseudo-terminal as a trainee does: the
// fresh start of MAIN, enrolment, a lesson's screens, a test's answers.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "vterm_session.h"

namespace e2e {

// A scratch directory, removed with the object, for an installation in
// itself or in the directory `below` inside it.
class ScratchInstallation {
 public:
  explicit ScratchInstallation(const std::string& below = "");
  ~ScratchInstallation();
  ScratchInstallation(const ScratchInstallation&) = delete;
  ScratchInstallation& operator=(const ScratchInstallation&) = delete;
  std::string base() const { return base_.string(); }
  std::string path() const { return dir_.string(); }
  std::string read(const std::string& name) const;

 protected:
  std::filesystem::path base_, dir_;
};

// A scratch installation that holds a copy of the stage directory (an
// installation without data files).
class StagedInstallation : public ScratchInstallation {
 public:
  explicit StagedInstallation(const std::string& below = "");
};

// The answers of the question bank, by the first line of each question.
std::map<std::string, char> bankAnswers();

// Answers every question of the test on the screen, right or (when `wrong`
// says so) wrong, until the results appear.
void answerTest(VtermSession& s, int questions, int wrongOnes);

// From the menu through MAIN's whole fresh start to the name entry.
void freshStartToNameEntry(VtermSession& s);

// Pages a lesson program from its picture through its tutorial screens to
// the closing menu.
void pageThroughLesson(VtermSession& s, const char* title, int screens);

// From the course options through option 1 to lesson 1, its screens and
// its quiz, with `wrongOnes` answers wrong, until the results appear.
void takeLessonOne(VtermSession& s, int wrongOnes);

// Answers what each screen asks, every answer right, until `done`; the
// options menu is answered with `option`. Gives the number of questions.
int takeCourse(VtermSession& s, const char* option, const std::function<bool()>& done);

// From the name entry through the enrolment of a new trainee of a class
// ("1" management, "2" chemical worker, "3" clerical).
void enrol(VtermSession& s, const char* name, const char* jobClass);

}  // namespace e2e
