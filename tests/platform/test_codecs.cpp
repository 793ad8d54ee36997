// Picture codecs: round trips through our encoders, hand-made files of every stored layout, and
// damaged files that must be refused without a crash.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t
// clang-format on

#include "fuzz/regressions/reproducers.h"
#include "platform/image.h"
#include "tools/writers/images.h"

namespace plat {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks decode_image against pictures whose pixels are known in advance. Small builders assemble
// BMP, PNG, GIF, icon and JPEG bytes, or the encoders from the tools produce them, and same_pixels
// compares what comes back, exactly or within a tolerance. The same builders supply the samples
// that later tests cut short, patch field by field or damage at random, where the decoder has to
// return nothing or a consistent picture. Pixels are 0xAARRGGBB, stored row by row from the top.
constexpr uint32_t kClear = 0x00000000;

// Components must lie in 0 to 255, as a larger one spills into the channel above it. The result is
// opaque: rgb(1, 2, 3) is 0xFF010203.
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000 | r << 16 | g << 8 | b; }

// The pixel count is not checked against the size here. Several tests pass an empty list and
// append the pixels in row order afterwards, and they must do so before comparing.
ImageData make_image(int width, int height, std::vector<uint32_t> pixels, bool has_alpha = false) {
  ImageData image;
  image.width = width;
  image.height = height;
  image.pixels = std::move(pixels);
  image.has_alpha = has_alpha;
  return image;
}

// A smooth picture with a different colour in every pixel.
ImageData gradient(int width, int height) {
  ImageData image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Dividing by the full side keeps each ramp below 255: at width 7 the last column has red 6
      // * 255 / 7 = 218. Red differs between columns as long as the width is at most 255, and
      // green between rows likewise.
      image.pixels.push_back(
          rgb(x * 255 / width, y * 255 / height, (x + y) * 127 / (width + height)));
    }
  }
  return image;
}

::testing::AssertionResult same_pixels(const ImageData& expected, const ImageData& actual,
                                       int tolerance = 0) {
  // The size and the pixel count of the decoded picture are settled before the loops, which index
  // it by the expected width and height. The expected picture itself must already be complete.
  if (expected.width != actual.width || expected.height != actual.height ||
      actual.pixels.size() != static_cast<size_t>(actual.width) * actual.height) {
    return ::testing::AssertionFailure()
           << "size " << actual.width << "x" << actual.height << " (" << actual.pixels.size()
           << " pixels), expected " << expected.width << "x" << expected.height;
  }
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const uint32_t want = expected.at(x, y);
      const uint32_t got = actual.at(x, y);
      // Alpha is compared too, at shift 24, and the tolerance applies to each channel separately.
      // A clear pixel must therefore match in its hidden colour: 0x00FF0000 and 0x00000000 differ
      // at tolerance 0.
      for (int shift = 0; shift < 32; shift += 8) {
        const int diff = std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                  static_cast<int>((got >> shift) & 0xFF));
        if (diff > tolerance) {
          return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << std::hex
                                               << got << ", expected " << want;
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Little-endian file building.
struct Writer {
  Bytes bytes;
  // Keeps the low byte and drops the rest, which lets callers pass a shifted value without masking
  // it. Returning the writer allows fields to be chained in file order.
  Writer& u8(uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  // The low byte goes first: u16(0x1234) appends 0x34, then 0x12.
  Writer& u16(uint32_t v) { return u8(v).u8(v >> 8); }
  Writer& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Writer& raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};

// ---- BMP ----

struct BmpLayout {
  // 12 selects the short core header with 16-bit sides, 40 the plain info header; a longer one
  // holds the masks within itself.
  uint32_t header_size = 40;
  int width = 0;
  int height = 0;  // negative: top row first
  int bpp = 8;
  // 0 is plain rows, 1 is RLE8, 2 is RLE4 and 3 means that the masks describe the channels.
  uint32_t compression = 0;
  std::vector<uint32_t> palette = {};  // 0xRRGGBB
  std::vector<uint32_t> masks = {};    // red, green, blue[, alpha]
  // Copied into the file as given, so a case must supply its own row padding to four bytes, or its
  // own run codes.
  Bytes bits = {};
};

// Lays the file out as a 14-byte file header, the info header, masks, palette and pixel data.
// Nothing is validated, so a case can describe layouts that the encoder does not write.
Bytes make_bmp(const BmpLayout& layout) {
  Writer header;
  header.u32(layout.header_size);
  if (layout.header_size == 12) {
    header.u16(layout.width).u16(layout.height).u16(1).u16(layout.bpp);
  } else {
    // A negative height passes through the unsigned parameter as its two's complement, so -2 is
    // stored as 0xFFFFFFFE, the mark of a top-down picture.
    header.u32(layout.width).u32(layout.height).u16(1).u16(layout.bpp).u32(layout.compression);
    header.u32(static_cast<uint32_t>(layout.bits.size())).u32(2835).u32(2835);
    header.u32(static_cast<uint32_t>(layout.palette.size())).u32(0);
    // In a header longer than 40 bytes the masks are fields starting at offset 40, so they go in
    // before the padding below. With a 40-byte header they follow it as a separate block, hence
    // the second test after the resize.
    if (layout.header_size > 40) {
      for (uint32_t mask : layout.masks) header.u32(mask);
    }
    // Fills the remaining fields with zeros up to the declared size. A 40-byte header is already
    // complete here; a 124-byte one with four masks has 56 bytes and gains 68.
    header.bytes.resize(layout.header_size, 0);
    if (layout.header_size == 40) {
      for (uint32_t mask : layout.masks) header.u32(mask);
    }
  }
  for (uint32_t colour : layout.palette) {
    // Palette entries are stored blue, green, red, so 0xFF0000 becomes 00 00 FF. The info headers
    // add a fourth, unused byte, which the core header's three-byte entries lack.
    header.u8(colour).u8(colour >> 8).u8(colour >> 16);
    if (layout.header_size != 12) header.u8(0);
  }
  Writer file;
  // By now the header bytes include masks and palette. With a 40-byte header and four colours the
  // pixels start at 14 + 40 + 16 = 70.
  const uint32_t bits_offset = static_cast<uint32_t>(14 + header.bytes.size());
  file.u8('B').u8('M').u32(bits_offset + static_cast<uint32_t>(layout.bits.size())).u32(0);
  file.u32(bits_offset).raw(header.bytes).raw(layout.bits);
  return file.bytes;
}

struct BmpCase {
  std::string name;
  BmpLayout layout;
  ImageData expected;
};

// The case's name, not its bytes, in the test's listing.
void PrintTo(const BmpCase& c, std::ostream* os) { *os << c.name; }

class BmpLayouts : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpLayouts, DecodesToTheExpectedPixels) {
  const BmpCase& c = GetParam();
  const auto image = decode_image(make_bmp(c.layout));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(c.expected, *image));
  // same_pixels looks at the pixels alone, so the flag needs its own check.
  EXPECT_EQ(image->has_alpha, c.expected.has_alpha);
}

// The order matters: index bytes 0 to 3 in the cases are expected as kDark, kRed, kGreen and
// kBlue. kDark has three different components, so a mix-up of channels shows.
const std::vector<uint32_t> kFourColours = {0x112233, 0xFF0000, 0x00FF00, 0x0000FF};
const uint32_t kDark = rgb(0x11, 0x22, 0x33), kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0),
               kBlue = rgb(0, 0, 255), kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255);

