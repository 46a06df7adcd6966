// The data of the ten lessons. The tutorial screens come from the text
// files in lessons/text, compiled in at build time.
#include <array>

#include "lesson_program.h"

namespace valdor {

namespace {

constexpr std::string_view kCompleted = "You have completed the tutorial for this lesson.";
// The double blank after "You" belongs to the text as lessons five, eight and nine show it; using
// kCompleted there would change those screens.
constexpr std::string_view kCompletedTwoBlanks = "You  have completed the tutorial for this lesson.";
constexpr std::string_view kReady = "Are you ready to take your quiz?";
constexpr std::string_view kReview = "If not, would you like to review the information again?";
constexpr std::string_view kQuit = "Or, would you like to quit for now?";

constexpr std::array<std::string_view, 4> kTemplateMenu{kCompleted, kReady, kReview, kQuit};

// Lessons one to three show the notice without the comma, four to ten with it.
constexpr std::string_view kNoticeNoComma = "INCORRECT ENTRY TRY AGAIN";
constexpr std::string_view kNotice = "INCORRECT ENTRY, TRY AGAIN";

constexpr std::string_view kInsertDrive = "Insert your SCORE DISK in Drive B, and press 2";
constexpr std::string_view kInsertDRIVE = "Insert your SCORE DISK in DRIVE B, and press 2";

// Rows are filled by position in the order of LessonData's fields, so a field added there shifts
// the values here. The number after the notice is the count of blanks that wipe it and must not be
// less than its length: lesson seven's 26 just covers the 26 characters of kNotice.
std::array<LessonData, 10> makeLessons() {
  return {{
      {1, "LESSON ONE", "LES1.GRF", 'A', lesson01Screens(), kTemplateMenu, kNoticeNoComma, 25, kInsertDrive, 4000, 1},
      {2, "LESSON TWO", "LES2.GRF", 'A', lesson02Screens(), {kCompleted, kReady, kReview, "Or, quit for now?"},
       kNoticeNoComma, 25, kInsertDRIVE, 3000, 2},
      {3, "LESSON THREE", "LES3.GRF", 'B', lesson03Screens(), kTemplateMenu, kNoticeNoComma, 27, kInsertDrive, 3000,
       2},
      {4, "LESSON FOUR", "LES4.GRF", 'B', lesson04Screens(), kTemplateMenu, kNotice, 27, kInsertDrive, 3000, 1},
      {5, "LESSON FIVE", "LES5.GRF", 'C', lesson05Screens(), {kCompletedTwoBlanks, kReady, kReview, kQuit}, kNotice,
       28, kInsertDrive, 3000, 1},
      {6, "LESSON SIX", "LES6.GRF", 'C', lesson06Screens(),
       {kCompleted, "Are you ready to take the quiz?", kReview, kQuit}, kNotice, 30, kInsertDrive, 3000, 2},
      {7, "LESSON SEVEN", "LES7.GRF", 'D', lesson07Screens(), kTemplateMenu, kNotice, 26, kInsertDrive, 3000, 3},
      {8, "LESSON EIGHT", "LES8.GRF", 'D', lesson08Screens(), {kCompletedTwoBlanks, kReady, kReview, kQuit}, kNotice,
       29, kInsertDrive, 3000, 3},
      {9, "LESSON NINE", "LES9.GRF", 'E', lesson09Screens(), {kCompletedTwoBlanks, kReady, kReview, kQuit}, kNotice,
       29, kInsertDrive, 3000, 4},
      {10, "LESSON TEN", "LES10.GRF", 'E', lesson10Screens(), kTemplateMenu, kNotice, 35, kInsertDrive, 3000, 3},
  }};
}

}  // namespace

const LessonData& lessonData(int number) {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid.
  static const std::array<LessonData, 10> lessons = makeLessons();
  // Lesson 1 is element 0. A number outside 1 to 10 throws std::out_of_range: 0 turns into a huge
  // index, 11 into index 10.
  return lessons.at(static_cast<std::size_t>(number - 1));
}

}  // namespace valdor
