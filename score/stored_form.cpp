/*
 * Splits the bank text into fields one at a time and stops with an exception at the first breach
 * of the form. The reader keeps the position and the line number, and the scanner moves the
 * position on past each separator.
 */
#include "stored_form.h"

namespace valdor::score {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n'; }
}  // namespace

// `A,,T` gives "A", an empty field and "T". `pos` is written just before the return, so a throw
// leaves it where it was.
ScannedField scanField(std::string_view text, std::size_t& pos, long line) {
  std::size_t i = pos;
  while (i < text.size() && isBlank(text[i])) ++i;
  // True from the start, because a field that runs to the end of the text counts as ending its
  // line.
  ScannedField field{{}, true};
  if (i < text.size() && text[i] == '"') {
    const std::size_t start = ++i;
    while (i < text.size() && text[i] != '"' && !isLineEnd(text[i])) ++i;
    if (i >= text.size() || text[i] != '"') throw BankFormatError("quote not closed", line);
    field.text = std::string(text.substr(start, i - start));
    ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && text[i] != ',' && !isLineEnd(text[i]))
      throw BankFormatError("text after a closing quote", line);
  } else {
    const std::size_t start = i;
    while (i < text.size() && text[i] != ',' && !isLineEnd(text[i])) {
      if (text[i] == '"') throw BankFormatError("quote inside an unquoted field", line);
      // Lines must end in a bare line feed; otherwise the carriage return would become part of the
      // last field.
      if (text[i] == '\r') throw BankFormatError("carriage return in a line", line);
      ++i;
    }
    std::size_t end = i;
    while (end > start && isBlank(text[end - 1])) --end;
    field.text = std::string(text.substr(start, end - start));
  }
  if (i < text.size() && text[i] == ',') {
    field.endsLine = false;
    ++i;
  } else if (i < text.size()) {
    ++i;  // the line end
  }
  pos = i;
  return field;
}

std::string BankReader::next() {
  if (atEnd()) throw BankFormatError("read past the last field", line_);
  ScannedField f = scanField(text_, pos_, line_);
  // Counted after the scan, so an error names the line on which the field began.
  if (f.endsLine) ++line_;
  return std::move(f.text);
}

void BankReader::restore() {
  pos_ = 0;
  line_ = 1;
}

}  // namespace valdor::score
