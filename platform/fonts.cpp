// Text through FreeType: faces come from the registered font files first, then from fontconfig's
// closest installed match, and as a last resort from a small built-in bitmap font, so a label
// always shows something. Opened faces and rendered glyphs are kept, so drawing the same label
// every frame costs little more than the blending.
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {
namespace {

// Sizes beyond this are clamped: a runaway size must not rasterise glyphs of gigabytes.
constexpr int kMaxPixelSize = 512;
constexpr char32_t kReplacementChar = 0xFFFD;

using FontBytes = std::vector<FT_Byte>;

struct Glyph {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0, height = 0;
  int advance = 0;
  std::vector<uint8_t> coverage;  // width * height, 0 = untouched, 255 = full colour
};

// One face at one pixel size, with the glyphs drawn so far.
struct SizedFace {
  FT_Face face = nullptr;                  // null for the built-in bitmap font
  std::shared_ptr<const FontBytes> bytes;  // keeps a registered file's data alive for `face`
  bool embolden = false;                   // the face has no bold of its own
  bool oblique = false;                    // the face has no italic of its own
  int bitmap_scale = 1;                    // built-in font: pixels per dot
  TextMetrics metrics;
  std::unordered_map<char32_t, Glyph> glyphs;

  SizedFace() = default;
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;
  ~SizedFace() {
    if (face) FT_Done_Face(face);
  }
};

// Where a face's data lives: in a registered file read into memory, or in an installed file.
struct FaceSource {
  std::string path;
  FT_Long index = 0;
  std::shared_ptr<const FontBytes> bytes;  // null: open `path` directly
  bool bold = false, italic = false;       // what the face itself provides
};

struct RegisteredFace {
  std::vector<std::string> families;  // lower case
  FaceSource source;
};

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the code point at `pos` and moves past it. A malformed sequence (stray continuation
// byte, truncated or overlong sequence, surrogate, beyond U+10FFFF) yields one U+FFFD for its
// longest valid-looking start, as Unicode recommends, so the text after it still reads.
char32_t next_code_point(std::string_view text, size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++pos;
    return kReplacementChar;
  }
  for (int i = 1; i < length; ++i) {
    const size_t at = pos + i;
    const unsigned char next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    if (next < low || next > high) {
      pos = at;
      return kReplacementChar;
    }
    cp = (cp << 6) | (next & 0x3F);
    low = 0x80, high = 0xBF;
  }
  pos += length;
  return cp;
}

int pixel_size(float size_pt) {
  const double px = static_cast<double>(size_pt) * 96.0 / 72.0;
  if (!(px >= 1.0)) return 1;  // also catches NaN
  if (px >= kMaxPixelSize) return kMaxPixelSize;
  return static_cast<int>(std::lround(px));
}

int pixels_ceil(FT_Pos value_26_6) { return static_cast<int>((value_26_6 + 63) >> 6); }
int pixels_round(FT_Pos value_26_6) { return static_cast<int>((value_26_6 + 32) >> 6); }

// --- The built-in bitmap font ---------------------------------------------------------------
// 5 x 9 dots per character, 7 above the baseline and 2 below, for U+0020..U+007E. Bit
// (row * 5 + column) of each mask is one dot, row 0 at the top and column 0 on the left.

constexpr int kDotColumns = 5, kDotRows = 9, kDotRowsAboveBaseline = 7;
constexpr uint64_t kBitmapGlyphs[] = {
    0x000000000000ULL, 0x000100421084ULL, 0x00000000014AULL, 0x000295F57D4AULL, 0x00011F4717C4ULL,
    0x000632222263ULL, 0x000593511526ULL, 0x000000000884ULL, 0x000208210888ULL, 0x000088842082ULL,
    0x000009575480ULL, 0x0000084F9080ULL, 0x002218000000ULL, 0x0000000F8000ULL, 0x000318000000ULL,
    0x000002222200ULL, 0x0003A33AE62EULL, 0x0003884210C4ULL, 0x0007C444422EULL, 0x0003A304111FULL,
    0x000211F4A988ULL, 0x0003A3083C3FULL, 0x0003A317844CULL, 0x00008422221FULL, 0x0003A317462EULL,
    0x0001910F462EULL, 0x00000C6018C0ULL, 0x0000886018C0ULL, 0x000208208888ULL, 0x000001F07C00ULL,
    0x000088882082ULL, 0x00010044422EULL, 0x0003AB5B422EULL, 0x0004631FC62EULL, 0x0003E317C62FULL,
    0x0003A210862EULL, 0x0001D318C527ULL, 0x0007C217843FULL, 0x00004217843FULL, 0x0007A31E862EULL,
    0x0004631FC631ULL, 0x00038842108EULL, 0x00019284211CULL, 0x000452519531ULL, 0x0007C2108421ULL,
    0x0004631AD771ULL, 0x0004639ACE31ULL, 0x0003A318C62EULL, 0x00004217C62FULL, 0x00059358C62EULL,
    0x00045257C62FULL, 0x0003E107043EULL, 0x00010842109FULL, 0x0003A318C631ULL, 0x00011518C631ULL,
    0x0002AB5AC631ULL, 0x000462A22A31ULL, 0x000108454631ULL, 0x0007C222221FULL, 0x00038421084EULL,
    0x000020820820ULL, 0x00039084210EULL, 0x000000004544ULL, 0x00F800000000ULL, 0x000000002082ULL,
    0x0007A3E83800ULL, 0x0003E319B421ULL, 0x0003A210B800ULL, 0x0007A31CDA10ULL, 0x000383F8B800ULL,
    0x000084238A4CULL, 0x0E87A318F800ULL, 0x00046319B421ULL, 0x000388421804ULL, 0x064A10843008ULL,
    0x00024A32A421ULL, 0x000388421086ULL, 0x0004635AAC00ULL, 0x00046319B400ULL, 0x0003A318B800ULL,
    0x010BE318BC00ULL, 0x1087A318F800ULL, 0x00004219B400ULL, 0x0003E0E0F800ULL, 0x000324211C42ULL,
    0x0005B318C400ULL, 0x00011518C400ULL, 0x0002AB58C400ULL, 0x000454454400ULL, 0x0E87A318C400ULL,
    0x0007C4447C00ULL, 0x000208411088ULL, 0x000108421084ULL, 0x000088441082ULL, 0x0000008A8800ULL,
};
static_assert(std::size(kBitmapGlyphs) == 0x7F - 0x20);

// The bitmap font has no accents: accented Latin letters show as their base letter, typographic
// quotes and dashes as their plain forms, anything else as '?'.
char bitmap_char_for(char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<char>(cp);
  static constexpr char kLatin1Letters[] =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
  if (cp >= 0xC0 && cp <= 0xFF) return kLatin1Letters[cp - 0xC0];
  static constexpr std::pair<char32_t, char> kLookalikes[] = {
      {0xA0, ' '},   {0xAB, '<'},    {0xBB, '>'},    {0x152, 'O'},  {0x153, 'o'},  {0x2013, '-'},
      {0x2014, '-'}, {0x2018, '\''}, {0x2019, '\''}, {0x201C, '"'}, {0x201D, '"'}, {0x2026, '.'},
  };
  for (const auto& [from, to] : kLookalikes) {
    if (cp == from) return to;
  }
  return '?';
}

void render_bitmap_glyph(const SizedFace& sized, char32_t cp, Glyph& glyph) {
  const int scale = sized.bitmap_scale;
  const uint64_t dots = kBitmapGlyphs[bitmap_char_for(cp) - 0x20];
  glyph.left = 0;
  glyph.top = kDotRowsAboveBaseline * scale;
  glyph.width = kDotColumns * scale;
  glyph.height = kDotRows * scale;
  glyph.advance = (kDotColumns + 1) * scale;
  glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int bit = (y / scale) * kDotColumns + x / scale;
      if ((dots >> bit) & 1) glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = 255;
    }
  }
}

