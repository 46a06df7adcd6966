// Colour numbers of the pictures under the colours each program sets for
// its picture: 0 is the program's background colour, 1 to 3 its palette.
#pragma once

namespace pictures {

// MAIN: background 2 (green), palette 1.
namespace intro {
constexpr int kGreen = 0, kCyan = 1, kMagenta = 2, kWhite = 3;
}

// Lesson programs: background 3 (cyan), palette 0.
namespace lesson {
constexpr int kCyan = 0, kGreen = 1, kRed = 2, kBrown = 3;
}

// SCORE: background 5 (magenta), palette 0.
namespace score {
constexpr int kMagenta = 0, kGreen = 1, kRed = 2, kBrown = 3;
}

}  // namespace pictures
