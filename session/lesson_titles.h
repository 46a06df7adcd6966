// The lesson titles as the course outline printout and the practice lesson
// list show them.
#pragma once
#include <string_view>

namespace valdor {

inline constexpr std::string_view kLessonTitles[10] = {
    "LESSON 1:  HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS",
    "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY",
    "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
    "LESSON 4:  INCOMPATIBLE CHEMICALS",
    "LESSON 5:  MOVING AND STORAGE",
    "LESSON 6:  MIXING AND HANDLING",
    "LESSON 7:  LABELING AND HAZARD CLASSIFICATION",
    "LESSON 8:  MATERIAL SAFETY DATA SHEETS",
    "LESSON 9:  SAFETY CLOTHING AND EQUIPMENT",
    "LESSON 10: EMERGENCY PROCEDURES",
};

}  // namespace valdor