// --- FreeType glyphs --------------------------------------------------------------------------

void copy_bitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  if (width <= 0 || height <= 0 || !bitmap.buffer) return;
  glyph.width = width;
  glyph.height = height;
  glyph.coverage.assign(static_cast<size_t>(width) * height, 0);
  const int pitch = std::abs(bitmap.pitch);
  for (int y = 0; y < height; ++y) {
    // A negative pitch stores the rows bottom-up.
    const int stored_row = bitmap.pitch >= 0 ? y : height - 1 - y;
    const unsigned char* src = bitmap.buffer + static_cast<size_t>(stored_row) * pitch;
    uint8_t* dst = glyph.coverage.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_GRAY:
          dst[x] = static_cast<uint8_t>(bitmap.num_grays > 1 && bitmap.num_grays != 256
                                            ? src[x] * 255 / (bitmap.num_grays - 1)
                                            : src[x]);
          break;
        case FT_PIXEL_MODE_MONO:
          dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
          break;
        case FT_PIXEL_MODE_BGRA:  // colour glyphs: their alpha
          dst[x] = src[x * 4 + 3];
          break;
        default:
          break;
      }
    }
  }
}

void render_face_glyph(const SizedFace& sized, char32_t cp, Glyph& glyph) {
  FT_Face face = sized.face;
  const FT_UInt index = FT_Get_Char_Index(face, cp);  // 0: the face's "missing" box
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_COLOR) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  if (sized.oblique && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Oblique(slot);
  if (sized.embolden) FT_GlyphSlot_Embolden(slot);
  glyph.advance = std::max(0, pixels_round(slot->advance.x));
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  copy_bitmap(slot->bitmap, glyph);
}