// The first stored row is the bottom one unless the height is negative: indices 3 2 1, padding, 0
// 1 2 put dark, red, green on top. In the 565 case the word 0x8000 holds red 16 of 31, which must
// widen to 132, not 128. In Rle4 the pair 3, 0x12 alternates the two nibbles into 1 2 1, and the
// literal run then adds 3 2 to fill the five columns. Case names become test names, so they must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bmp, BmpLayouts,
    ::testing::Values(
        BmpCase{
            "Palette8BottomUp",
            {.width = 3, .height = 2, .palette = kFourColours, .bits = {3, 2, 1, 0, 0, 1, 2, 0}},
            make_image(3, 2, {kDark, kRed, kGreen, kBlue, kGreen, kRed})},
        BmpCase{
            "Palette8TopDown",
            {.width = 3, .height = -2, .palette = kFourColours, .bits = {3, 2, 1, 0, 0, 1, 2, 0}},
            make_image(3, 2, {kBlue, kGreen, kRed, kDark, kRed, kGreen})},
        BmpCase{"Palette1AcrossBytes",
                {.width = 10,
                 .height = 1,
                 .bpp = 1,
                 .palette = {0x000000, 0xFFFFFF},
                 .bits = {0b10110000, 0b01000000, 0, 0}},
                make_image(10, 1,
                           {kWhite, kBlack, kWhite, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack,
                            kWhite})},
        BmpCase{"Palette4",
                {.width = 3,
                 .height = 1,
                 .bpp = 4,
                 .palette = kFourColours,
                 .bits = {0x12, 0x30, 0, 0}},
                make_image(3, 1, {kRed, kGreen, kBlue})},
        BmpCase{"Os2CoreHeader",
                {.header_size = 12,
                 .width = 2,
                 .height = 1,
                 .palette = kFourColours,
                 .bits = {1, 0, 0, 0}},
                make_image(2, 1, {kRed, kDark})},
        BmpCase{"Rgb555",
                {.width = 2, .height = 1, .bpp = 16, .bits = {0x00, 0x7C, 0xE0, 0x03}},
                make_image(2, 1, {kRed, kGreen})},
        BmpCase{"Bitfields565",
                {.width = 3,
                 .height = 1,
                 .bpp = 16,
                 .compression = 3,
                 .masks = {0xF800, 0x07E0, 0x001F},
                 .bits = {0x00, 0x80, 0xE0, 0x07, 0x1F, 0x00, 0, 0}},
                make_image(3, 1, {rgb(132, 0, 0), kGreen, kBlue})},
        BmpCase{"Rgb24WithPadding",
                {.width = 1, .height = 2, .bpp = 24, .bits = {1, 2, 3, 0, 4, 5, 6, 0}},
                make_image(1, 2, {rgb(6, 5, 4), rgb(3, 2, 1)})},
        BmpCase{"Rgb32IgnoresFourthByte",
                {.width = 1, .height = 1, .bpp = 32, .bits = {0x10, 0x20, 0x30, 0x77}},
                make_image(1, 1, {rgb(0x30, 0x20, 0x10)})},
        BmpCase{"Bitfields32OtherOrder",
                {.width = 1,
                 .height = 1,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0xFF000000, 0x00FF0000, 0x0000FF00},
                 .bits = {0x99, 0x03, 0x02, 0x01}},
                make_image(1, 1, {rgb(1, 2, 3)})},
        BmpCase{"V5AlphaKept",
                {.header_size = 124,
                 .width = 2,
                 .height = 1,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                 .bits = {10, 20, 30, 0x80, 1, 2, 3, 0xFF}},
                make_image(2, 1, {0x801E140A, 0xFF030201}, true)},
        BmpCase{"V5AlphaAllZeroIsOpaque",
                {.header_size = 124,
                 .width = 2,
                 .height = 1,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                 .bits = {10, 20, 30, 0, 1, 2, 3, 0}},
                make_image(2, 1, {0xFF1E140A, 0xFF030201})},
        // Bottom row: a run of two, then a literal run of three cut at the right edge, end of
        // line. Then a move of two right and one up skips the middle row; a run of two; the end.
        // Skipped pixels are black, not palette entry 0.
        BmpCase{"Rle8",
                {.width = 4,
                 .height = 3,
                 .compression = 1,
                 .palette = {0x000010, 0xFF0000, 0x00FF00, 0x0000FF},
                 .bits = {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1}},
                make_image(4, 3,
                           {kBlack, kBlack, kBlue, kBlue,    //
                            kBlack, kBlack, kBlack, kBlack,  //
                            kRed, kRed, kGreen, kBlue})},
        BmpCase{"Rle4",
                {.width = 5,
                 .height = 1,
                 .bpp = 4,
                 .compression = 2,
                 .palette = kFourColours,
                 .bits = {3, 0x12, 0, 3, 0x32, 0x10, 0, 1}},
                make_image(5, 1, {kRed, kGreen, kRed, kBlue, kGreen})}),
    [](const auto& info) { return info.param.name; });

