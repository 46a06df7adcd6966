#include "conventions.h"
#include "score_program.h"
#include "text.h"

namespace valdor::score {

namespace {
constexpr double kNoticePause = 7500;
// The entry takes at most four characters (columns 43 to 46), so the
// blanks written after a wrong entry clear all of it and the typing never
// reaches the frame.
constexpr int kLongestEntry = 4;
}  // namespace

bool ScoreProgram::AskQuestion(const Question& q) {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, 16, "                    TESTING PHASE");
  rt_.printAt(7, 16, "                    -------------");
  rt_.printAt(10, 16, q.questionLine1);
  const std::string& line2 = q.questionLine2;
  rt_.printAt(12, 16, line2 + (line2.size() >= 3 ? " ?" : "...?"));
  rt_.printAt(13, 16, std::string(56, '-'));
  rt_.printAt(14, 16, "Enter T for True or F for False and press the enter key.");
  rt_.flushKeyboard();
  std::string answer;
  for (;;) {
    rt_.locate(16, 36);
    answer = rt::upper(rt_.lineInput("(T/F)  ", false, kLongestEntry));
    if (answer == "T" || answer == "F") break;
    rt_.printAt(18, 20, kIncorrectEntry);
    rt_.pause(kNoticePause);
    rt_.printAt(16, 37, rt::spaces(10));
    rt_.printAt(18, 20, rt::spaces(32));
  }
  const bool right = answer == q.answerLetter;
  rt_.printAt(18, 36, right ? "CORRECT" : "INCORRECT");
  rt_.printAt(23, 25, "PRESS THE SPACE BAR TO CONTINUE.");
  rt_.flushKeyboard();
  rt_.waitSpace();
  return right;
}

}  // namespace valdor::score
