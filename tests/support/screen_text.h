// The screen read as a test reads it: the whole of it as text for a test's
// message, where a text stands, and whether a run showed a text at a place.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen.h"

namespace test {

// The 25 rows as lines "NN|text" without their trailing blanks.
std::string dump(const rt::Screen& screen);
// The first place of `needle` on the screen as {row, col}; {0, 0} when absent.
std::pair<int, int> find(const rt::Screen& screen, std::string_view needle);
// Whether some screen of `shown` held `text` at row, col.
bool shownAt(const std::vector<rt::Screen>& shown, int row, int col, std::string_view text);

}  // namespace test
