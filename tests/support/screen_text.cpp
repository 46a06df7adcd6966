/*
 * Reads screens as text for tests, row by row, with rows and columns counted from 1.
 */
#include "screen_text.h"

#include <cstdio>

namespace test {

std::string dump(const rt::Screen& screen) {
  std::string out;
  for (int r = 1; r <= rt::Screen::kRows; ++r) {
    char num[8];
    std::snprintf(num, sizeof num, "%02d|", r);
    out += num + screen.rowText(r) + "\n";
  }
  return out;
}

std::pair<int, int> find(const rt::Screen& screen, std::string_view needle) {
  for (int r = 1; r <= rt::Screen::kRows; ++r) {
    // The row's text starts at column 1 while find() counts from 0, hence the added 1; a needle
    // that runs over two rows is not found.
    const auto pos = screen.text(r, 1).find(needle);
    if (pos != std::string::npos) return {r, static_cast<int>(pos) + 1};
  }
  return {0, 0};
}

bool shownAt(const std::vector<rt::Screen>& shown, int row, int col, std::string_view text) {
  for (const rt::Screen& s : shown)
    if (s.text(row, col, static_cast<int>(text.size())) == text) return true;
  return false;
}

}  // namespace test
