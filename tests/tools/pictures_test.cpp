// The title pictures: the video memory layout of the encoder, and the
// twelve screen image files the build writes into the stage directory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "canvas.h"
#include "case_names.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture file is a 7-byte header and 16384 bytes of video memory. The 64000 pixels at four to a
// byte fill only 16000 of these; the other 384 lie in two gaps, one after each bank of rows.
constexpr int kHeader = 7;
constexpr int kImage = 16384;
constexpr int kPixels = 320 * 200;

const char* const kPictureFiles[] = {
    "INTRO.GRF", "LES1.GRF", "LES2.GRF", "LES3.GRF", "LES4.GRF",  "LES5.GRF",
    "LES6.GRF",  "LES7.GRF", "LES8.GRF", "LES9.GRF", "LES10.GRF", "SCORE.GRF"};

Bytes readFile(const std::string& name) {
  std::ifstream in(std::string(VALDOR_PICTURE_DIR) + "/" + name,
                   std::ios::binary);
  // A file that cannot be opened gives no bytes, so the tests check the size before they index
  // into the result.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Colour of pixel (x, y) read back from a screen image file.
int pixelOf(const Bytes& file, int x, int y) {
  // Even rows lie in the first bank and odd rows from 0x2000, 80 bytes to a row. Pixel (6, 2) is
  // at 0 + 1 * 80 + 1 = 81.
  int offset = (y % 2 ? 0x2000 : 0) + (y / 2) * 80 + x / 4;
  // The leftmost pixel of a byte has the top two bits. For x = 6 the shift is 6 - 2 * 2 = 2, so a
  // byte 0x08 gives colour 2.
  return (file[kHeader + offset] >> (6 - 2 * (x % 4))) & 3;
}

// One pixel to draw and the single byte of video memory that it must change.
struct PixelCase {
  int x, y, colour;
  int byteOffset;  // into the video memory, after the header
  std::uint8_t byte;
};

void PrintTo(const PixelCase& p, std::ostream* os) {
  *os << "pixel (" << p.x << "," << p.y << ") colour " << p.colour;
}

class EncoderLayout : public testing::TestWithParam<PixelCase> {};

TEST_P(EncoderLayout, OnePixelLandsInItsByteAndBits) {
  const PixelCase& p = GetParam();
  pictures::Canvas canvas;
  canvas.pixel(p.x, p.y, p.colour);
  Bytes image = canvas.grfImage();
  ASSERT_EQ(image.size(), std::size_t(kHeader + kImage));
  // Going through the whole image also catches a pixel that is written a second time somewhere
  // else.
  for (int i = 0; i < kImage; ++i) {
    std::uint8_t want = i == p.byteOffset ? p.byte : 0;
    ASSERT_EQ(image[kHeader + i], want) << "byte " << i;
  }
}

// The cases take the ends of a byte, a row and a bank. The last, (319, 199), is at 8192 + 99 * 80
// + 79 = 16191, the last byte that holds pixels.
INSTANTIATE_TEST_SUITE_P(
    Corners, EncoderLayout,
    testing::Values(PixelCase{0, 0, 3, 0, 0xC0}, PixelCase{1, 0, 2, 0, 0x20},
                    PixelCase{3, 0, 1, 0, 0x01}, PixelCase{4, 0, 3, 1, 0xC0},
                    PixelCase{319, 0, 3, 79, 0x03},
                    PixelCase{0, 1, 3, 0x2000, 0xC0},
                    PixelCase{6, 2, 2, 81, 0x08},
                    PixelCase{2, 199, 1, 0x2000 + 99 * 80, 0x04},
                    PixelCase{319, 199, 2, 0x2000 + 99 * 80 + 79, 0x02}),
    test::namedBy([](const PixelCase& c) {
      return "x" + std::to_string(c.x) + " y" + std::to_string(c.y) + " colour" + std::to_string(c.colour);
    }));

// Without a bounds check, (320, 0) would land at offset 80, the start of row 2, and (0, 200) at
// offset 8000, in the gap after the first bank.
TEST(Encoder, PixelsOutsideTheScreenAreIgnored) {
  pictures::Canvas canvas;
  for (auto [x, y] : {std::array{-1, 0}, {320, 0}, {0, -1}, {0, 200}})
    canvas.pixel(x, y, 3);
  Bytes image = canvas.grfImage();
  for (int i = kHeader; i < kHeader + kImage; ++i) ASSERT_EQ(image[i], 0);
}

class PictureFile : public testing::TestWithParam<const char*> {};

TEST_P(PictureFile, HasTheImageHeaderAndAFullScreen) {
  Bytes file = readFile(GetParam());
  ASSERT_EQ(file.size(), std::size_t(16391));
  const std::uint8_t header[kHeader] = {0xFD, 0x00, 0xB8, 0x00,
                                        0x00, 0x00, 0x40};
  for (int i = 0; i < kHeader; ++i) EXPECT_EQ(file[i], header[i]) << i;
  // The last two header bytes are the image length, low byte first: 0x00 and 0x40 make 0x4000 =
  // 16384.
  EXPECT_EQ(file[5] | file[6] << 8, kImage);
}

// A bank has 100 rows of 80 bytes, so 8000 of its 8192 bytes are used and the last 192 must be
// zero.
TEST_P(PictureFile, LeavesTheGapsAfterEachBankEmpty) {
  Bytes file = readFile(GetParam());
  ASSERT_EQ(file.size(), std::size_t(kHeader + kImage));
  for (int bank : {0, 0x2000})
    for (int i = bank + 8000; i < bank + 0x2000; ++i)
      ASSERT_EQ(file[kHeader + i], 0) << "byte " << i;
}

// The shares are compared in whole numbers: 3 per cent of 64000 is 1920 pixels, and colour 0 may
// take up to 85 per cent, 54400.
TEST_P(PictureFile, UsesAtLeastThreeColoursInRealShares) {
  Bytes file = readFile(GetParam());
  ASSERT_EQ(file.size(), std::size_t(kHeader + kImage));
  std::array<int, 4> counts{};
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) ++counts[pixelOf(file, x, y)];
  int used = 0;
  for (int c : counts)
    if (c * 100 >= kPixels * 3) ++used;  // at least 3 per cent
  EXPECT_GE(used, 3) << counts[0] << " " << counts[1] << " " << counts[2] << " "
                     << counts[3];
  // Not mostly background.
  EXPECT_LE(counts[0] * 100, kPixels * 85) << counts[0];
}

INSTANTIATE_TEST_SUITE_P(All, PictureFile, testing::ValuesIn(kPictureFiles),
    test::namedBy([](const char* file) {
                           // Test names may not contain a dot, so the extension is cut off:
                           // "LES10.GRF" becomes "LES10".
                           const std::string name = file;
                           return name.substr(0, name.find('.'));
                         }));

// Each pair is compared once, since j starts after i. Two unreadable files would both be empty and
// so fail as equal.
TEST(PictureFiles, NoTwoAreTheSame) {
  std::vector<Bytes> files;
  for (const char* name : kPictureFiles) files.push_back(readFile(name));
  for (std::size_t i = 0; i < files.size(); ++i)
    for (std::size_t j = i + 1; j < files.size(); ++j)
      EXPECT_NE(files[i], files[j])
          << kPictureFiles[i] << " and " << kPictureFiles[j];
}

}  // namespace
