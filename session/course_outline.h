// The lessons that the course outline, on the screen (F1) and on the
// printer (F2), shows as not required for the job class of the block.
#pragma once
#include <algorithm>
#include <string_view>

#include "records.h"

namespace valdor {

// For the letter of a job class, the lessons that class does not take. Any
// other text is read as a class other than Chemical Worker: the lessons
// that every such class leaves out (4, 6 and 9).
inline bool outlineLessonNotRequired(std::string_view jobClass, int lesson) {
  if (jobClass.size() == 1 && isJobClass(jobClass[0])) return lessonNotRequired(jobClass[0], lesson);
  return std::ranges::all_of(kJobClassLetters, [&](char c) { return c == 'W' || lessonNotRequired(c, lesson); });
}

}  // namespace valdor