const Glyph& glyph_for(SizedFace& sized, char32_t cp) {
  auto [it, inserted] = sized.glyphs.try_emplace(cp);
  if (inserted) {
    if (sized.face) {
      render_face_glyph(sized, cp, it->second);
    } else {
      render_bitmap_glyph(sized, cp, it->second);
    }
  }
  return it->second;
}

// --- Face names -------------------------------------------------------------------------------

// Decodes a name-table string: UTF-16BE for Unicode and Windows names, ASCII for Macintosh
// Roman ones (other bytes become '?'). Other encodings are not used for family names.
std::optional<std::string> decode_sfnt_name(const FT_SfntName& name) {
  std::string out;
  if (name.platform_id == TT_PLATFORM_APPLE_UNICODE || name.platform_id == TT_PLATFORM_MICROSOFT) {
    for (FT_UInt i = 0; i + 1 < name.string_len; i += 2) {
      char32_t unit = static_cast<char32_t>(name.string[i] << 8 | name.string[i + 1]);
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < name.string_len) {
        const char32_t low = static_cast<char32_t>(name.string[i + 2] << 8 | name.string[i + 3]);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
      }
      if (unit >= 0xD800 && unit <= 0xDFFF) unit = kReplacementChar;
      append_utf8(out, unit);
    }
  } else if (name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN) {
    for (FT_UInt i = 0; i < name.string_len; ++i) {
      out += name.string[i] < 0x80 ? static_cast<char>(name.string[i]) : '?';
    }
  } else {
    return std::nullopt;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// The names a face is asked for by: the name table's family names (in every language, as the
// font's own platform lists them), or FreeType's family name for fonts without a name table.
std::vector<std::string> family_names(FT_Face face) {
  std::vector<std::string> names;
  const auto add = [&](std::string name) {
    name = lower_ascii(name);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  const FT_UInt count = FT_IS_SFNT(face) ? FT_Get_Sfnt_Name_Count(face) : 0;
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY) continue;
    if (auto decoded = decode_sfnt_name(name)) add(*decoded);
  }
  if (names.empty() && face->family_name) add(face->family_name);
  return names;
}

