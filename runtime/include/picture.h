// Screen image files: a 7-byte header (0xFD, segment, offset, length as
// 16-bit little-endian words) and the bytes of the graphics memory.
#pragma once
#include <string>

#include "screen.h"

namespace rt {

// Loads the image at offset 0 of the screen's graphics memory. Raises 53
// for a missing file and an error for a header that is not 0xFD, a short
// file or a length past the graphics memory.
void loadScreenImage(const std::string& path, Screen& screen);

}  // namespace rt
