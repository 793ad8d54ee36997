// The text controls: labels (word wrap, alignment, automatic size), text boxes (typed
// characters, password characters) and list boxes.
#include <algorithm>
#include <cmath>

#include "platform/forms.h"
#include "platform/raster.h"
#include "platform/text.h"

namespace plat {
namespace {

// The lines of `text` as drawn in `width` pixels: its own line breaks, and with `wrap` breaks
// between words where a line would grow wider.
std::vector<std::string> wrap_text(const FontRequest& font, std::string_view text, int width,
                                   bool wrap) {
  // An empty text gives one empty line, and a break at the very end gives an empty line after it,
  // unlike split_lines: "a\n" gives "a" and "". A label of automatic size without a caption is
  // therefore still one line high.
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string para(text.substr(start, end - start));
    if (!para.empty() && para.back() == '\r') para.pop_back();
    // A width of zero or less also turns wrapping off; Label::fit passes 0 where it wants only the
    // caption's own lines.
    if (!wrap || width <= 0) {
      out.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // The break falls before the word that would not fit, never inside a word. With 10 pixels
        // a character and a width of 60, "ab cd ef" becomes "ab cd" (50) and "ef"; a single word
        // wider than the width keeps a line to itself and runs over.
        if (!line.empty() && text_width(font, candidate) > width) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

Label::Label(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Label, std::move(name), index, container) {}

void Label::set_caption(std::string_view text) {
  if (text == caption_) return;
  caption_ = text;
  fit();
  changed();
}
void Label::set_font(const FontRequest& f) {
  font_ = f;
  fit();
  changed();
}
// Starts from the current font so that any other field of it keeps its value.
void Label::set_font(std::string_view face, float size_pt, bool bold) {
  FontRequest f = font_;
  f.face = face;
  f.size_pt = size_pt;
  f.bold = bold;
  set_font(f);
}
void Label::set_fore_color(uint32_t c) {
  fore_color_ = c;
  changed();
}
void Label::set_back_color(uint32_t c) {
  back_color_ = c;
  changed();
}
void Label::set_auto_size(bool v) {
  auto_size_ = v;
  fit();
}

std::vector<std::string> Label::lines(int width) const {
  return wrap_text(font_, caption_, width, word_wrap);
}

// A wrapping label keeps its width and takes the height of its wrapped lines; any other also takes
// the width of its longest line. Three lines of 15 pixels give a height of 45. A setter that
// alters the caption or the font has to call this, or the size goes stale.
void Label::fit() {
  if (!auto_size_) return;
  auto m = font_metrics(font_);
  if (word_wrap) {
    set_height(static_cast<int>(lines(width()).size()) * m.line_height);
  } else {
    int w = 0;
    auto ls = lines(0);
    for (auto& l : ls) w = std::max(w, text_width(font_, l));
    set_width(w);
    set_height(static_cast<int>(ls.size()) * m.line_height);
  }
}

// Writes the fields directly, so nothing is measured halfway through. Automatic size ends switched
// off, and the form's design has to turn it on again.
void Label::reset() {
  Control::reset();
  caption_.clear();
  font_ = FontRequest{};
  fore_color_ = rgb(0, 0, 0);
  back_color_ = rgb(192, 192, 192);
  opaque = true;
  alignment = kAlignLeft;
  auto_size_ = false;
  word_wrap = false;
}

void Label::draw(Surface& target, const Rect& clip, int x, int y) const {
  if (opaque) fill_rect(target, clip, color_to_pixel(back_color_));
  if (caption_.empty()) return;
  auto m = font_metrics(font_);
  int ly = y;
  for (auto& l : wrap_text(font_, caption_, width(), word_wrap)) {
    int w = text_width(font_, l);
    // A text of 40 pixels in a label of 100 starts at 30 when centred and at 60 when aligned
    // right. A line wider than the label gets a negative offset, and the clip limits what is seen.
    int lx = alignment == kAlignCenter  ? x + (width() - w) / 2
             : alignment == kAlignRight ? x + width() - w
                                        : x;
    draw_text(target, clip, lx, ly, font_, l, color_to_pixel(fore_color_));
    ly += m.line_height;
  }
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::TextBox, std::move(name), index, container) {}

// The caret position counts characters, not bytes, so the text is decoded to find its length:
// "été" has five bytes but three characters. A shorter text pulls the caret back to its end.
void TextBox::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  size_t count = 0;
  for (size_t i = 0; i < text_.size();) next_code_point(text_, i), ++count;
  sel_start_ = std::min<int>(sel_start_, static_cast<int>(count));
  changed();
  // Called last, so the handler finds the new text and caret in place. A handler that sets the
  // same text again stops at the comparison above and does not call itself without end.
  if (on_change) on_change();
}

// Out-of-range positions are clamped: with three characters, -1 becomes 0 and 9 becomes 3.
void TextBox::set_sel_start(int pos) {
  size_t count = 0;
  for (size_t i = 0; i < text_.size();) next_code_point(text_, i), ++count;
  sel_start_ = std::clamp(pos, 0, static_cast<int>(count));
}

void TextBox::set_focus() { form().set_focus(this); }

// Tries the gap after each character and keeps the one nearest to x, which is measured from the
// box's left edge. With characters 10 pixels wide and x at 16, the distances are 14, 4 and 6, so
// the caret goes after the first character.
void TextBox::place_caret(float x) {
  // The text is drawn from 2 pixels inside the box; a multi-line box keeps its caret.
  if (multi_line) return;
  std::string prefix;
  int pos = 0, best = 0;
  float best_distance = std::abs(x - 2);
  for (size_t i = 0; i < text_.size();) {
    append_utf8(prefix, next_code_point(text_, i));
    ++pos;
    const float d = std::abs(x - 2 - static_cast<float>(text_width(font, prefix)));
    // Strictly less, so a point midway between two gaps takes the earlier one.
    if (d < best_distance) best_distance = d, best = pos;
  }
  sel_start_ = best;
  changed();
}
bool TextBox::has_focus() const { return form().focus() == this; }

// Edits a list of code points instead of the bytes, so that Backspace cannot cut a UTF-8 character
// in two. Keys that change nothing return before any event. The lock stops typing only; set_text
// still works.
void TextBox::type_character(int key_ascii) {
  if (locked) return;
  std::vector<char32_t> cps;
  for (size_t i = 0; i < text_.size();) cps.push_back(next_code_point(text_, i));
  int pos = std::clamp(sel_start_, 0, static_cast<int>(cps.size()));
  if (key_ascii == kKeyBack) {
    if (pos == 0) return;
    cps.erase(cps.begin() + pos - 1);
    --pos;
  } else if (key_ascii >= 32 && key_ascii < 256) {
    // The limit counts characters, and zero or less means no limit.
    if (max_length > 0 && static_cast<int>(cps.size()) >= max_length) return;
    // The key code is a Windows-1252 byte, so 233 has to become the two UTF-8 bytes of "é" before
    // it is decoded.
    std::string one = cp1252_to_utf8(std::string(1, static_cast<char>(key_ascii)));
    size_t k = 0;
    cps.insert(cps.begin() + pos, next_code_point(one, k));
    ++pos;
  } else if (key_ascii == kKeyReturn && multi_line) {
    cps.insert(cps.begin() + pos, U'\n');
    ++pos;
  } else {
    return;
  }
  std::string out;
  for (char32_t c : cps) append_utf8(out, c);
  sel_start_ = pos;
  text_ = out;
  changed();
  if (on_change) on_change();
}

void TextBox::reset() {
  Control::reset();
  text_.clear();
  sel_start_ = 0;
  multi_line = locked = false;
  password_char.clear();
  max_length = 0;
  font = FontRequest{};
  fore_color = rgb(0, 0, 0);
  back_color_ = rgb(255, 255, 255);
  border = true;
  alignment = kAlignLeft;
}

void TextBox::set_back_color(uint32_t c) {
  back_color_ = c;
  changed();
}

void TextBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color_));
  std::string shown_text = text_;
  // One mask for each character, not each byte, so the length of the text in bytes does not show.
  if (!password_char.empty()) {
    shown_text.clear();
    for (size_t i = 0; i < text_.size();) next_code_point(text_, i), shown_text += password_char;
  }
  auto m = font_metrics(font);
  int ly = y + 2;
  const bool aligned = multi_line && alignment != kAlignLeft;
  // The width leaves a margin of 2 pixels on both sides.
  for (auto& l : wrap_text(font, shown_text, width() - 4, multi_line)) {
    const int w = aligned ? text_width(font, l) : 0;
    const int lx = !aligned                    ? x + 2
                   : alignment == kAlignCenter ? x + (width() - w) / 2
                                               : x + width() - 2 - w;
    draw_text(target, clip, lx, ly, font, l, color_to_pixel(fore_color));
    ly += m.line_height;
    // A single-line box shows only what comes before the first line break.
    if (!multi_line) break;
  }
  if (has_focus() && !multi_line && !locked) {
    // The caret, after the characters before it.
    std::string before;
    int count = 0;
    for (size_t i = 0; i < shown_text.size() && count < sel_start_; ++count)
      append_utf8(before, next_code_point(shown_text, i));
    const int cx = x + 2 + text_width(font, before);
    fill_rect(target, Rect{cx, y + 2, 1, m.line_height}.intersect(clip),
              color_to_pixel(fore_color));
  }
  // Drawn last, so that text and caret cannot cover the border.
  if (border) draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

// ---- ListBox ----

ListBox::ListBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::ListBox, std::move(name), index, container) {}

