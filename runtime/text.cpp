/*
 * Converts between numbers and text in the manner of an old BASIC run time and supplies its string
 * functions. Positions are 1-based `long` values, and counts out of range give shorter or empty
 * results instead of errors. Each function works on its arguments alone and builds a new result,
 * so there is no shared state and no order of calls to keep.
 */
#include "text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

std::string numToText(double value) {
  // Narrowing to single precision comes first, so the seven digits printed below are those of the
  // float: 0.1 prints as " .1".
  const float v = static_cast<float>(value);
  std::string digits;
  // Whole numbers below ten million have at most seven digits and print in full through an
  // integer. Larger ones take the other branch, where 10000000 becomes "1E+07".
  if (v == std::floor(v) && std::fabs(v) < 1e7f) {
    digits = std::to_string(static_cast<long long>(std::fabs(v)));
  } else {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7G", std::fabs(static_cast<double>(v)));
    digits = buf;
    const auto e = digits.find('E');
    // Without an 'E', `e` is npos and `substr` takes the whole text as the mantissa.
    std::string mant = digits.substr(0, e), expo = e == std::string::npos ? "" : digits.substr(e);
    if (mant.find('.') != std::string::npos) {
      while (!mant.empty() && mant.back() == '0') mant.pop_back();
      if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    // A fraction loses its leading zero: "0.5" becomes ".5". The size test keeps `mant[1]` in
    // range for a single digit.
    if (mant.size() > 1 && mant[0] == '0' && mant[1] == '.') mant.erase(0, 1);
    if (!expo.empty()) {
      // E+07 -> E+07 (two digits at least, as the old run time wrote them)
      std::string sign = expo.substr(1, 1), num = expo.substr(2);
      while (num.size() > 2 && num[0] == '0') num.erase(0, 1);
      expo = "E" + sign + num;
    }
    digits = mant + expo;
  }
  // The digits were made from the absolute value, so the sign is added just here; zero gets the
  // blank.
  return (v < 0 ? "-" : " ") + digits;
}

// Reads the longest numeric start of the text and ignores the rest: "12AB" gives 12, and text with
// no leading number gives 0. Blanks are dropped first wherever they stand, so "1 2" reads as 12.
double textToNum(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ') s += c;
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !point) {
      num += c;
      point = true;
    } else {
      break;
    }
  }
  // D marks an exponent as E does, and both are rewritten to the "e" that strtod knows: "1.5D3"
  // gives 1500.
  if (digits && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool expDigits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      ex += s[j++];
      expDigits = true;
    }
    // An exponent mark without digits is left out, so "7E+" reads as 7.
    if (expDigits) num += ex;
  }
  if (!digits) return 0.0;
  return std::strtod(num.c_str(), nullptr);
}

std::string left(std::string_view s, long n) {
  // Tested before the cast, since a negative count would turn into a huge unsigned one.
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string right(std::string_view s, long n) {
  if (n <= 0) return {};
  // Keeps the subtraction below from wrapping round when more characters are asked for than exist.
  if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

std::string mid(std::string_view s, long start, long n) {
  // `start` counts from 1: mid("VALDOR", 3, 2) gives "LD". A negative `n` means up to the end of
  // the text.
  if (start < 1 || static_cast<std::size_t>(start) > s.size() || n == 0) return {};
  const auto from = static_cast<std::size_t>(start - 1);
  if (n < 0) return std::string(s.substr(from));
  return std::string(s.substr(from, static_cast<std::size_t>(n)));
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string trimRight(std::string_view s) {
  auto e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string trimLeft(std::string_view s) {
  auto b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

// The string from `trimRight` is a temporary that lives until `trimLeft` has copied its part out.
std::string trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string spaces(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string fit(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

int compare(std::string_view a, std::string_view b) {
  const auto n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes compare as unsigned, so characters above 127 sort after the letters even where `char`
    // is signed.
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With equal beginnings the shorter text comes first: "AB" before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace rt
