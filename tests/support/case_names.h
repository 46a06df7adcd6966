// Names for the cases of parameterised tests, so that a test list reads as
// a list of behaviours.
#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace test {

// A test name from the text that tells a case: letters and digits kept,
// every other run of characters one underscore; "none" for an empty text.
inline std::string caseNameOf(std::string_view text) {
  std::string name;
  for (unsigned char c : text) {
    if (std::isalnum(c))
      name += static_cast<char>(c);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "none" : name;
}

// A typed or stored text spelled out for a test name, where its blanks and
// signs matter: letters and digits as they stand, every other character by
// its name ("blank", "point", "dash" and so on); "empty" for no text.
inline std::string spelledOut(std::string_view text) {
  std::string out;
  auto word = [&out](std::string_view w) {
    if (!out.empty()) out += '_';
    out += w;
  };
  std::string run;
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      run += static_cast<char>(c);
      continue;
    }
    if (!run.empty()) word(run), run.clear();
    switch (c) {
      case ' ': word("blank"); break;
      case '.': word("point"); break;
      case '-': word("dash"); break;
      case '+': word("plus"); break;
      case '/': word("slash"); break;
      default: word("sign");
    }
  }
  if (!run.empty()) word(run);
  return out.empty() ? "empty" : out;
}

// The name generator of a suite whose case c is told by tell(c).
template <class Tell>
auto namedBy(Tell tell) {
  return [tell](const auto& paramInfo) { return caseNameOf(tell(paramInfo.param)); };
}

}  // namespace test