TEST(Bmp, RoundTrip24Bit) {
  const ImageData original = gradient(7, 5);  // 21 bytes a row: padding in every row
  const auto image = decode_image(encode_bmp(original));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(original, *image));
  EXPECT_FALSE(image->has_alpha);
  // BMP bytes supply neither of these two fields, so they must stay at their empty values.
  EXPECT_TRUE(image->source.empty());
  EXPECT_EQ(image->hot_x, 0);
}

// ---- PNG ----

uint8_t paeth(int a, int b, int c) {
  // Picks the neighbour closest to a + b - c. For left 10, above 20 and upper left 15 the estimate
  // is 15, so c wins. Ties go to a, then b; another order would disagree with the PNG filter and
  // spoil the decoded rows.
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// PNG stores numbers with the high byte first, so the little-endian Writer cannot be used here.
void put_be32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data, which is why those
// two are joined first. The type must have four characters, since four are read from it.
void put_chunk(Bytes& out, const char* type, const Bytes& data) {
  put_be32(out, static_cast<uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put_be32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG from unfiltered rows, each row stored with the filter given for it (cycling).
Bytes make_png(int width, int height, int depth, int colour_type, const std::vector<Bytes>& rows,
               const std::vector<std::pair<std::string, Bytes>>& extra_chunks,
               const std::vector<int>& filters = {0}) {
  // Colour type 2 is RGB, 4 grey with alpha and 6 RGBA; grey (0) and palette (3) have one channel.
  const int channels = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
  // Filters work on whole bytes, so a depth below 8 still looks one byte back: one 2-bit channel
  // gives 2 / 8 = 0, raised to 1.
  const size_t pixel_bytes = std::max(1, channels * depth / 8);
  Bytes raw;
  // The row above the first one counts as zeros. At least one row is needed, since its length is
  // taken from rows[0].
  Bytes up(rows[0].size(), 0);
  for (size_t y = 0; y < rows.size(); ++y) {
    const int filter = filters[y % filters.size()];
    const Bytes& row = rows[y];
    raw.push_back(static_cast<uint8_t>(filter));
    for (size_t i = 0; i < row.size(); ++i) {
      // Neighbours are taken from the unfiltered rows, the values a decoder has rebuilt by the
      // time it needs them. Those beyond the left edge count as 0.
      const int left = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
      const int up_left = i >= pixel_bytes ? up[i - pixel_bytes] : 0;
      const int predictor = filter == 1   ? left
                            : filter == 2 ? up[i]
                            : filter == 3 ? (left + up[i]) / 2
                            : filter == 4 ? paeth(left, up[i], up_left)
                                          : 0;
      // The difference wraps modulo 256: 5 with predictor 10 is stored as 251, and adding 10 back
      // gives 5 again.
      raw.push_back(static_cast<uint8_t>(row[i] - predictor));
    }
    up = row;
  }
  // compressBound gives the room for the worst case; compress then replaces packed_size with the
  // real length, and the buffer is cut to it.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packed_size);
  compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packed_size);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  put_be32(header, width);
  put_be32(header, height);
  // The three zeros are the compression method, the filter method and no interlacing.
  header.insert(header.end(),
                {static_cast<uint8_t>(depth), static_cast<uint8_t>(colour_type), 0, 0, 0});
  put_chunk(out, "IHDR", header);
  // These go in before the image data because PLTE and tRNS must precede IDAT. Among themselves
  // they keep the caller's order, so PLTE has to be listed before tRNS.
  for (const auto& [type, data] : extra_chunks) put_chunk(out, type.c_str(), data);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", {});
  return out;
}

TEST(Png, RoundTripKeepsAlphaOnlyWhenPresent) {
  for (bool with_alpha : {false, true}) {
    SCOPED_TRACE(with_alpha ? "RGBA" : "RGB");
    ImageData original = gradient(9, 6);
    if (with_alpha) {
      original.pixels[0] = kClear;
      // Alpha 0x40 with the colour kept: PNG holds colour and alpha independently, so the round
      // trip must return both exactly.
      original.pixels[10] = (original.pixels[10] & 0x00FFFFFF) | 0x40000000;
      original.has_alpha = true;
    }
    const auto image = decode_image(encode_png(original));
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(same_pixels(original, *image));
    EXPECT_EQ(image->has_alpha, with_alpha);
  }
}

TEST(Png, UndoesEveryFilter) {
  // Two RGB rows per filter, so that every filter meets both a zero and a real row above it.
  std::vector<Bytes> rows;
  ImageData expected = make_image(5, 10, {});
  for (int y = 0; y < 10; ++y) {
    Bytes row;
    for (int x = 0; x < 5; ++x) {
      // The red value runs past 255 and is cut to a byte: at x = 4, y = 9 it is 473 - 256 = 217.
      // Such jumps make the filter differences wrap.
      const uint8_t r = static_cast<uint8_t>(x * 53 + y * 29), g = static_cast<uint8_t>(x * y * 7),
                    b = static_cast<uint8_t>(250 - x * 31 - y);
      row.insert(row.end(), {r, g, b});
      expected.pixels.push_back(rgb(r, g, b));
    }
    rows.push_back(row);
  }
  // There is one filter entry per row, so the list is used once through, in pairs.
  const auto image = decode_image(make_png(5, 10, 8, 2, rows, {}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(expected, *image));
}

TEST(Png, PaletteGreyAndTransparencyChunks) {
  {
    SCOPED_TRACE("8-bit palette with tRNS");
    // tRNS covers just the first two palette entries; the third has no alpha given and must come
    // out opaque. Entry 0 keeps its red under alpha 0, and 128 becomes 0x80.
    const auto image =
        decode_image(make_png(3, 1, 8, 3, {{0, 1, 2}},
                              {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {0, 128}}}));
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(same_pixels(make_image(3, 1, {0x00FF0000, 0x8000FF00, kBlue}), *image));
    EXPECT_TRUE(image->has_alpha);
  }
  {
    SCOPED_TRACE("2-bit palette");
    // The pixels are packed from the high bits down: 00 01 10 11 are indices 0 to 3, and the fifth
    // pixel, index 1, opens the second byte. The six bits after it are padding.
    const auto image =
        decode_image(make_png(5, 1, 2, 3, {{0b00011011, 0b01000000}},
                              {{"PLTE", {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}}}));
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(same_pixels(make_image(5, 1, {kBlack, kRed, kGreen, kBlue, kRed}), *image));
  }
  {
    SCOPED_TRACE("8-bit grey with a colour key");
    // For grey pictures tRNS is a single 16-bit value, here 77. Pixels equal to it turn clear but
    // keep their grey, 0x4D; the others stay opaque.
    const auto image = decode_image(make_png(3, 1, 8, 0, {{0, 77, 255}}, {{"tRNS", {0, 77}}}));
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(same_pixels(make_image(3, 1, {kBlack, 0x004D4D4D, kWhite}), *image));
  }
}

// ---- GIF ----

TEST(Gif, RoundTripWithTransparentPixel) {
  ImageData original = make_image(5, 4, {});
  for (int i = 0; i < 20; ++i)
    original.pixels.push_back(i % 3 == 0 ? kRed : i % 3 == 1 ? kBlue : kDark);
  // GIF has no partial transparency. The exact comparison also asks that a transparent pixel come
  // back as 0, with no colour left from the palette.
  original.pixels[7] = kClear;
  const auto image = decode_image(encode_gif(original));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(original, *image));
  EXPECT_TRUE(image->has_alpha);
}

TEST(Gif, RoundTripLongStreamWithTableResets) {
  // Noise over 200 colours fills the LZW table many times over.
  ImageData original = make_image(300, 200, {});
  // A fixed seed makes the noise the same in each run. 200 colours fit a 256-entry palette, so the
  // comparison can be exact.
  std::mt19937 random(7);
  for (int i = 0; i < 300 * 200; ++i) {
    const uint32_t c = random() % 200;
    original.pixels.push_back(rgb(c, 255 - c, c / 2));
  }
  const auto image = decode_image(encode_gif(original));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(original, *image));
  EXPECT_FALSE(image->has_alpha);
}