void ListBox::add_item(std::string_view text) {
  items_.emplace_back(text);
  changed();
}
void ListBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) return;
  items_.erase(items_.begin() + index);
  if (list_index_ >= list_count()) list_index_ = -1;
  changed();
}
// Drops the selection without on_click, unlike set_list_index(-1).
void ListBox::clear() {
  items_.clear();
  list_index_ = -1;
  changed();
}
std::string ListBox::list(int index) const {
  return index >= 0 && index < list_count() ? items_[index] : std::string();
}
// -1 means no selection. A selection made by the program raises on_click just as a mouse press
// does, but only when the index really changes.
void ListBox::set_list_index(int index) {
  if (index < -1 || index >= list_count()) return;
  bool change = index != list_index_;
  list_index_ = index;
  changed();
  if (change && on_click) on_click();
}
// The inverse of the layout in draw: rows start 1 pixel down and there is no scrolling. With lines
// of 16 pixels, y from 1 up to 17 is row 0 and 17 starts row 1. Change both together.
int ListBox::row_at(float y) const {
  const int line = font_metrics(font).line_height;
  if (line <= 0 || y < 1) return -1;
  const int row = static_cast<int>((y - 1) / static_cast<float>(line));
  return row < list_count() ? row : -1;
}
void ListBox::pressed(int button, int shift, float x, float y) {
  Control::pressed(button, shift, x, y);
  if (button != kLeftButton) return;
  const int row = row_at(y);
  if (row < 0) return;
  // set_list_index stays silent for an unchanged index, so a press on the selected row raises the
  // click here.
  if (row == list_index_) {
    if (on_click) on_click();
    return;
  }
  set_list_index(row);
}
void ListBox::reset() {
  Control::reset();
  items_.clear();
  list_index_ = -1;
  font = FontRequest{};
  fore_color = rgb(0, 0, 0);
  back_color = rgb(255, 255, 255);
}
void ListBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color));
  auto m = font_metrics(font);
  int ly = y + 1;
  for (int i = 0; i < list_count(); ++i) {
    if (i == list_index_)
      fill_rect(target, Rect{x, ly, width(), m.line_height}.intersect(clip), 0xFF000080);
    draw_text(target, clip, x + 2, ly, font, items_[i],
              color_to_pixel(i == list_index_ ? rgb(255, 255, 255) : fore_color));
    ly += m.line_height;
  }
  draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

}  // namespace plat
