// Build step: checks the lesson files of the question bank and writes them,
// joined in lesson order, as a source file that holds the bank text. Any
// fault in a file stops the build with its file and line.
//
//   bank_tool <output.cpp> <lesson01.txt> ... <lesson10.txt>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cpp_literal.h"
#include "question_bank.h"
#include "stored_form.h"

namespace {

using valdor::score::kFieldsPerQuestion;
using valdor::score::kLessons;
using valdor::score::kQuestionsPerLesson;

// Binary mode passes line endings through unchanged. An empty file still succeeds, and checkLesson
// then reports 0 records.
bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

// The file's records, each line checked; an error message when it fails.
std::string checkLesson(const std::string& bytes, std::string& records) {
  using valdor::score::BankFormatError;
  std::string text = bytes;
  // Accepts a last line without a newline; adding one means the find below always succeeds.
  if (!text.empty() && text.back() != '\n') text += '\n';
  std::size_t pos = 0;
  long line = 0;
  while (pos < text.size()) {
    ++line;
    const std::size_t end = text.find('\n', pos);
    const std::string_view record(text.data() + pos, end - pos);
    // Messages about a line begin with its number, so main can put the file name and a colon in
    // front, as in "lesson03.txt:7: empty line".
    if (record.empty()) return std::to_string(line) + ": empty line";
    try {
      std::size_t at = 0;
      int fields = 0;
      // The loop never changes `at` itself: scanField must move it past each field and flag the
      // last one, or throw.
      for (;;) {
        const auto f = valdor::score::scanField(record, at, line);
        ++fields;
        if (f.endsLine) break;
      }
      if (fields != kFieldsPerQuestion)
        return std::to_string(line) + ": " + std::to_string(fields) + " fields instead of " +
               std::to_string(kFieldsPerQuestion);
    } catch (const BankFormatError& e) {
      return std::to_string(line) + ": " + e.what();
    }
    records.append(record);
    records += '\n';
    pos = end + 1;
  }
  // Blank lines were refused above, so the line count is also the record count.
  if (line != kQuestionsPerLesson)
    return std::to_string(line) + " records instead of " + std::to_string(kQuestionsPerLesson);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // The program name and the output path take the first two places, so ten lessons make argc 12.
  if (argc != 2 + kLessons) {
    std::fprintf(stderr, "usage: bank_tool <output.cpp> <the ten lesson files>\n");
    return 2;
  }
  std::string body;
  bool failed = false;
  // A faulty file is reported and skipped, so one run shows the first fault of every bad file.
  // Argument order becomes the order in the bank; it is not checked here.
  for (int i = 2; i < argc; ++i) {
    std::string bytes, records;
    if (!readFile(argv[i], bytes)) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      failed = true;
      continue;
    }
    const std::string fault = checkLesson(bytes, records);
    if (!fault.empty()) {
      std::fprintf(stderr, "%s:%s\n", argv[i], fault.c_str());
      failed = true;
      continue;
    }
    std::size_t pos = 0;
    while (pos < records.size()) {
      const std::size_t end = records.find('\n', pos);
      // Each record becomes its own literal, newline included; the compiler joins adjacent
      // literals into the single kBank array.
      body += "    " + valdor::tools::cppLiteral(records.substr(pos, end - pos + 1)) + "\n";
      pos = end + 1;
    }
  }
  // Leaving before the output is opened keeps an earlier output file intact when a lesson fails.
  if (failed) return 1;
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  // In the generated bankText, sizeof kBank - 1 leaves out the literal's terminating zero.
  out << "// Made by bank_tool from the lesson files of the question bank.\n"
         "#include \"bank_text.h\"\n\n"
         "namespace valdor::score {\n\n"
         "namespace {\n"
         "constexpr char kBank[] =\n"
      << body
      << "    ;\n"
         "}  // namespace\n\n"
         "std::string_view bankText() { return {kBank, sizeof kBank - 1}; }\n\n"
         "}  // namespace valdor::score\n";
  return out ? 0 : 1;
}
