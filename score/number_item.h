// A number as the old PRINT wrote it between two texts: the sign's place
// (a blank when not negative), the digits, one blank after.
#pragma once
#include <string>

#include "text.h"

namespace valdor::score {

inline std::string numberItem(double value) { return rt::numToText(value) + " "; }

}  // namespace valdor::score
