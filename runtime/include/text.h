// Text and number conversions with the old run time's exact rules. Texts
// are byte strings in code page 437.
#pragma once
#include <string>
#include <string_view>

namespace rt {

// Number to text: one blank before a non-negative number, none after; a
// whole number has no decimal point; single precision, at most seven
// significant digits (0.5 -> " .5", -2 -> "-2").
std::string numToText(double value);
// Text to number: blanks are ignored anywhere; reading stops at the first
// character that cannot continue a number; empty or blank text gives 0.
double textToNum(std::string_view text);

std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
// Middle part from position start (1-based) of n characters (n < 0: to the end).
std::string mid(std::string_view s, long start, long n = -1);
std::string upper(std::string_view s);  // a to z only
std::string trimRight(std::string_view s);  // trailing blanks
std::string trimLeft(std::string_view s);   // leading blanks
std::string trim(std::string_view s);
std::string spaces(long n);
// Text of exactly `width` characters: left-justified, blank-padded, cut.
std::string fit(std::string_view s, std::size_t width);
// Comparison by character code; a text that starts another sorts first.
int compare(std::string_view a, std::string_view b);

}  // namespace rt
