// Option 3 of the course options: any one lesson, for practice only.
#include <string>

#include "conventions.h"
#include "lesson_titles.h"
#include "main_program.h"
#include "text.h"

namespace valdor {

Step MainProgram::ChoosePracticeLesson() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(4, 25, "WHICH LESSON DO YOU WANT TO TRY?");
  rt_.printAt(5, 25, std::string(32, '-'));
  int row = 7;
  for (auto line : kLessonTitles) rt_.printAt(row++, 12, line);
  rt_.printAt(17, 9, std::string(57, '-'));
  rt_.printAt(18, 9, " PLEASE ENTER THE LESSON NUMBER AND PRESS RETURN TO BEGIN.");
  rt_.printAt(19, 9, " (You can practice any of the above, but you'll only be");
  rt_.printAt(20, 6, "  tested on those Lessons required for your Job Classification.)");
  rt_.flushKeyboard();
  for (;;) {
    rt_.locate(22, 24);
    const std::string entry = rt::trim(rt_.lineInput(" LESSON NUMBER", true));
    for (int k = 1; k <= 10; ++k)
      if (entry == std::to_string(k)) return StartLesson(k);
    rt_.beep();
    rt_.printAt(23, 12, "            INCORRECT INPUT, TRY A AGAIN ");
    rt_.pause(3342);
    rt_.printAt(23, 24, rt::spaces(28));
    // The rejected entry goes before the question is asked again.
    rt_.printAt(22, 24, rt::spaces(56), false);
  }
}

}  // namespace valdor