bool face_is_bold(FT_Face face) {
  if (face->style_flags & FT_STYLE_FLAG_BOLD) return true;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return os2 && os2->version != 0xFFFF && os2->usWeightClass >= 600;
}

// Reads a whole font file; nullopt for anything but a readable, non-empty regular file.
std::optional<std::shared_ptr<const FontBytes>> read_file(const std::string& path) {
  constexpr std::uintmax_t kMaxFontFileSize = 256u << 20;  // far beyond any real font
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kMaxFontFileSize) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  auto bytes = std::make_shared<FontBytes>(static_cast<size_t>(size));
  const size_t read = std::fread(bytes->data(), 1, bytes->size(), file);
  std::fclose(file);
  if (read != bytes->size()) return std::nullopt;
  return bytes;
}

// --- The font state ---------------------------------------------------------------------------

class FontState {
 public:
  FontState() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  FontState(const FontState&) = delete;
  FontState& operator=(const FontState&) = delete;
  ~FontState() {
    resolved_.clear();
    sized_.clear();  // faces go before their library
    if (library_) FT_Done_FreeType(library_);
    if (fontconfig_) FcConfigDestroy(fontconfig_);
  }

  int register_file(const std::string& host_path) {
    if (!library_ || host_path.empty()) return 0;
    auto bytes = read_file(host_path);
    if (!bytes) return 0;
    const auto open = [&](FT_Long index, FT_Face& face) {
      return FT_New_Memory_Face(library_, (*bytes)->data(), static_cast<FT_Long>((*bytes)->size()),
                                index, &face) == 0;
    };
    FT_Face probe = nullptr;
    if (!open(0, probe)) return 0;
    const FT_Long face_count = probe->num_faces;
    FT_Done_Face(probe);

    int added = 0;
    for (FT_Long index = 0; index < face_count; ++index) {
      FT_Face face = nullptr;
      if (!open(index, face)) continue;
      RegisteredFace entry;
      entry.families = family_names(face);
      entry.source = {host_path, index, *bytes, face_is_bold(face),
                      (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0};
      FT_Done_Face(face);
      if (entry.families.empty()) continue;
      ++added;
      const bool known = std::any_of(registered_.begin(), registered_.end(), [&](auto& r) {
        return r.source.path == host_path && r.source.index == index;
      });
      if (!known) registered_.push_back(std::move(entry));
    }
    // Names resolved before may now belong to the new file.
    if (added > 0) resolved_.clear();
    return added;
  }

  SizedFace& resolve(const FontRequest& font) {
    const int px = pixel_size(font.size_pt);
    ResolvedKey key{lower_ascii(font.face), font.bold, font.italic, px};
    if (auto it = resolved_.find(key); it != resolved_.end()) return *it->second;

    SizedFace* sized = nullptr;
    if (auto source = find_registered(std::get<0>(key), font.bold, font.italic)) {
      sized = open_sized(*source, px, font.bold, font.italic);
    }
    if (!sized) {
      if (auto source = match_installed(font.face, font.bold, font.italic)) {
        sized = open_sized(*source, px, font.bold, font.italic);
      }
    }
    if (!sized) sized = &bitmap_font(px);
    resolved_.emplace(std::move(key), sized);
    return *sized;
  }

 private:
  using ResolvedKey = std::tuple<std::string, bool, bool, int>;  // family, bold, italic, px
  // path, face index, px, embolden, oblique
  using SizedKey = std::tuple<std::string, FT_Long, int, bool, bool>;

  // Among the registered faces of that family, the one closest in weight, then in slant.
  std::optional<FaceSource> find_registered(const std::string& family, bool bold, bool italic) {
    const FaceSource* best = nullptr;
    int best_score = INT_MAX;
    for (const RegisteredFace& face : registered_) {
      if (std::find(face.families.begin(), face.families.end(), family) == face.families.end()) {
        continue;
      }
      const int score = (face.source.bold != bold) * 2 + (face.source.italic != italic);
      if (score < best_score) best = &face.source, best_score = score;
    }
    if (!best) return std::nullopt;
    return *best;
  }

  FcConfig* fontconfig() {
    if (!fontconfig_tried_) {
      fontconfig_tried_ = true;
      fontconfig_ = FcInitLoadConfigAndFonts();
    }
    return fontconfig_;
  }

  std::optional<FaceSource> match_installed(const std::string& family, bool bold, bool italic) {
    FcConfig* config = fontconfig();
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    if (!family.empty()) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FaceSource> source;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file && *file) {
      int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match, FC_SLANT, 0, &slant);
      source = FaceSource{reinterpret_cast<const char*>(file), index, nullptr,
                          weight >= FC_WEIGHT_DEMIBOLD, slant != FC_SLANT_ROMAN};
    }
    FcPatternDestroy(match);
    return source;
  }

  // Opens the face at that size, making up bold or italic when the face lacks them. Null when
  // the file cannot be opened or has no usable size.
  SizedFace* open_sized(const FaceSource& source, int px, bool bold, bool italic) {
    if (!library_) return nullptr;
    const bool embolden = bold && !source.bold, oblique = italic && !source.italic;
    SizedKey key{source.path, source.index, px, embolden, oblique};
    if (auto it = sized_.find(key); it != sized_.end()) return it->second.get();

    auto sized = std::make_unique<SizedFace>();
    sized->bytes = source.bytes;
    sized->embolden = embolden;
    sized->oblique = oblique;
    const FT_Error error =
        source.bytes ? FT_New_Memory_Face(library_, source.bytes->data(),
                                          static_cast<FT_Long>(source.bytes->size()), source.index,
                                          &sized->face)
                     : FT_New_Face(library_, source.path.c_str(), source.index, &sized->face);
    if (error != 0) {
      sized->face = nullptr;
      return nullptr;
    }
    if (!set_pixel_size(sized->face, px)) return nullptr;

    const FT_Size_Metrics& m = sized->face->size->metrics;
    TextMetrics& metrics = sized->metrics;
    metrics.ascent = std::max(0, pixels_ceil(m.ascender));
    metrics.descent = std::max(0, pixels_ceil(-m.descender));
    if (metrics.ascent == 0) metrics.ascent = px;  // a face without vertical metrics
    metrics.line_height = std::max(pixels_round(m.height), metrics.ascent + metrics.descent);
    return sized_.emplace(std::move(key), std::move(sized)).first->second.get();
  }

  // Outline faces scale to any size; bitmap-only faces take their nearest strike.
  static bool set_pixel_size(FT_Face face, int px) {
    if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) == 0;
    if (face->num_fixed_sizes <= 0) return false;
    int best = 0;
    FT_Pos best_distance = LONG_MAX;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      const FT_Pos distance = std::labs(face->available_sizes[i].y_ppem - FT_Pos{px} * 64);
      if (distance < best_distance) best = i, best_distance = distance;
    }
    return FT_Select_Size(face, best) == 0;
  }

  SizedFace& bitmap_font(int px) {
    SizedKey key{std::string(), -1, px, false, false};
    auto& slot = sized_[key];
    if (!slot) {
      slot = std::make_unique<SizedFace>();
      const int scale = std::max(1, static_cast<int>(std::lround(px / 10.0)));
      slot->bitmap_scale = scale;
      slot->metrics = {(kDotRowsAboveBaseline + 1) * scale,
                       (kDotRows - kDotRowsAboveBaseline) * scale, (kDotRows + 1) * scale};
    }
    return *slot;
  }

  FT_Library library_ = nullptr;
  FcConfig* fontconfig_ = nullptr;
  bool fontconfig_tried_ = false;
  std::vector<RegisteredFace> registered_;
  std::map<SizedKey, std::unique_ptr<SizedFace>> sized_;
  std::map<ResolvedKey, SizedFace*> resolved_;
};