TEST(Gif, ManyColoursAreQuantisedClosely) {
  const ImageData original = gradient(64, 64);  // about 4000 colours
  const auto image = decode_image(encode_gif(original));
  ASSERT_TRUE(image.has_value());
  // A palette holds at most 256 colours, so the encoder must approximate; each channel may be off
  // by 16.
  EXPECT_TRUE(same_pixels(original, *image, 16));
}

// A GIF image stream that only ever uses literal codes: a clear code before each index keeps the
// code size fixed, which is enough to place known indices.
Bytes literal_lzw(const Bytes& indices, int min_code_size) {
  // With a minimum size of 4 the clear code is 16, the end code 17, and codes are 5 bits wide.
  const int clear = 1 << min_code_size, size = min_code_size + 1;
  Bytes packed;
  uint32_t buffer = 0;
  int count = 0;
  auto put = [&](int code) {
    // Codes fill bytes from the low bit up. With 5-bit codes, clear (16) followed by index 3 gives
    // 16 | 3 << 5 = 0x70 as the first byte, and two bits wait in the buffer.
    buffer |= static_cast<uint32_t>(code) << count;
    for (count += size; count >= 8; count -= 8, buffer >>= 8) packed.push_back(buffer & 0xFF);
  };
  for (uint8_t index : indices) {
    // The first code after a clear adds no table entry, so the table stays empty and the width
    // does not grow, at the cost of two codes for one pixel.
    put(clear);
    put(index);
  }
  put(clear + 1);
  // Up to seven bits can remain after the end code; without this flush the end code could be cut
  // off.
  if (count > 0) packed.push_back(buffer & 0xFF);
  Bytes out = {static_cast<uint8_t>(min_code_size)};
  // GIF data travels in blocks of at most 255 bytes, each led by its length. The zero length added
  // after the loop ends the chain.
  for (size_t i = 0; i < packed.size(); i += 255) {
    const size_t n = std::min<size_t>(255, packed.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), packed.begin() + i, packed.begin() + i + n);
  }
  out.push_back(0);
  return out;
}

