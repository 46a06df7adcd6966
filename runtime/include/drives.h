// DOS names to files: "B:SCORE.COM", "INTRO.GRF", "A:MAIN.COM". The current
// drive is the current directory; A: and B: are directories named in the
// settings (the current directory when not set). Names match without
// regard to case; a program name loses its ".COM".
#pragma once
#include <string>
#include <string_view>

#include "settings.h"

namespace rt {

// A file's own name: no drive and no directory in it (nor "." or "..").
bool isPlainFileName(std::string_view name);

// Path of an existing file. Raises 53 when the file is not there and 71
// when the drive's directory is missing or the drive is unknown.
std::string resolveFile(std::string_view dosName, const Settings& settings);
// Path of an executable program for a name like "B:LESSON1.COM" or "VLD".
std::string resolveProgram(std::string_view dosName, const Settings& settings);

}  // namespace rt
