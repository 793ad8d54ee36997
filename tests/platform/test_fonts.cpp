/*
 * Checks font lookup, measuring and drawing by rendering text into in-memory surfaces and
 * comparing pixel buffers, widths and line metrics with one another, not with stored images. The
 * fixture resets the fonts before and after each test and provides a scratch directory, where
 * tests write renamed, cut or empty font files to register. Because expectations are largely
 * relative, such as bold against regular or 24 pt against 12 pt, they don't depend on which
 * installed face a name resolves to. Where the installed serif file can't be read or patched, the
 * tests built on its renamed copy skip or stop early.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

const fs::path kInstalledSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
// Same length as "DejaVu Serif", so the name table can be patched in place.
constexpr char kRenamedFamily[] = "Orvand Serif";
// Opaque, with a different value in each colour byte. A pixel counts as untouched only if it
// equals this exactly, alpha included.
constexpr uint32_t kBackground = 0xFF102030;
// Has no alpha bits of its own: fully inked pixels are expected as 0xFF000000 | kInk, which is
// 0xFFFFFFFF.
constexpr uint32_t kInk = 0xFFFFFF;

FontRequest request(std::string face, float size_pt = 12.0f, bool bold = false,
                    bool italic = false) {
  FontRequest font;
  font.face = std::move(face);
  font.size_pt = size_pt;
  font.bold = bold;
  font.italic = italic;
  return font;
}

// Clips to the whole surface and returns a copy of the pixels, so two results are equal only if
// their sizes and all their pixels match. Text running past the right edge is cut, and differences
// there go unseen.
std::vector<uint32_t> render(const FontRequest& font, std::string_view text, int w = 160,
                             int h = 40) {
  OwnedSurface canvas(w, h, kBackground);
  draw_text(canvas.view, canvas.view.bounds(), 4, 4, font, text, kInk);
  return canvas.storage;
}

// Each comparison adds 0 or 1, so a faintly blended edge pixel counts as much as a fully inked
// one.
int changed_pixels(const std::vector<uint32_t>& pixels) {
  int changed = 0;
  for (uint32_t p : pixels) changed += p != kBackground;
  return changed;
}

// A file that can't be opened gives an empty vector, because the stream iterator then starts at
// its end. write_renamed_serif() depends on this to notice that the font is absent.
std::vector<char> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is closed by its destructor on return, so the bytes are on file before a caller
// registers the path.
void write_bytes(const fs::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces every occurrence of `from` by the same-length `to`, as an ASCII (Macintosh) and as a
// UTF-16BE (Windows) name-table string. Returns the number of replacements.
int rename_in_place(std::vector<char>& bytes, std::string_view from, std::string_view to) {
  const auto utf16 = [](std::string_view ascii) {
    std::string out;
    // The initializer list appends the zero byte as well; appending a C string would stop at it.
    // "De" becomes 00 44 00 65.
    for (char c : ascii) out += {'\0', c};
    return out;
  };
  int replaced = 0;
  // The two passes can't touch the same place: in the UTF-16 form a zero byte stands between the
  // letters, so the ASCII search doesn't match there.
  for (const auto& [old_name, new_name] :
       {std::pair{std::string(from), std::string(to)}, std::pair{utf16(from), utf16(to)}}) {
    // The search continues behind the text just written, so the loop ends even if `to` contains
    // `from`.
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), old_name.begin(), old_name.end())) != bytes.end();) {
      it = std::copy(new_name.begin(), new_name.end(), it);
      ++replaced;
    }
  }
  return replaced;
}

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_fonts();
    // The process id and the test name keep runs going on at the same time, and the tests within
    // one run, out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("fonts-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Registrations are dropped before the files behind them are deleted.
    reset_fonts();
    // With an error code remove_all() reports a failed cleanup there instead of throwing out of
    // TearDown().
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // DejaVu Serif under another family name and a file name unrelated to it, so that finding it
  // proves the registered file was used and not the installed one.
  std::optional<fs::path> write_renamed_serif() {
    std::vector<char> bytes = read_bytes(kInstalledSerif);
    // No replacement is treated like no file: the copy would still carry its old family name, and
    // finding it would prove nothing.
    if (bytes.empty() || rename_in_place(bytes, "DejaVu Serif", kRenamedFamily) == 0) {
      return std::nullopt;
    }
    const fs::path path = dir_ / "title-face.ttf";
    write_bytes(path, bytes);
    return path;
  }

  fs::path dir_;
};

// The first rendering records what the unknown family falls back to. Registration must change that
// result into the one of the installed serif, whose outlines the copy shares, and reset_fonts()
// must bring the fallback back.
TEST_F(FontsTest, RegisteredFileIsFoundByItsFamilyInAnyCase) {
  const auto file = write_renamed_serif();
  if (!file) GTEST_SKIP() << "needs " << kInstalledSerif;
  const std::string label = "Le Grand Escalier";
  const auto unregistered = render(request(kRenamedFamily), label);

  // The family has already been looked up once at this point, so a fallback remembered from that
  // lookup must not outlive the registration.
  EXPECT_EQ(register_font_file(file->string()), 1);
  const auto registered = render(request(kRenamedFamily), label);
  EXPECT_EQ(registered, render(request("DejaVu Serif"), label));
  EXPECT_NE(registered, unregistered);
  EXPECT_EQ(render(request("oRVAND sERIF"), label), registered);
  EXPECT_EQ(text_width(request(kRenamedFamily), label), text_width(request("DejaVu Serif"), label));

  reset_fonts();
  EXPECT_EQ(render(request(kRenamedFamily), label), unregistered);
}

// The family has just the one regular face, so a style flag that was ignored would give identical
// pixels. Bold must also ink more pixels and may not make the text narrower.
TEST_F(FontsTest, RegisteredRegularFaceIsMadeBoldAndItalicOnRequest) {
  const auto file = write_renamed_serif();
  if (!file) GTEST_SKIP() << "needs " << kInstalledSerif;
  ASSERT_EQ(register_font_file(file->string()), 1);
  const std::string label = "Bibliotheque";
  const auto regular = render(request(kRenamedFamily), label);
  const auto bold = render(request(kRenamedFamily, 12, true), label);
  const auto italic = render(request(kRenamedFamily, 12, false, true), label);
  EXPECT_NE(bold, regular);
  EXPECT_NE(italic, regular);
  EXPECT_GT(changed_pixels(bold), changed_pixels(regular));
  EXPECT_GE(text_width(request(kRenamedFamily, 12, true), label),
            text_width(request(kRenamedFamily), label));
}

TEST_F(FontsTest, MissingOrNonFontFilesRegisterNothing) {
  const fs::path text_file = dir_ / "notes.ttf";
  std::ofstream(text_file) << "not a font at all\n";
  const fs::path empty_file = dir_ / "empty.ttf";
  // The braces make this a temporary that creates the file. With parentheses the line would
  // declare a variable named empty_file.
  std::ofstream{empty_file};
  const fs::path truncated = dir_ / "truncated.ttf";
  std::vector<char> head = read_bytes(kInstalledSerif);
  // The minimum keeps resize() from padding a short or absent font with zeros; without the
  // installed file this case is simply a second empty file.
  head.resize(std::min<size_t>(head.size(), 200));
  write_bytes(truncated, head);

  for (const fs::path& path :
       {dir_ / "missing.ttf", fs::path(), dir_, text_file, empty_file, truncated}) {
    EXPECT_EQ(register_font_file(path.string()), 0) << path;
  }
  // Ordinary lookup must still work after the six refusals.
  EXPECT_GT(changed_pixels(render(request("Arial"), "Encore lisible")), 0);
}

TEST_F(FontsTest, UnknownFacesResolveToAnInstalledFaceThatDraws) {
  for (const char* face : {"Arial", "MS Sans Serif", "Times New Roman", "", "No Such Face 42"}) {
    // The number is read as two bits, 1 for bold and 2 for italic, so 0 to 3 covers plain, bold,
    // italic and both.
    for (int style = 0; style < 4; ++style) {
      SCOPED_TRACE(std::string(face) + " style " + std::to_string(style));
      const FontRequest font = request(face, 12, style & 1, style & 2);
      const TextMetrics metrics = font_metrics(font);
      EXPECT_GT(metrics.ascent, 0);
      EXPECT_GT(metrics.descent, 0);
      EXPECT_GE(metrics.line_height, metrics.ascent + metrics.descent);
      EXPECT_GT(text_width(font, "Hello"), 0);
      EXPECT_GT(changed_pixels(render(font, "Hello")), 0);
    }
  }
}

TEST_F(FontsTest, SizesArePointsAt96Dpi) {
  // 12 pt is 16 pixels to the em and 24 pt is 32; a face's line is a little taller than its em.
  const TextMetrics small = font_metrics(request("Arial", 12));
  const TextMetrics large = font_metrics(request("Arial", 24));
  EXPECT_GE(small.line_height, 16);
  EXPECT_LE(small.line_height, 16 * 3 / 2);
  // Each size is rounded to whole pixels separately, so doubling is exact only to within a few
  // pixels. The width check below allows one pixel for each of its eight letters.
  EXPECT_NEAR(large.line_height, 2 * small.line_height, 2);
  EXPECT_NEAR(text_width(request("Arial", 24), "MMMMMMMM"),
              2 * text_width(request("Arial", 12), "MMMMMMMM"), 8);
  // 8.25 pt rounds to 11 pixels, the same as 8.3 pt.
  EXPECT_EQ(text_width(request("Arial", 8.25f), "Bonjour"),
            text_width(request("Arial", 8.3f), "Bonjour"));
}

TEST_F(FontsTest, WidthGrowsWithTheTextAndBoundsTheInk) {
  const FontRequest font = request("Arial");
  EXPECT_EQ(text_width(font, ""), 0);
  const std::string text = "Le chateau, la nuit";
  // Compares each prefix with the one a character longer, spaces included. The text is ASCII, so
  // substr() can't split a character, and the last round measures the whole text.
  for (size_t n = 1; n < text.size(); ++n) {
    EXPECT_LT(text_width(font, text.substr(0, n)), text_width(font, text.substr(0, n + 1))) << n;
  }

  OwnedSurface canvas(300, 60, kBackground);
  const int x = 20, y_top = 10;
  draw_text(canvas.view, canvas.view.bounds(), x, y_top, font, text, kInk);
  const int width = text_width(font, text);
  const TextMetrics metrics = font_metrics(font);
  // The bounds start inverted. If nothing is drawn, min_x stays above max_x and the assertion
  // after the loops stops the test.
  int min_x = INT_MAX, max_x = INT_MIN, min_y = INT_MAX, max_y = INT_MIN;
  for (int py = 0; py < canvas.view.height; ++py) {
    for (int px = 0; px < canvas.view.width; ++px) {
      if (canvas.view.row(py)[px] == kBackground) continue;
      min_x = std::min(min_x, px), max_x = std::max(max_x, px);
      min_y = std::min(min_y, py), max_y = std::max(max_y, py);
    }
  }
  ASSERT_LE(min_x, max_x);
  // One pixel is allowed on either side for ink that overhangs the measured width; the vertical
  // bounds allow none.
  EXPECT_GE(min_x, x - 1);
  EXPECT_LE(max_x, x + width + 1);
  EXPECT_GE(min_y, y_top);
  EXPECT_LT(max_y, y_top + metrics.line_height);
}

TEST_F(FontsTest, DrawingChangesNoPixelOutsideTheClipOrTheSurface) {
  // A surface whose rows are longer than its width: the spare columns must stay untouched too.
  constexpr int kWidth = 60, kHeight = 30, kStride = 70;
  struct Case {
    Rect clip;
    int x, y_top;
    bool draws;
  };
  // The extreme rows guard the arithmetic. A clip at INT_MIN with size INT_MAX ends at -1, left of
  // and above the surface, so nothing may show. From -100 the same size reaches far past the
  // surface and the text must appear. A text position near INT_MAX and INT_MIN must draw nothing,
  // without wrapping round into view.
  const Case cases[] = {
      {{10, 5, 30, 15}, 0, 0, true},
      {{-20, -20, 50, 40}, -6, -4, true},
      {{40, 20, 1000, 1000}, 30, 10, true},
      {{0, 0, 0, 0}, 0, 0, false},
      {{0, 0, kWidth, kHeight}, INT_MAX - 4, INT_MIN + 4, false},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 2, 2, false},
      {{-100, -100, INT_MAX, INT_MAX}, -30, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clip " << c.clip.x << "," << c.clip.y << " " << c.clip.w
                                      << "x" << c.clip.h << " at " << c.x << "," << c.y_top);
    std::vector<uint32_t> pixels(kStride * kHeight);
    // Gives each pixel a value of its own with a top byte of at most 6, so a stray write of opaque
    // ink can't go unnoticed by matching what was there.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x01000000u * (i % 7) + i;
    const std::vector<uint32_t> before = pixels;
    Surface surface{kWidth, kHeight, kStride, pixels.data()};
    draw_text(surface, c.clip, c.x, c.y_top, request("Arial", 20, true), "Wagon-lit", kInk);

    const Rect visible = c.clip.intersect(surface.bounds());
    int changed_inside = 0, changed_outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      // Runs to the stride, not the width: a change in columns 60 to 69 counts as outside whatever
      // the clip says.
      for (int x = 0; x < kStride; ++x) {
        const size_t i = static_cast<size_t>(y) * kStride + x;
        if (pixels[i] == before[i]) continue;
        (x < kWidth && visible.contains(x, y) ? changed_inside : changed_outside)++;
      }
    }
    EXPECT_EQ(changed_outside, 0);
    EXPECT_EQ(changed_inside > 0, c.draws);
  }
}

TEST_F(FontsTest, InkTakesTheColourAndOpaqueAlpha) {
  OwnedSurface canvas(120, 80, 0x00000000);
  const uint32_t color = 0x7FFF8000;  // the alpha byte is not the text's business
  draw_text(canvas.view, canvas.view.bounds(), 5, 5, request("Arial", 40, true), "HI", color);
  int full = 0, changed = 0;
  for (uint32_t p : canvas.storage) {
    if (p == 0) continue;
    ++changed;
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_GT((p >> 16) & 0xFF, 0u);  // only inked pixels change, not a glyph's whole box
    EXPECT_EQ(p & 0xFF, 0u);          // blue: none in the ink, none in the background
    // The ink's green is about half its red and the background has neither, so blending at any
    // coverage keeps green at or below red.
    EXPECT_LE((p >> 8) & 0xFF, (p >> 16) & 0xFF);
    full += p == 0xFFFF8000;
  }
  EXPECT_GT(changed, full);  // anti-aliased edges
  EXPECT_GT(full, 100);
}

TEST_F(FontsTest, UnderlineIsOneRowUnderTheBaseline) {
  FontRequest font = request("Arial", 14);
  const std::string text = "mum";  // no descender to meet the line
  OwnedSurface plain(100, 40, kBackground), underlined(100, 40, kBackground);
  const int x = 7, y_top = 3;
  draw_text(plain.view, plain.view.bounds(), x, y_top, font, text, kInk);
  font.underline = true;
  draw_text(underlined.view, underlined.view.bounds(), x, y_top, font, text, kInk);

  // The ascent counts rows from the top of the line to the baseline. With y_top 3 and an ascent of
  // 15, for instance, the line would be row 19.
  const int line_y = y_top + font_metrics(font).ascent + 1;
  const int width = text_width(font, text);
  for (int y = 0; y < 40; ++y) {
    for (int px = 0; px < 100; ++px) {
      const bool on_line = y == line_y && px >= x && px < x + width;
      // Off the line the pixels must equal the plain rendering, which also shows that underlining
      // moves no glyph. ASSERT stops at the first mismatch instead of reporting up to 4000.
      const uint32_t expected = on_line ? 0xFF000000 | kInk : plain.view.row(y)[px];
      ASSERT_EQ(underlined.view.row(y)[px], expected) << px << "," << y;
    }
  }
}

TEST_F(FontsTest, FrenchAccentsDrawTheirOwnGlyphs) {
  const FontRequest font = request("Arial", 16);
  const auto missing = render(font, "\xF4\x8F\xBF\xBD");  // U+10FFFD: in no face
  const std::pair<const char*, const char*> cases[] = {
      {"é", "e"}, {"è", "e"}, {"à", "a"}, {"ç", "c"}, {"œ", "o"}, {"’", "'"}, {"É", "E"}};
  for (const auto& [accented, plain] : cases) {
    SCOPED_TRACE(accented);
    const auto drawn = render(font, accented);
    EXPECT_GT(changed_pixels(drawn), 0);
    EXPECT_NE(drawn, render(font, plain));
    EXPECT_NE(drawn, missing);
  }
  EXPECT_NE(render(font, "é"), render(font, "è"));
}

TEST_F(FontsTest, MalformedUtf8CostsOneReplacementPerBadSequence) {
  const FontRequest font = request("Arial");
  const int replacement = text_width(font, "\xEF\xBF\xBD");
  const int b = text_width(font, "b");
  ASSERT_GT(replacement, 0);
  struct Case {
    const char* bytes;
    int replacements;
  };
  // The counts follow from where a sequence stops being possible. C3, or E2 80, is a good
  // beginning cut short and costs one. C0 can't begin anything and AF can't stand alone, which
  // makes two; A0 is not allowed after ED, so those three bytes count singly.
  const Case cases[] = {
      {"\xFF", 1},
      {"\x80", 1},
      {"\xC3", 1},  // stray and truncated
      {"\xE2\x80", 1},
      {"\xF0\x9F\x98", 1},      // truncated longer sequences
      {"\xC0\xAF", 2},          // overlong
      {"\xED\xA0\x80", 3},      // surrogate
      {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    // The "b" shows that decoding resumes at the first good byte: "\xE2\x80" followed by "b" must
    // measure one replacement plus a whole "b".
    const std::string text = std::string(c.bytes) + "b";
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(text_width(font, text), c.replacements * replacement + b);
    EXPECT_GT(changed_pixels(render(font, text)), 0);
  }
}

TEST_F(FontsTest, OddSizesStayBounded) {
  // NAN compares false with any limit, and the huge values don't fit an int, so the size has to be
  // bounded before it becomes a pixel count. The drawing call has no expectation beyond returning.
  for (float size : {0.0f, -12.0f, 0.1f, NAN, INFINITY, 1e30f}) {
    SCOPED_TRACE(size);
    const FontRequest font = request("Arial", size);
    const TextMetrics metrics = font_metrics(font);
    EXPECT_GE(metrics.line_height, 1);
    EXPECT_LE(metrics.line_height, 1000);
    OwnedSurface canvas(20, 20, kBackground);
    draw_text(canvas.view, canvas.view.bounds(), 0, 0, font, "Ag", kInk);
  }
}

// Sets FONTCONFIG_FILE for the guard's lifetime.
class FontconfigFileGuard {
 public:
  explicit FontconfigFileGuard(const fs::path& file) {
    // The old value is copied before setenv(), which may invalidate the pointer from getenv().
    if (const char* old = std::getenv("FONTCONFIG_FILE")) old_ = old;
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    reset_fonts();
  }
  // Puts the variable back first and resets the fonts after that, so that later lookups go by the
  // restored configuration. As a local of the test it runs before TearDown().
  ~FontconfigFileGuard() {
    if (old_) {
      setenv("FONTCONFIG_FILE", old_->c_str(), 1);
    } else {
      unsetenv("FONTCONFIG_FILE");
    }
    reset_fonts();
  }

 private:
  // Empty optional means the variable was not set, which is different from set to an empty string.
  std::optional<std::string> old_;
};

TEST_F(FontsTest, WithoutInstalledFontsTheBuiltInFontStillDraws) {
  const fs::path config = dir_ / "no-fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  FontconfigFileGuard guard(config);

  const FontRequest font = request("Arial");
  // The built-in font is fixed-pitch, no installed face is.
  EXPECT_EQ(text_width(font, "i"), text_width(font, "m"));
  EXPECT_LT(text_width(font, "Salle"), text_width(font, "Salle 2"));
  const TextMetrics metrics = font_metrics(font);
  EXPECT_GT(metrics.ascent, 0);
  EXPECT_GE(metrics.line_height, metrics.ascent + metrics.descent);
  EXPECT_GT(changed_pixels(render(font, "Château")), 0);
  // The built-in font draws the accented letter as its base letter, and a malformed byte as a
  // question mark.
  EXPECT_EQ(render(font, "Château"), render(font, "Chateau"));
  EXPECT_EQ(render(font, "\xFF"), render(font, "?"));

  // Registered files are still found.
  const auto file = write_renamed_serif();
  // Returns instead of skipping, since the checks on the built-in font have already run.
  if (!file) return;
  ASSERT_EQ(register_font_file(file->string()), 1);
  // Different widths for "i" and "m" show that the registered face was used, not the fixed-pitch
  // one.
  EXPECT_NE(text_width(request(kRenamedFamily), "i"), text_width(request(kRenamedFamily), "m"));
}

}  // namespace
}  // namespace plat
