// The C++ string literal of a text, for the build tools that write texts
// into generated sources. Every byte outside printable ASCII, and '"', '\'
// and '?' (no trigraph can form), is written as a three-digit octal escape,
// which cannot run into the characters after it.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace valdor::tools {

inline std::string cppLiteral(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\' || c == '?' || c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace valdor::tools
