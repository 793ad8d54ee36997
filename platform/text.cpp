/*
 * Converts text between Windows-1252 and UTF-8, changes its case, takes it apart and turns it into
 * numbers and back. Reading and writing one code point are the base on which the case mapping and
 * the conversion to Windows-1252 rest, and comparison without case rests in turn on the case
 * mapping. Malformed input never stops a conversion: a replacement takes its place and reading
 * goes on. The number helpers round first and clamp afterwards.
 */
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace plat {
namespace {

// clang-format off
// Code points of the bytes 0x80..0x9F in Windows-1252; undefined bytes keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Covers the letters of Windows-1252. Most pairs lie 32 apart; 0xF7 is the division sign, whose
// partner 0xD7 is the multiplication sign, so it stays. The switch holds the pairs with other
// distances. Other characters, such as 0xDF, come back unchanged.
char32_t upper_cp(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

char32_t lower_cp(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    default: return c;
  }
}
// clang-format on

template <typename F>
std::string map_code_points(std::string_view text, F f) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The shortcut needs `f` to map ASCII to ASCII, since the result is stored as one byte.
    if (b < 0x80) {
      out.push_back(static_cast<char>(f(b)));
      ++i;
      continue;
    }
    append_utf8(out, f(next_code_point(text, i)));
  }
  return out;
}

}  // namespace

// Needs i < s.size(). It moves `i` on by at least one byte, so loops over the text end.
char32_t next_code_point(std::string_view s, size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return s[i++], b;
  int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  // A wrong lead byte or a sequence cut off by the end uses up one byte and yields the replacement
  // character U+FFFD.
  if (len == 0 || i + len > s.size()) return ++i, 0xFFFD;
  // Keeps the payload bits of the lead byte, 0x1F for two bytes. For C3 A9 that is 3, and 3 << 6 |
  // 0x29 gives 0xE9.
  char32_t cp = b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    // Just the lead byte is skipped, so the byte that broke the sequence is read again on its own.
    if ((c & 0xC0) != 0x80) return ++i, 0xFFFD;
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // For example, 0x20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out.push_back(ch);
    else if (b < 0xA0)
      append_utf8(out, kHigh[b - 0x80]);
    else
      append_utf8(out, b);
  }
  return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    char32_t cp = next_code_point(utf8, i);
    // From 0xA0 to 0xFF the byte and the code point are the same number.
    if (cp >= 0xA0 && cp <= 0xFF) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    // Stays for characters without a Windows-1252 byte and for malformed input. Undefined bytes
    // such as 0x81 are in the table as themselves, so text from cp1252_to_utf8 comes back
    // unchanged.
    char mapped = '?';
    for (int k = 0; k < 32; ++k) {
      if (kHigh[k] == cp) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out.push_back(mapped);
  }
  return out;
}

std::string ucase(std::string_view text) { return map_code_points(text, upper_cp); }
std::string lcase(std::string_view text) { return map_code_points(text, lower_cp); }
bool same_text(std::string_view a, std::string_view b) { return ucase(a) == ucase(b); }

// Empty text gives no lines, and a final line feed adds no empty one: "a\r\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

// Removes blanks only; tabs and line breaks stay.
std::string trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
bool starts_with(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

double leading_number(std::string_view text) {
  // The original skipped blanks, tabs and line feeds anywhere before and inside the number.
  std::string digits;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
      ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits.push_back(text[i++]);
  bool dot = false, any = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Blanks and tabs within the number are passed over, so " -1 2.5x" gives -12.5. A line break,
    // a second dot or a letter ends it: "1e5" gives 1.
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      any = true;
    } else if (c == '.' && !dot) {
      digits.push_back(c);
      dot = true;
    } else {
      break;
    }
  }
  if (!any) return 0.0;
  return std::strtod(digits.c_str(), nullptr);
}

int64_t round_half_even(double value) {
  // NaN and both infinities give 0 rather than a limit.
  if (!std::isfinite(value)) return 0;
  // Tested before the cast, which is undefined for values outside the 64-bit range.
  if (value > 9.0e18) return INT64_MAX;
  if (value < -9.0e18) return INT64_MIN;
  // So 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(value));  // the default rounding mode is to even
}

int16_t to_int16_clamped(double value) {
  // Rounding comes first, so 32767.5 becomes 32768 and is then clamped to 32767.
  int64_t v = round_half_even(value);
  if (v < -32768) return -32768;
  if (v > 32767) return 32767;
  return static_cast<int16_t>(v);
}

// A blank stands in the sign's place for zero and above: 5 gives " 5", -5 gives "-5".
std::string str_number(int64_t value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace plat
