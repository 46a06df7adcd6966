/*
 * Checks the text screen through what can be read back after writing: cells, colours, cursor and,
 * in the graphics mode, pixels. Rows and columns count from 1, while pixels count from 0. The last
 * argument of writeAt() says whether the line is ended after the text.
 */
#include <gtest/gtest.h>

#include "screen.h"

namespace {

TEST(Screen, WritesAtTheCursorInTheCurrentColours) {
  rt::Screen s;
  s.setForeground(6);
  s.setBackground(1);
  s.writeAt(4, 35, "LESSON ONE", true);
  EXPECT_EQ(s.text(4, 35, 10), "LESSON ONE");
  EXPECT_EQ(s.at(4, 35).fg, 6);
  EXPECT_EQ(s.at(4, 35).bg, 1);
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 1);
}

// Six characters from column 5 fill columns 5 to 10, which leaves the cursor at 11.
TEST(Screen, WithoutLineEndTheCursorStaysOnTheRow) {
  rt::Screen s;
  s.writeAt(10, 5, "Name: ", false);
  EXPECT_EQ(s.row(), 10);
  EXPECT_EQ(s.col(), 11);
}

TEST(Screen, WrapsAfterTheLastColumn) {
  rt::Screen s;
  s.writeAt(3, 78, "ABCDE", false);
  EXPECT_EQ(s.text(3, 78, 3), "ABC");
  EXPECT_EQ(s.text(4, 1, 2), "DE");
}

// The tenth character lands in column 80 of row 25. Wrapping at once would scroll TOP away.
TEST(Screen, FillingTheLastCellDoesNotScroll) {
  rt::Screen s;
  s.writeAt(1, 1, "TOP", false);
  s.writeAt(25, 71, "0123456789", false);
  EXPECT_EQ(s.text(1, 1, 3), "TOP");
  EXPECT_EQ(s.text(25, 71, 10), "0123456789");
}

TEST(Screen, ALineEndOnTheLastRowScrolls) {
  rt::Screen s;
  s.writeAt(1, 1, "TOP", true);
  s.writeAt(2, 1, "SECOND", true);
  s.writeAt(25, 1, "BOTTOM", true);
  EXPECT_EQ(s.rowText(1), "SECOND");
  EXPECT_EQ(s.rowText(24), "BOTTOM");
  EXPECT_EQ(s.rowText(25), "");
}

TEST(Screen, ClearFillsWithTheBackgroundAndHomesTheCursor) {
  rt::Screen s;
  s.writeAt(5, 5, "X", false);
  s.setForeground(3);
  s.setBackground(4);
  s.clear();
  EXPECT_EQ(s.at(5, 5).ch, ' ');
  EXPECT_EQ(s.at(5, 5).bg, 4);
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, BlinkingForegroundsAreSixteenAndUp) {
  rt::Screen s;
  s.setForeground(23);
  s.writeAt(1, 1, "B", false);
  EXPECT_TRUE(s.at(1, 1).blink);
  EXPECT_EQ(s.at(1, 1).fg, 7);
}

// The bytes 0 to 79 include line feed and carriage return, which must be stored and not acted on.
TEST(Screen, EveryByteIsKeptAsItsGlyph) {
  rt::Screen s;
  std::string all;
  for (int b = 0; b < 80; ++b) all += static_cast<char>(b);
  s.writeAt(1, 1, all, false);
  for (int b = 0; b < 80; ++b) EXPECT_EQ(s.at(1, b + 1).ch, b);
}

TEST(Screen, ForgetsTheImageAndNarrowsInTheFortyColumnMode) {
  rt::Screen s;
  s.setMode(rt::ScreenMode::Graphics320);
  EXPECT_EQ(s.columns(), 40);
  // Two bits make a pixel, the leftmost in the highest bits: E4h is 11 10 01 00.
  s.video()[0] = 0xE4;  // pixels 3, 2, 1, 0
  EXPECT_EQ(s.pixel(0, 0), 3);
  EXPECT_EQ(s.pixel(1, 0), 2);
  EXPECT_EQ(s.pixel(2, 0), 1);
  EXPECT_EQ(s.pixel(3, 0), 0);
  s.video()[0x2000] = 0x40;  // odd rows from 2000h
  EXPECT_EQ(s.pixel(0, 1), 1);
  // Columns 24 to 40 take 17 of the 25 characters, and the other 8 wrap to row 19.
  s.writeAt(18, 24, "F I L E  N O T  F O U N D", false);
  EXPECT_EQ(s.text(18, 24, 17), "F I L E  N O T  F");
  EXPECT_EQ(s.text(19, 1, 8), " O U N D");
  s.setMode(rt::ScreenMode::Text80);
  EXPECT_EQ(s.columns(), 80);
  EXPECT_EQ(s.pixel(0, 0), 0);
}

}  // namespace
