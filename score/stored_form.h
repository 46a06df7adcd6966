// The stored form of the question bank: one text line per record, fields
// separated by commas. A field that holds a comma is enclosed in double
// quotes (the quotes are not part of it, blanks inside them are); blanks
// around an unquoted field are not part of it. A line end also ends a field.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace valdor::score {

// A text that does not follow the stored form, or a read past its end.
struct BankFormatError : std::runtime_error {
  BankFormatError(const std::string& what, long atLine) : std::runtime_error(what), line(atLine) {}
  long line;  // 1-based line of the text where the fault stands
};

// One field scanned from `pos`. `pos` moves past the field's separator;
// `endsLine` tells whether that separator was a line end (or the end of
// the text). Throws BankFormatError for a quote that is not closed on its
// line, text after a closing quote, or a quote inside an unquoted field.
struct ScannedField {
  std::string text;
  bool endsLine;
};
ScannedField scanField(std::string_view text, std::size_t& pos, long line);

// The reading position over a bank text: fields are read one after the
// other, across line ends, from the first field on.
class BankReader {
 public:
  explicit BankReader(std::string_view text) : text_(text) {}
  // The next field; reading past the last field throws BankFormatError.
  std::string next();
  // Back to the first field.
  void restore();
  bool atEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

}  // namespace valdor::score
