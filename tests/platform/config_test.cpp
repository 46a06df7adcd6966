/*
 * Writes configurations into a scratch directory and compares the resulting files byte by byte,
 * then reads one back. The offsets checked here are the file layout itself, so a change to a
 * record's length or order shows up at once. The trainee slots get the closest look: rewriting the
 * configuration may add or drop empty slots, but must not lose a used one.
 */
#include <gtest/gtest.h>

#include "configuration.h"
#include "harness.h"
#include "records.h"
#include "text.h"

namespace {

using valdor::config::Configuration;

// A slot record is 79 characters: the status, then the name, padded with blanks. "&" marks an
// empty slot and "!" a used one. A name of more than 78 characters would make the record longer.
std::string slot(char status, const std::string& name = "") {
  std::string r(79, ' ');
  r[0] = status;
  r.replace(1, name.size(), name);
  return r;
}

TEST(Config, TheDemoWritesEveryFileInItsLayout) {
  test::ScratchDir dir;
  test::Session s;
  valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
  const std::string c1 = dir.read("CONFIG1.DAT"), c2 = dir.read("CONFIG2.DAT"), c3 = dir.read("CONFIG3.DAT");
  ASSERT_EQ(c1.size(), 145u);
  EXPECT_EQ(c1.substr(0, 1), "Y");
  EXPECT_EQ(c1.substr(1, 35), rt::fit("CRESTVIEW COATINGS, INC.", 35));
  EXPECT_EQ(c1.substr(126, 2), "OH");
  // Two records of 620 bytes, which is why the offsets further down start from 620.
  ASSERT_EQ(c2.size(), 1240u);
  EXPECT_EQ(c2.substr(0, 6), "25    ");
  EXPECT_EQ(c2.substr(6, 1), "Y");
  EXPECT_EQ(c2.substr(7, 30), rt::fit("TOLUENE", 30));
  EXPECT_EQ(c2.substr(157, 4), "GOOD");
  EXPECT_EQ(c2.substr(161, 1), "3");
  EXPECT_EQ(c2.substr(162, 6), "MATRIX");
  // The codes are stored as three decimal digits each, so these twelve characters are 27, 64, 27
  // and 80.
  EXPECT_EQ(c2.substr(620, 12), "027064027080");
  EXPECT_EQ(c2.substr(620 + 192, 6), "027014");
  EXPECT_EQ(c2.substr(620 + 224, 3), "020");
  ASSERT_EQ(c3.size(), 25u * 79);
  for (int n = 0; n < 25; ++n) EXPECT_EQ(c3.substr(n * 79, 79), slot('&'));
}

TEST(Config, RunningAgainKeepsEveryTraineeAndRemovesOnlyEmptySlotsAtTheEnd) {
  test::ScratchDir dir;
  dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + slot('!', "BOB") + slot('&') + slot('&'));
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  c.slots = 2;
  auto r = valdor::config::writeConfiguration(s.runtime(), c);
  // Two slots are asked for, but BOB sits in the third, so three remain. The empty slot between
  // ANN and BOB stays too, since removing it would move BOB to another slot number.
  EXPECT_EQ(r.after, 3);
  EXPECT_TRUE(r.keptUsedSlots);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&') + slot('!', "BOB"));
  // The count on file is the number of slots kept, not the number asked for.
  EXPECT_EQ(dir.read("CONFIG2.DAT").substr(0, 6), "3     ");

  c.slots = 5;
  r = valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(r.after, 5);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&') + slot('!', "BOB") + slot('&') + slot('&'));
}

TEST(Config, APartialRecordAtTheEndBecomesAnEmptySlot) {
  test::ScratchDir dir;
  // One whole record and 3 bytes of a second, 82 bytes in all.
  dir.write("CONFIG3.DAT", slot('!', "ANN") + "&  ");
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  c.slots = 2;
  valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&'));
}

TEST(Config, ReadsBackWhatItWrote) {
  test::ScratchDir dir;
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  // The printer and the slot count differ from the demo's MATRIX and 25, so a reader that fell
  // back on the demo's values would not pass.
  c.printerType = "HLASER";
  c.printerCodes = valdor::config::defaultPrinterCodes("HLASER");
  c.slots = 7;
  valdor::config::writeConfiguration(s.runtime(), c);
  const Configuration back = valdor::config::readConfiguration(s.runtime());
  EXPECT_EQ(back.companyName, c.companyName);
  EXPECT_EQ(back.chemicals, c.chemicals);
  EXPECT_EQ(back.printerType, "HLASER");
  EXPECT_EQ(back.printerCodes, c.printerCodes);
  EXPECT_EQ(back.slots, 7);
}

}  // namespace
