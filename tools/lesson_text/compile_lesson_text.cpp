// Turns a lesson's tutorial text file into C++ data at build time.
//
// The file: lines starting with '#' are comments; "SCREEN ." starts a
// screen whose prompt has a full stop, "SCREEN" one without; every other
// line is "RR CC |text|" (row, column, and the text between the first and
// the last '|', blanks kept). A malformed line, a line outside rows 1 to 25
// or ending past column 77, a screen without lines or a file without
// screens is an error: the tool says where and exits with 1, writing no
// output, so the build fails.
//
//   compile_lesson_text <lessonNN.txt> <output.cpp> <function name>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cpp_literal.h"

namespace {

constexpr int kLastRow = 25;
constexpr int kLastColumn = 77;

struct Line {
  int row, col;
  std::string text;
};
struct Screen {
  bool fullStop;
  int firstLine;  // line number in the file, for messages
  std::vector<Line> lines;
};

struct Failure {
  int lineNumber;
  std::string message;
};

bool parseNumber(const std::string& s, std::size_t& pos, int& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 3) value = value * 10 + (s[pos++] - '0');
  return pos > start && (pos == s.size() || s[pos] < '0' || s[pos] > '9');
}

void skipBlanks(const std::string& s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
}

Line parseTextLine(const std::string& s, int n) {
  Line line{};
  std::size_t pos = 0;
  if (!parseNumber(s, pos, line.row)) throw Failure{n, "expected a row number at the start"};
  if (pos >= s.size() || s[pos] != ' ') throw Failure{n, "expected a blank after the row"};
  skipBlanks(s, pos);
  if (!parseNumber(s, pos, line.col)) throw Failure{n, "expected a column number after the row"};
  if (pos >= s.size() || s[pos] != ' ') throw Failure{n, "expected a blank after the column"};
  skipBlanks(s, pos);
  if (pos >= s.size() || s[pos] != '|') throw Failure{n, "expected '|' before the text"};
  const std::size_t last = s.rfind('|');
  if (last == pos) throw Failure{n, "expected '|' after the text"};
  if (last != s.size() - 1) throw Failure{n, "characters after the closing '|'"};
  line.text = s.substr(pos + 1, last - pos - 1);
  for (unsigned char c : line.text)
    if (c < 32 || c > 126) throw Failure{n, "the text holds a character that is not printable ASCII"};
  if (line.row < 1 || line.row > kLastRow)
    throw Failure{n, "row " + std::to_string(line.row) + " is outside rows 1 to " + std::to_string(kLastRow)};
  if (line.col < 1) throw Failure{n, "column 0 does not exist"};
  const int end = line.col + static_cast<int>(line.text.size()) - 1;
  if (end > kLastColumn)
    throw Failure{n, "the line ends at column " + std::to_string(end) + ", past column " +
                         std::to_string(kLastColumn)};
  return line;
}

std::vector<Screen> parse(std::istream& in) {
  std::vector<Screen> screens;
  std::string s;
  int n = 0;
  while (std::getline(in, s)) {
    ++n;
    if (!s.empty() && s.back() == '\r') s.pop_back();
    if (!s.empty() && s[0] == '#') continue;
    if (s == "SCREEN" || s == "SCREEN .") {
      if (!screens.empty() && screens.back().lines.empty())
        throw Failure{screens.back().firstLine, "this screen has no lines"};
      screens.push_back(Screen{s == "SCREEN .", n, {}});
      continue;
    }
    if (s.starts_with("SCREEN")) throw Failure{n, "a screen starts with \"SCREEN .\" or \"SCREEN\" alone"};
    if (screens.empty()) throw Failure{n, "a text line before the first SCREEN"};
    screens.back().lines.push_back(parseTextLine(s, n));
  }
  if (screens.empty()) throw Failure{n, "the file holds no screen"};
  if (screens.back().lines.empty()) throw Failure{screens.back().firstLine, "this screen has no lines"};
  return screens;
}

std::string generate(const std::vector<Screen>& screens, const std::string& source, const std::string& function) {
  std::ostringstream o;
  o << "// Made from " << source << " at build time; change the text file, not this one.\n"
    << "#include \"lesson_program.h\"\n\nnamespace valdor {\n\nnamespace {\n";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    o << "constexpr ScreenLine kScreen" << i + 1 << "[] = {\n";
    for (const Line& l : screens[i].lines)
      o << "    {" << l.row << ", " << l.col << ", " << valdor::tools::cppLiteral(l.text) << "},\n";
    o << "};\n";
  }
  o << "constexpr TutorialScreen kScreens[] = {\n";
  for (std::size_t i = 0; i < screens.size(); ++i)
    o << "    {kScreen" << i + 1 << ", " << (screens[i].fullStop ? "kPromptWithStop" : "kPromptPlain") << "},\n";
  o << "};\n}  // namespace\n\nstd::span<const TutorialScreen> " << function << "() { return kScreens; }\n\n"
    << "}  // namespace valdor\n";
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: compile_lesson_text <lesson text> <output.cpp> <function name>\n";
    return 2;
  }
  const std::string input = argv[1], output = argv[2], function = argv[3];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot read the file\n";
    return 1;
  }
  std::vector<Screen> screens;
  try {
    screens = parse(in);
  } catch (const Failure& f) {
    std::cerr << input << ":" << f.lineNumber << ": " << f.message << "\n";
    return 1;
  }
  const std::string code = generate(screens, input.substr(input.find_last_of('/') + 1), function);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << code;
  out.close();
  if (!out) {
    std::cerr << output << ": cannot write the file\n";
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
