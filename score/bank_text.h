// The question bank built into the program: the text of the ten lesson
// files in lesson order, in the stored form, checked when the program is
// built.
#pragma once
#include <string_view>

namespace valdor::score {

std::string_view bankText();

}  // namespace valdor::score
