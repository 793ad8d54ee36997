// Text helpers of the original toolkit's runtime: Windows-1252 conversion, upper-casing, trimming,
// reading numbers from text, and the rounding the original used. Text inside the program is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Windows-1252 bytes to UTF-8 and back. The five bytes that code page leaves undefined map to the
// control characters of the same value, so any byte string round-trips. Characters that the code
// page cannot hold become '?'.
std::string cp1252_to_utf8(std::string_view bytes);
std::string utf8_to_cp1252(std::string_view utf8);

// Upper- and lower-casing of ASCII and of the accented letters of Windows-1252 (é -> É ...).
std::string ucase(std::string_view text);
std::string lcase(std::string_view text);
// Case-blind equality, as the toolkit compared file names.
bool same_text(std::string_view a, std::string_view b);

// Blanks removed at both ends (only spaces, as the original's Trim).
std::string trim(std::string_view text);
// The lines of a text without their ends (CR LF or LF); a last line without an end counts, and
// an end at the very end makes no empty line after it.
std::vector<std::string> split_lines(std::string_view text);
// `part` occurs in `text`; `text` begins with `prefix` (both with regard to case).
bool contains(std::string_view text, std::string_view part);
bool starts_with(std::string_view text, std::string_view prefix);

// The leading decimal number of a text, blanks before it skipped, as the original's Val: "12 ab"
// gives 12, "-3.5" gives -3.5, "abc" gives 0.
double leading_number(std::string_view text);

// Rounding to an integer with halves to the even neighbour (the original's conversion of a
// number to an Integer), and its 16-bit form clamped to -32768..32767 instead of overflowing.
int64_t round_half_even(double value);
int16_t to_int16_clamped(double value);

// A number as the original's Str$ wrote it: a blank in front of non-negative values.
std::string str_number(int64_t value);

// Splits UTF-8 into code points; invalid bytes come back as U+FFFD one byte at a time.
char32_t next_code_point(std::string_view text, size_t& pos);
// Appends a code point's UTF-8 bytes.
void append_utf8(std::string& out, char32_t cp);

}  // namespace plat
