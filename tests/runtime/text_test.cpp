/*
 * Pins down the text helpers that follow the rules of an older conversion: numbers to text and
 * back, cutting by position, trimming and comparing. Each helper is called directly, with tables
 * for the two conversions.
 */
#include <gtest/gtest.h>

#include "text.h"
#include "case_names.h"

namespace {

struct NumCase {
  double value;
  const char* text;
};

class NumToText : public testing::TestWithParam<NumCase> {};

TEST_P(NumToText, WritesTheOldForm) { EXPECT_EQ(rt::numToText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, NumToText,
                         testing::Values(NumCase{0, " 0"}, NumCase{6, " 6"}, NumCase{80, " 80"},
                                         NumCase{100, " 100"}, NumCase{999, " 999"}, NumCase{-5, "-5"},
                                         NumCase{0.5, " .5"}, NumCase{-0.25, "-.25"},
                                         NumCase{200.0 / 3.0, " 66.66666"}, NumCase{1.5, " 1.5"},
                                         NumCase{1000000, " 1000000"}, NumCase{12658.23, " 12658.23"}),
    test::namedBy([](const NumCase& c) { return test::spelledOut(c.text); }));

struct ValCase {
  const char* text;
  double value;
};

class TextToNum : public testing::TestWithParam<ValCase> {};

TEST_P(TextToNum, ReadsLikeTheOldConversion) {
  EXPECT_DOUBLE_EQ(rt::textToNum(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks are skipped even inside a number, so "1 2" is 12 and "- 4" is -4. Reading stops at the
// first character that cannot continue the number: "1.2.3" gives 1.2, and "1E" gives 1 because no
// exponent follows.
INSTANTIATE_TEST_SUITE_P(Table, TextToNum,
                         testing::Values(ValCase{"", 0}, ValCase{"   ", 0}, ValCase{" 80", 80},
                                         ValCase{" 6 ", 6}, ValCase{"999", 999}, ValCase{" 0 ", 0},
                                         ValCase{"1 2", 12}, ValCase{"12A", 12}, ValCase{"A9", 0},
                                         ValCase{"9A", 9}, ValCase{"-3.5", -3.5}, ValCase{"1.0", 1},
                                         ValCase{".5", 0.5}, ValCase{"1E2", 100}, ValCase{"1E", 1},
                                         ValCase{"1.2.3", 1.2}, ValCase{"+7", 7}, ValCase{"01", 1},
                                         ValCase{"- 4", -4}),
    test::namedBy([](const ValCase& c) { return test::spelledOut(c.text); }));

// Positions count from 1, so position 6 of a five-letter text is already past its end and gives
// nothing rather than an error.
TEST(TextParts, BeyondTheEndGiveWhatIsThere) {
  EXPECT_EQ(rt::left("ABC", 5), "ABC");
  EXPECT_EQ(rt::left("ABC", 0), "");
  EXPECT_EQ(rt::right("ABC", 2), "BC");
  EXPECT_EQ(rt::right("ABC", 9), "ABC");
  EXPECT_EQ(rt::mid("ABCDE", 2, 3), "BCD");
  EXPECT_EQ(rt::mid("ABCDE", 4), "DE");
  EXPECT_EQ(rt::mid("ABCDE", 6, 1), "");
  EXPECT_EQ(rt::mid("ABCDE", 5, 9), "E");
}

TEST(TextParts, UpperCasesOnlyAToZ) {
  EXPECT_EQ(rt::upper("smith, j. o'neil 1-2"), "SMITH, J. O'NEIL 1-2");
  EXPECT_EQ(rt::upper("\x84\x81"), "\x84\x81");  // code-page-437 letters stay as they are
}

// fit() both pads and cuts to the width, and a negative count of spaces counts as none.
TEST(TextParts, TrimsAndFits) {
  EXPECT_EQ(rt::trimRight("  AB  "), "  AB");
  EXPECT_EQ(rt::trim("  AB C  "), "AB C");
  EXPECT_EQ(rt::trim("    "), "");
  EXPECT_EQ(rt::fit("ABC", 5), "ABC  ");
  EXPECT_EQ(rt::fit("ABCDEFG", 3), "ABC");
  EXPECT_EQ(rt::spaces(3), "   ");
  EXPECT_EQ(rt::spaces(-1), "");
}

TEST(TextCompare, ByCharacterCodeAndLength) {
  EXPECT_EQ(rt::compare("ABC", "ABC"), 0);
  EXPECT_LT(rt::compare("AB", "ABC"), 0);
  EXPECT_GT(rt::compare("ABC", "AB"), 0);
  EXPECT_LT(rt::compare("ABC", "abc"), 0);
  // C4h is 196 and Z is 90. As a signed char C4h would be -60 and sort first.
  EXPECT_GT(rt::compare("\xC4", "Z"), 0);  // bytes compare unsigned
  EXPECT_NE(rt::compare("AB ", "AB"), 0);  // trailing blanks count
}

}  // namespace