// Created on first use, not at start-up: fontconfig reads its configuration only when text is
// first needed.
std::unique_ptr<FontState>& state_slot() {
  static std::unique_ptr<FontState> state;
  return state;
}

FontState& state() {
  auto& slot = state_slot();
  if (!slot) slot = std::make_unique<FontState>();
  return *slot;
}

int saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

uint32_t blend(uint32_t dst, uint32_t rgb, unsigned coverage) {
  if (coverage >= 255) return 0xFF000000u | rgb;
  const unsigned keep = 255 - coverage;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned s = (rgb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= ((s * coverage + d * keep + 127) / 255) << shift;
  }
  return out;
}

// A rectangle in 64-bit coordinates, so that far-off pen positions cannot overflow.
struct Area {
  long long x1, y1, x2, y2;  // x2, y2 exclusive
  Area intersect(const Area& o) const {
    return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
  }
  bool empty() const { return x1 >= x2 || y1 >= y2; }
};

// Blends a coverage map whose top-left corner is at (left, top).
void blend_coverage(Surface& target, const Area& clip, long long left, long long top, int width,
                    int height, const uint8_t* coverage, uint32_t rgb) {
  const Area area = clip.intersect({left, top, left + width, top + height});
  if (area.empty()) return;
  for (long long y = area.y1; y < area.y2; ++y) {
    uint32_t* row = target.row(static_cast<int>(y));
    const uint8_t* cov = coverage ? coverage + (y - top) * width : nullptr;
    for (long long x = area.x1; x < area.x2; ++x) {
      const unsigned c = cov ? cov[x - left] : 255;
      if (c != 0) row[x] = blend(row[x], rgb, c);
    }
  }
}

}  // namespace