TEST(Gif, InterlacedFrameWithLocalPaletteOnItsScreen) {
  // A 2x9 interlaced frame at (1, 1) on a 3x10 screen; each frame row is painted with the index
  // of its own row number, and index 0 is transparent.
  constexpr int kRows = 9;
  Bytes indices;
  // The interlaced storage order: every eighth row from 0, then from 4, every fourth from 2, every
  // second from 1. For nine rows that is 0 8, 4, 2 6, 1 3 5 7.
  for (int row : {0, 8, 4, 2, 6, 1, 3, 5, 7})
    indices.insert(indices.end(), 2, static_cast<uint8_t>(row));
  Writer gif;
  gif.raw({'G', 'I', 'F', '8', '9', 'a'}).u16(3).u16(10).u8(0x80).u8(0).u8(0);
  gif.raw({0, 255, 0, 0, 255, 0});                                   // global: green
  gif.raw({0x21, 0xF9, 4, 1, 0, 0, 0, 0});                           // index 0 transparent
  gif.raw({0x21, 0xFE, 3, 'a', 'b', 'c', 0});                        // a comment
  gif.u8(0x2C).u16(1).u16(1).u16(2).u16(kRows).u8(0x80 | 0x40 | 3);  // local 16, interlaced
  // Index i becomes red i * 10 in the frame's own palette. A decoder that used the global palette
  // instead would not produce these reds.
  for (int i = 0; i < 16; ++i) gif.raw({static_cast<uint8_t>(i * 10), 0, 0});
  gif.raw(literal_lzw(indices, 4)).u8(0x3B);

  // Screen pixels outside the frame stay clear, and so does frame row 0, whose index is
  // transparent. Frame row r lands on screen row r + 1, so row 8 at x = 2 is pixel 29, the last
  // one.
  ImageData expected = make_image(3, 10, std::vector<uint32_t>(30, kClear));
  for (int row = 1; row < kRows; ++row) {
    for (int x = 1; x <= 2; ++x) expected.pixels[(1 + row) * 3 + x] = rgb(row * 10, 0, 0);
  }
  const auto image = decode_image(gif.bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(expected, *image));
  EXPECT_TRUE(image->has_alpha);
}

// ---- ICO and CUR ----

ImageData cursor_picture() {
  // 9x7: a clear border, a half-clear ring and an opaque middle.
  ImageData image = make_image(9, 7, {}, true);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Distance to the nearest side: 0 on the border, 1 on the ring, up to 3 at the centre (4,
      // 3).
      const int edge = std::min({x, y, 8 - x, 6 - y});
      image.pixels.push_back(edge == 0   ? kClear
                             : edge == 1 ? 0x80000000u | (rgb(x * 20, y * 30, 99) & 0xFFFFFF)
                                         : rgb(x * 20, y * 30, 200));
    }
  }
  return image;
}

TEST(Icon, CursorRoundTripKeepsHotSpotAndAlpha) {
  const ImageData original = cursor_picture();
  // The third argument asks for a cursor rather than an icon, and the last two are its hot spot.
  const auto image = decode_image(encode_cursor(original, true, 4, 3));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(original, *image));
  EXPECT_TRUE(image->has_alpha);
  EXPECT_EQ(image->hot_x, 4);
  EXPECT_EQ(image->hot_y, 3);
}

TEST(Icon, IconRoundTripHasNoHotSpot) {
  const ImageData original = gradient(16, 16);
  // A hot spot is passed on purpose. In an icon's directory entry the same two fields mean colour
  // planes and bit depth, so the decoder must not report them as a position.
  const auto image = decode_image(encode_cursor(original, false, 4, 3));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(original, *image));
  EXPECT_FALSE(image->has_alpha);
  EXPECT_EQ(image->hot_x, 0);
  EXPECT_EQ(image->hot_y, 0);
}

// Builds an icon file around ready-made image resources: a 6-byte header, 16 bytes per entry, then
// the resources in the same order as their entries. The offsets depend on that order; with two
// images the first resource starts at 6 + 32 = 38.
Bytes icon_directory(const std::vector<std::pair<int, Bytes>>& images) {
  Writer file;
  file.u16(0).u16(1).u16(static_cast<uint32_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (const auto& [size, resource] : images) {
    // The sides are single bytes, so a size of 256 would be written as 0, which is how the icon
    // format expresses it.
    file.u8(size).u8(size).u8(0).u8(0).u16(1).u16(32);
    file.u32(static_cast<uint32_t>(resource.size())).u32(offset);
    offset += static_cast<uint32_t>(resource.size());
  }
  for (const auto& image : images) file.raw(image.second);
  return file.bytes;
}

TEST(Icon, PaletteIconWithAndMask) {
  // 4x2, 8-bit, two colours; the AND mask clears the bottom-left and top-right pixels.
  Writer dib;
  // The height field says 4 for a picture of two rows, because icon bitmaps count the colour rows
  // and the mask rows together.
  dib.u32(40).u32(4).u32(4).u16(1).u16(8).u32(0).u32(0).u32(0).u32(0).u32(2).u32(0);
  dib.raw({0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0});  // red, blue
  dib.raw({1, 1, 0, 0, 0, 1, 0, 1});                    // bottom row, top row
  dib.raw({0x80, 0, 0, 0, 0x10, 0, 0, 0});              // AND mask, bottom row first
  const auto image = decode_image(icon_directory({{4, dib.bytes}}));
  ASSERT_TRUE(image.has_value());
  // A set mask bit clears its pixel. The mask's bottom row 0x80 hits x = 0 and its top row 0x10
  // hits x = 3, so the top indices 0 1 0 1 come out as red, blue, red, clear.
  EXPECT_TRUE(same_pixels(make_image(4, 2, {kRed, kBlue, kRed, kClear, kClear, kBlue, kRed, kRed}),
                          *image));
  EXPECT_TRUE(image->has_alpha);
}

TEST(Icon, PicksTheLargestImageStoredAsPng) {
  const Bytes small_icon = encode_cursor(gradient(2, 2), false, 0, 0);
  // Drops the 6-byte header and the single 16-byte directory entry, leaving the bare resource for
  // a new directory.
  const Bytes small_resource(small_icon.begin() + 22, small_icon.end());
  const ImageData large = gradient(4, 4);
  // The larger image comes second, so a decoder that simply took the first entry would fail here.
  const auto image = decode_image(icon_directory({{2, small_resource}, {4, encode_png(large)}}));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(same_pixels(large, *image));
}

// ---- JPEG ----

struct JpegKind {
  const char* name;
  bool grey;
  bool progressive;
};

// Encodes in memory with libjpeg, since the tests need greyscale and progressive files as well as
// plain ones. Quality 95 keeps flat areas close to their original colour.
Bytes make_jpeg(const ImageData& image, const JpegKind& kind) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before the compressor is created, because creation can
  // already report an error. The standard handler ends the process on a fatal one.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library allocates and enlarges this buffer itself and updates both variables; the caller
  // owns the memory afterwards.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = image.width;
  info.image_height = image.height;
  info.input_components = kind.grey ? 1 : 3;
  info.in_color_space = kind.grey ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that is set first. Quality and progression
  // change those defaults and must come after them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  Bytes row;
  for (int y = 0; y < image.height; ++y) {
    row.clear();
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.at(x, y);
      if (kind.grey) {
        // One channel is enough for grey: the grey pictures made here have red, green and blue
        // equal, and this takes green.
        row.push_back(static_cast<uint8_t>(p >> 8));
      } else {
        row.insert(row.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                               static_cast<uint8_t>(p)});
      }
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  // Copied after finishing, when the last bytes have been flushed and size is final. Destroying
  // the compressor does not release the buffer, hence the separate free.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// 32x32 in four flat quarters.
ImageData quarters(bool grey) {
  const uint32_t colours[4] = {
      grey ? rgb(40, 40, 40) : rgb(200, 30, 30), grey ? rgb(90, 90, 90) : rgb(30, 200, 30),
      grey ? rgb(160, 160, 160) : rgb(30, 30, 200), grey ? rgb(230, 230, 230) : rgb(220, 220, 60)};
  ImageData image = make_image(32, 32, {});
  for (int y = 0; y < 32; ++y) {
    // The two halves of each coordinate select the colour: x = 20, y = 5 gives 0 * 2 + 1, the top
    // right quarter.
    for (int x = 0; x < 32; ++x) image.pixels.push_back(colours[(y / 16) * 2 + x / 16]);
  }
  return image;
}

void PrintTo(const JpegKind& kind, std::ostream* os) { *os << kind.name; }

class Jpeg : public ::testing::TestWithParam<JpegKind> {};

TEST_P(Jpeg, DecodesCloseToTheOriginal) {
  const ImageData original = quarters(GetParam().grey);
  const auto image = decode_image(make_jpeg(original, GetParam()));
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 32);
  ASSERT_EQ(image->height, 32);
  EXPECT_FALSE(image->has_alpha);
  // Away from the edges between quarters, where the compression blurs.
  for (int y : {4, 11, 20, 27}) {
    for (int x : {4, 11, 20, 27}) {
      // Each sampled pixel is wrapped in a 1x1 picture so that same_pixels can apply its
      // tolerance, here 8 per channel.
      ImageData want = make_image(1, 1, {original.at(x, y)});
      ImageData got = make_image(1, 1, {image->at(x, y)});
      EXPECT_TRUE(same_pixels(want, got, 8)) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Jpeg,
                         ::testing::Values(JpegKind{"Colour", false, false},
                                           JpegKind{"Grey", true, false},
                                           JpegKind{"Progressive", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged files ----

struct Sample {
  std::string name;
  Bytes bytes;
  size_t spare_tail;  // trailing bytes whose loss leaves the picture whole (PNG IEND, GIF end)
};

// One valid file for each kind of decoder path, shared by the tests below. Their bytes are rebuilt
// on each call, so a test may change its copy.
std::vector<Sample> samples() {
  BmpLayout rle;
  rle.width = 4;
  rle.height = 3;
  rle.compression = 1;
  rle.palette = kFourColours;
  rle.bits = {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1};
  BmpLayout palette;
  palette.width = 3;
  palette.height = 2;
  palette.palette = kFourColours;
  palette.bits = {3, 2, 1, 0, 0, 1, 2, 0};
  ImageData clear_corner = gradient(20, 12);
  // Gives the GIF a transparent pixel, so that damage also reaches pictures with alpha.
  clear_corner.pixels[0] = kClear;
  // The spare tails follow the formats: a PNG's IEND chunk is 12 bytes (length, type and CRC, with
  // no data), a GIF's trailer is one byte and a JPEG's end marker is two.
  return {
      {"Bmp24", encode_bmp(gradient(20, 12)), 0},
      {"Bmp8", make_bmp(palette), 1},  // the last row's padding may be left out
      {"Rle8", make_bmp(rle), 0},
      {"Png", encode_png(gradient(20, 12)), 12},
      {"Gif", encode_gif(clear_corner), 1},
      {"Cur", encode_cursor(cursor_picture(), true, 1, 1), 0},
      {"Jpeg", make_jpeg(quarters(false), {"", false, false}), 2},
  };
}

// Guards the truncation test: a sample that did not decode when whole would be refused at any
// length and prove nothing.
TEST(Damaged, SamplesAreSound) {
  for (const Sample& sample : samples()) EXPECT_TRUE(decode_image(sample.bytes)) << sample.name;
}

TEST(Damaged, TruncatedFilesAreRefused) {
  for (const Sample& sample : samples()) {
    const size_t size = sample.bytes.size();
    // The last length is the longest cut that still harms the picture. The 78-byte Bmp8 sample has
    // one spare byte, so it is cut to 76 and loses the last index of its top row. Samples must
    // have at least 17 bytes for the fixed lengths to be valid.
    for (size_t length : {size_t{0}, size_t{1}, size_t{3}, size_t{8}, size_t{17}, size / 3,
                          size / 2, size - sample.spare_tail - 1}) {
      const Bytes cut(sample.bytes.begin(), sample.bytes.begin() + length);
      EXPECT_FALSE(decode_image(cut)) << sample.name << " cut to " << length << " of " << size;
    }
  }
}

// Overwrites four bytes in place, low byte first. The caller must make sure that at + 4 does not
// pass the end.
void patch_le32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Recomputes every chunk CRC, so that a changed PNG reaches the decoder's own checks.
void fix_png_crcs(Bytes& png) {
  // Chunks start after the 8-byte signature.
  size_t pos = 8;
  // 12 bytes are the least a chunk takes: length, type and CRC. Each pass moves on by at least
  // that much, so the walk ends even on damaged data.
  while (pos + 12 <= png.size()) {
    const uint32_t length = static_cast<uint32_t>(png[pos]) << 24 | png[pos + 1] << 16 |
                            png[pos + 2] << 8 | png[pos + 3];
    // A damaged length may reach past the end; stop there, leaving the chunks already passed with
    // correct CRCs. The loop condition keeps this subtraction from wrapping.
    if (length > png.size() - pos - 12) return;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + pos + 4, length + 4));
    for (int i = 0; i < 4; ++i)
      png[pos + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    pos += 12 + length;
  }
}

TEST(Damaged, AbsurdHeadersAndWrongMagicAreRefused) {
  const Bytes bmp = encode_bmp(gradient(4, 4));
  const Bytes png = encode_png(gradient(4, 4));
  const Bytes gif = encode_gif(gradient(4, 4));
  const Bytes cur = encode_cursor(cursor_picture(), true, 0, 0);
  const Bytes jpeg = make_jpeg(quarters(false), {"", false, false});
  std::vector<std::pair<std::string, Bytes>> cases;
  // Takes the bytes by value, so each change starts from an intact file and the cases do not
  // affect one another.
  const auto add = [&](std::string name, Bytes bytes, auto&& change) {
    change(bytes);
    cases.emplace_back(std::move(name), std::move(bytes));
  };
  // BMP fields patched below: pixel offset at 10, header size at 14, width at 18, height at 22,
  // depth at 28 and compression at 30.
  add("BmpWidthHuge", bmp, [](Bytes& b) { patch_le32(b, 18, 100000); });
  // One more than 8192, a width that the budget test below expects to be accepted.
  add("BmpWidthOverLimit", bmp, [](Bytes& b) { patch_le32(b, 18, 8193); });
  add("BmpWidthNegative", bmp, [](Bytes& b) { patch_le32(b, 18, 0xFFFFFFFF); });
  // The most negative 32-bit value has no positive counterpart, so turning it into a row count by
  // negation would overflow.
  add("BmpHeightMostNegative", bmp, [](Bytes& b) { patch_le32(b, 22, 0x80000000); });
  // Each side alone is within bounds; the file simply holds the data of a 4x4 picture.
  add("BmpLargeButNoData", bmp, [](Bytes& b) {
    patch_le32(b, 18, 8192);
    patch_le32(b, 22, 8192);
  });
  add("BmpHeaderSizeHuge", bmp, [](Bytes& b) { patch_le32(b, 14, 0xFFFFFFF0); });
  add("BmpBitsOffsetPastEnd", bmp, [](Bytes& b) { patch_le32(b, 10, 0xFFFFFFF0); });
  add("BmpOddDepth", bmp, [](Bytes& b) { b[28] = 7; });
  add("BmpUnknownCompression", bmp, [](Bytes& b) { patch_le32(b, 30, 9); });
  // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, high byte first, so 0x23
  // 0x28 in the last two is 9000. The CRCs are repaired so that the size itself is what gets
  // refused.
  add("PngHeightOverLimit", png, [](Bytes& b) {
    b[22] = 0x23;  // 9000
    b[23] = 0x28;
    fix_png_crcs(b);
  });
  add("PngLargeButTinyData", png, [](Bytes& b) {
    b[18] = b[22] = 0x20;  // 8192x8192
    b[19] = b[23] = 0;
    fix_png_crcs(b);
  });
  // The CRC is left stale here, since the mismatch is the damage being tested.
  add("PngBadCrc", png, [](Bytes& b) { b[b.size() - 20] ^= 1; });
  add("PngBadDepth", png, [](Bytes& b) {
    b[24] = 3;
    fix_png_crcs(b);
  });
  // Byte 28 is the interlace method. 1 is a legal value in PNG, but this decoder is expected to
  // refuse it.
  add("PngInterlaced", png, [](Bytes& b) {
    b[28] = 1;
    fix_png_crcs(b);
  });
  add("GifScreenHuge", gif, [](Bytes& b) { b[6] = b[7] = b[8] = b[9] = 0xFF; });
  add("GifFrameHuge", gif, [](Bytes& b) {
    // Steps over the 13-byte header and the global palette, whose size field n means 2 << n
    // colours of three bytes. This finds the image descriptor as long as the encoder writes
    // nothing in between; its width and height are at +5 to +8.
    const size_t descriptor = 13 + 3 * (2 << (b[10] & 7));
    b[descriptor + 5] = b[descriptor + 6] = b[descriptor + 7] = b[descriptor + 8] = 0xFF;
  });
  // The byte after the 10-byte descriptor is the minimum code size. 12 would call for 13-bit
  // codes, and GIF codes stop at 12 bits.
  add("GifBadCodeSize", gif, [](Bytes& b) { b[13 + 3 * (2 << (b[10] & 7)) + 10] = 12; });
  // Byte 18 is the image offset in the first directory entry; bytes 4 and 5, changed next, are the
  // number of entries.
  add("IconOffsetPastEnd", cur, [](Bytes& b) { patch_le32(b, 18, 0xFFFFFF00); });
  add("IconCountPastEnd", cur, [](Bytes& b) { b[4] = b[5] = 0xFF; });
  add("IconNoImages", cur, [](Bytes& b) { b[4] = b[5] = 0; });
  // 22 is where the first image begins, after header and one entry, and its width is 4 bytes in.
  // The directory still gives the small size.
  add("IconWidthHuge", cur, [](Bytes& b) { patch_le32(b, 22 + 4, 0x7FFFFFFF); });
  add("JpegSizeHuge", jpeg, [](Bytes& b) {
    // Marker positions vary, so the baseline frame header is searched for. After the two marker
    // bytes come two of length and one of precision, which puts the height at +5 and the width at
    // +7.
    for (size_t i = 2; i + 9 < b.size(); ++i) {
      if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // frame header: height, then width
        b[i + 5] = b[i + 6] = b[i + 7] = b[i + 8] = 0xFF;
        break;
      }
    }
  });
  add("Empty", {}, [](Bytes&) {});
  add("BmpMagicOnly", {'B', 'M'}, [](Bytes&) {});
  add("WrongMagicBmp", bmp, [](Bytes& b) { b[1] = 'N'; });
  // Turns the version "89a" into "88a", which is not a GIF version.
  add("WrongMagicGif", gif, [](Bytes& b) { b[4] = '8'; });
  add("WrongMagicPng", png, [](Bytes& b) { b[1] = 'Q'; });
  add("WrongMagicJpeg", jpeg, [](Bytes& b) { b[1] = 0xD9; });
  add("WrongIconType", cur, [](Bytes& b) { b[2] = 3; });
  add("Text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, [](Bytes&) {});
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(decode_image(bytes)) << name;
}

// Random damage anywhere: whatever comes out must be a well-formed picture (the sanitizer build
// watches for reads outside the data).
TEST(Damaged, RandomDamageNeverYieldsABrokenPicture) {
  // The fixed seed makes a failing round repeatable from the sample name and round number in the
  // message.
  std::mt19937 random(20240601);
  for (const Sample& sample : samples()) {
    const bool png = sample.name == "Png";
    for (int round = 0; round < 400; ++round) {
      Bytes bytes = sample.bytes;
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes; ++i) {
        // Headers hold the fields worth damaging; favour the first bytes.
        const size_t at =
            random() % 2 ? random() % std::min<size_t>(64, bytes.size()) : random() % bytes.size();
        bytes[at] = static_cast<uint8_t>(random());
      }
      // About one round in four also shortens the file, possibly to nothing.
      if (random() % 4 == 0) bytes.resize(random() % bytes.size());
      // Done last, after both the byte changes and the cut. Otherwise nearly every damaged PNG
      // would stop at a CRC mismatch and its deeper checks would go unused.
      if (png) fix_png_crcs(bytes);
      const auto image = decode_image(bytes);
      // Refusal is a good outcome; the checks below concern pictures that were accepted.
      if (!image) continue;
      ASSERT_GT(image->width, 0) << sample.name << " round " << round;
      ASSERT_GT(image->height, 0) << sample.name << " round " << round;
      ASSERT_TRUE(picture_size_ok(image->width, image->height));
      ASSERT_EQ(image->pixels.size(), static_cast<size_t>(image->width) * image->height);
      bool some_clear = false;
      for (uint32_t pixel : image->pixels) some_clear |= (pixel >> 24) != 0xFF;
      // The flag must agree with the pixels in both directions: set when some pixel is not opaque,
      // and unset when they are all opaque.
      ASSERT_EQ(image->has_alpha, some_clear) << sample.name << " round " << round;
    }
  }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

namespace repro = orv::regressions;

// A few bytes of header may claim any size; what a picture may cost is the pixel budget.
TEST(PictureBudget, FewBytesClaimNoMoreThanTheBudget) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool decodes;
  };
  // 2048x2048 is 4,194,304 pixels and still decodes, while 4096x2048 is twice that and must be
  // refused although both its sides are allowed. 8192x1 shows that a long side alone is no reason
  // to refuse.
  const Case cases[] = {
      {"rle bmp 8192x8192", repro::rle_bmp(8192, 8192), false},
      {"gif 8192x8192", repro::tiny_gif(8192, 8192), false},
      {"jpeg 8192x8192", repro::tiny_jpeg(8192, 8192), false},
      {"1-bit png 8192x8192", repro::blank_png(8192, 8192), false},
      {"rle bmp 4096x2048: sides within bounds, pixels over", repro::rle_bmp(4096, 2048), false},
      {"rle bmp 8192x1", repro::rle_bmp(8192, 1), true},
      {"rle bmp 1920x480, the scene strip", repro::rle_bmp(1920, 480), true},
      {"gif 2048x2048, the whole budget", repro::tiny_gif(2048, 2048), true},
      {"jpeg 800x600, a screen", repro::tiny_jpeg(800, 600), true},
      {"png 1920x480", repro::blank_png(1920, 480), true},
  };
  for (const Case& c : cases) {
    const auto image = decode_image(c.bytes);
    EXPECT_EQ(image.has_value(), c.decodes) << c.name;
    if (image) {
      // An accepted picture must have its full pixel count, even when the file holds few bytes.
      EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->width) * image->height);
    }
  }
}