int register_font_file(const std::string& host_path) { return state().register_file(host_path); }

TextMetrics font_metrics(const FontRequest& font) { return state().resolve(font).metrics; }

int text_width(const FontRequest& font, std::string_view utf8) {
  SizedFace& sized = state().resolve(font);
  long long width = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    width += glyph_for(sized, next_code_point(utf8, pos)).advance;
  }
  return saturate(width);
}

void draw_text(Surface& target, const Rect& clip, int x, int y_top, const FontRequest& font,
               std::string_view utf8, uint32_t color) {
  if (!target.pixels || target.width <= 0 || target.height <= 0 || utf8.empty()) return;
  const Area bounds{0, 0, target.width, target.height};
  const Area area =
      bounds.intersect({clip.x, clip.y, static_cast<long long>(clip.x) + std::max(clip.w, 0),
                        static_cast<long long>(clip.y) + std::max(clip.h, 0)});
  if (area.empty()) return;

  const uint32_t rgb = color & 0x00FFFFFFu;
  SizedFace& sized = state().resolve(font);
  const long long baseline = static_cast<long long>(y_top) + sized.metrics.ascent;
  long long pen = x;
  for (size_t pos = 0; pos < utf8.size();) {
    const Glyph& glyph = glyph_for(sized, next_code_point(utf8, pos));
    if (!glyph.coverage.empty()) {
      blend_coverage(target, area, pen + glyph.left, baseline - glyph.top, glyph.width,
                     glyph.height, glyph.coverage.data(), rgb);
    }
    pen += glyph.advance;
  }
  if (font.underline && pen > x) {
    const long long width = pen - x;
    blend_coverage(target, area, x, baseline + 1, saturate(width), 1, nullptr, rgb);
  }
}

void reset_fonts() {
  // Dropping the whole state also re-reads fontconfig's configuration on next use.
  state_slot().reset();
}

}  // namespace plat