// An icon directory gives sizes up to 256x256: a resource claiming more is no icon image, and is
// not decoded, however often the directory names it.
TEST(Icon, ResourcesLargerThanTheDirectoryAllowsAreRefused) {
  EXPECT_TRUE(decode_image(repro::repeated_icon(1, 256)));
  EXPECT_TRUE(decode_image(repro::repeated_icon(40, 32))) << "one resource named 40 times";
  // 257 is the first size past the limit, next to the 256 accepted above.
  EXPECT_FALSE(decode_image(repro::repeated_icon(1, 257)));
  EXPECT_FALSE(decode_image(repro::repeated_icon(1000, 8192)));
}

// Every scan of a progressive file walks the whole picture: past a bound the file is refused.
TEST(Jpeg, EndlessScansAreRefused) {
  EXPECT_TRUE(decode_image(repro::many_scans_jpeg(16, 16, 10)));
  // The picture is as small as the accepted one, so the number of scans must be what causes the
  // refusal.
  EXPECT_FALSE(decode_image(repro::many_scans_jpeg(16, 16, 3000)));
  // Here the picture's size fits the whole pixel budget, so the size check alone would let these
  // scans through.
  EXPECT_FALSE(decode_image(repro::many_scans_jpeg(2048, 2048, 3000)));
}

}  // namespace
}  // namespace plat
