// Windows and controls: a small retained-mode toolkit with the semantics the game relies on.
//
// A window of the game is a class derived from Form that owns its controls as members (control
// arrays as ControlArray members), wires their handlers in its constructor, and sets their
// design-time properties in design(), which runs at every load. Window objects live for the whole
// run; unloading one resets nothing but its controls (at the next load), as the original's
// default window instances did.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/surface.h"

namespace plat {

class Form;
class Control;

// Colours as the original wrote them: red + 256 green + 65536 blue.
constexpr uint32_t rgb(int r, int g, int b) {
  return static_cast<uint32_t>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// The 16-colour palette of the original's QBColor.
uint32_t qb_color(int index);
// A colour as 0xAARRGGBB pixel.
inline uint32_t color_to_pixel(uint32_t c) {
  return 0xFF000000u | ((c & 255) << 16) | (c & 0xFF00) | ((c >> 16) & 255);
}

// Mouse buttons and shift masks of the pointer and key events.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };
// Key codes of the original toolkit.
enum KeyCode {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyMenu = 18,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kKeyF1 = 112,
  kKeyF2 = 113,
  kKeyF3 = 114,
  kKeyF4 = 115,
  kKeyF5 = 116,
  kKeyF6 = 117,
  kKeyF7 = 118,
  kKeyF8 = 119,
  kKeyF9 = 120,
  kKeyF10 = 121,
  kKeyF11 = 122,
  kKeyF12 = 123,
};
// Mouse pointer kinds (the original's MousePointer values that the game uses).
enum PointerKind {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerHourglass = 11,
  kPointerCustom = 99
};

// How a picture box paints a picture onto what it shows (the original's raster operations).
enum RasterOp {
  kSrcCopy = 0,   // the picture replaces the pixels
  kSrcPaint = 1,  // ORed into them
  kSrcAnd = 2,    // ANDed with them
  kSrcInvert = 3  // XORed with them
};
// Fill styles of the shapes a picture box draws.
enum FillStyle { kFillSolid = 0, kFillTransparent = 1 };

// Pointer event handlers: button, shift mask, X and Y in pixels of the control.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
using KeyHandler = std::function<void(int& key_code, int shift)>;
using KeyPressHandler = std::function<void(int& key_ascii)>;

// Loads a picture by Windows path, whatever its extension. Pictures are decoded once and shared
// while something holds them. Nothing when the file is missing or not a picture.
Picture load_picture(std::string_view windows_path);

// The pointer a control or a window asks for while the mouse is over it: a standard kind, or
// kPointerCustom with its icon. A new icon that game code gives is traced ("pointer").
class PointerSetting {
 public:
  int mouse_pointer() const { return mouse_pointer_; }
  void set_mouse_pointer(int kind);
  const Picture& mouse_icon() const { return mouse_icon_; }
  void set_mouse_icon(Picture picture);

 protected:
  ~PointerSetting() = default;
  // Back to the default pointer and no icon (each load).
  void reset_pointer();
  // Writes the trace line of a new icon, unless the window is being set up.
  virtual void trace_pointer(const Picture& icon) const = 0;

 private:
  int mouse_pointer_ = kPointerDefault;
  Picture mouse_icon_;
};

// ---- Controls -------------------------------------------------------------------------------

class Control : public PointerSetting {
 public:
  enum class Kind {
    PictureBox,
    Image,
    Label,
    TextBox,
    ListBox,
    CheckBox,
    Shape,
    Line,
    Timer,
    Video,
    Midi
  };

  // `container` null means the window itself. `index` >= 0 for an element of a control array.
  Control(Form& form, Kind kind, std::string name, int index, Control* container);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // What it is: its kind, its window, its name and its index in its array (-1: no array).
  Kind kind() const { return kind_; }
  Form& form() const { return *form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  std::string trace_name() const;  // "Plan(1)", "Portrait"
  // Windowed controls (picture box, text box, list box, video window) are drawn and hit-tested
  // above the windowless ones (image, label, shape, line) of the same container.
  bool windowed() const;

  // The control it sits in (null: the window), moving it into another, and the ones it holds.
  Control* container() const { return container_; }
  void set_container(Control* container);
  const std::vector<Control*>& children() const { return children_; }

  // Place in its container and size, in pixels; the setters repaint what changed.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  virtual void set_left(int v);
  virtual void set_top(int v);
  virtual void set_width(int v);
  virtual void set_height(int v);
  void move(int left, int top);
  void move(int left, int top, int width, int height);

  // The control's own visibility and enabling (see shown and takes_input for its containers').
  bool visible() const { return visible_; }
  void set_visible(bool v);
  bool enabled() const { return enabled_; }
  void set_enabled(bool v);
  // Shown: visible, in a visible container, in a shown window.
  bool shown() const;
  // Takes pointer events: enabled, in enabled containers and an enabled window.
  bool takes_input() const;

  // Front of its class (0) or back (1) among its container's controls.
  void zorder(int position = 0);

  std::string tag;  // free text for the game

  // Position of the control's top-left corner on the screen.
  int screen_x() const;
  int screen_y() const;

  // Handlers the window wires: the pointer's events, and a click (left press and release on it).
  MouseHandler on_mouse_down, on_mouse_up, on_mouse_move;
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  // A click of the left button released over the control where it was pressed: raises
  // on_click (a check box flips first).
  virtual void click();
  // A pointer button pressed on the control (the input routing calls it): on_mouse_down, and
  // what the kind of control adds.
  virtual void pressed(int button, int shift, float x, float y);

  // Properties back to their defaults and container back to its design one (each load).
  virtual void reset();
  // Its window was unloaded (media controls release their files).
  virtual void form_unloaded() {}
  // Draws the control (and its children) with its top-left corner at (x, y) of the target.
  virtual void draw(Surface& target, const Rect& clip, int x, int y) const;

 protected:
  void changed() const;  // something visible changed
  // Game code gave the control a picture or emptied it: the trace says so (not while its window
  // is being set up).
  void trace_picture(const Picture& picture) const;
  void trace_pointer(const Picture& icon) const override;
  // Draws the children, windowless ones first, with the container's corner at (x, y).
  void draw_children(Surface& target, const Rect& clip, int x, int y) const;
  virtual void geometry_changed() {}  // place or size changed

 private:
  friend class Form;
  Form* form_;
  Kind kind_;
  std::string name_;
  int index_;
  Control* container_;
  Control* design_container_;
  std::vector<Control*> children_;
  size_t sequence_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
};

// Holds a picture and a persistent drawing surface; contains other controls.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, int index = -1, Control* container = nullptr);

  const Picture& picture() const { return picture_; }  // the picture given (null: none)
  // A picture from a file or another control (null empties it). Drawing is cleared.
  void set_picture(Picture picture);
  // What the box shows now, drawing included, as a picture (the original's Image property).
  Picture image() const;

  bool auto_size = false;
  bool auto_redraw = false;
  bool border = false;
  // The background shown where no picture or drawing covers it.
  uint32_t back_color() const { return back_color_; }
  void set_back_color(uint32_t c);
  uint32_t fore_color = rgb(0, 0, 0);
  uint32_t fill_color = rgb(0, 0, 0);
  int fill_style = kFillTransparent;  // solid: circles are filled with fill_color
  int draw_mode = kCopyPen;
  int draw_width = 1;
  FontRequest font;

  // Drawing on the persistent surface, in the box's pixels, with draw_mode.
  void cls();                                                     // clears the drawing
  void fill_box(int x1, int y1, int x2, int y2, uint32_t color);  // Line (x1,y1)-(x2,y2),c,BF
  void box(int x1, int y1, int x2, int y2, uint32_t color);       // Line ...,B
  void line(int x1, int y1, int x2, int y2, uint32_t color);      // draw_width thick, ends included
  void pset(int x, int y, uint32_t color);                        // one pixel
  void circle(int cx, int cy, int radius, uint32_t color);        // its outline
  // Paints a picture at (x, y), stretched to (w, h) when they are given (>= 0), from the source
  // rectangle (sx, sy, sw, sh) when given, with the raster operation `op`.
  void paint_picture(const Picture& picture, int x, int y, int w = -1, int h = -1, int sx = 0,
                     int sy = 0, int sw = -1, int sh = -1, int op = kSrcCopy);
  void print_text(int x, int y, std::string_view text);  // with `font` and `fore_color`

  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;
  // A visible picture box that moves or changes size is repainted at once.
  void set_left(int v) override;
  void set_top(int v) override;
  void set_width(int v) override;
  void set_height(int v) override;

 private:
  OwnedSurface& surface();
  void moved();
  void drawn() const;  // something was drawn on it
  void apply_raster(uint32_t* px, uint32_t pen) const;
  Picture picture_;
  std::unique_ptr<OwnedSurface> surface_;
  uint32_t back_color_ = rgb(192, 192, 192);
};

// Shows a picture, at its size or stretched to the control.
class Image : public Control {
 public:
  Image(Form& form, std::string name, int index = -1, Control* container = nullptr);
  const Picture& picture() const { return picture_; }
  // A picture (null empties it); without stretch the control takes the picture's size.
  void set_picture(Picture picture);
  bool stretch = false;
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  Picture picture_;
};

enum Alignment { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

// A text: its lines, or with word_wrap its words wrapped to its width.
class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1, Control* container = nullptr);
  // The text, font and colour; with auto_size the label fits its text after each change.
  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view text);
  FontRequest font() const { return font_; }
  void set_font(const FontRequest& f);
  void set_font(std::string_view face, float size_pt, bool bold = false);
  uint32_t fore_color() const { return fore_color_; }
  void set_fore_color(uint32_t c);
  uint32_t back_color() const { return back_color_; }
  void set_back_color(uint32_t c);
  bool opaque = true;  // back style: false is transparent
  int alignment = kAlignLeft;
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool v);
  bool word_wrap = false;
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  void fit();
  std::vector<std::string> lines(int width) const;
  std::string caption_;
  FontRequest font_;
  uint32_t fore_color_ = rgb(0, 0, 0);
  uint32_t back_color_ = rgb(192, 192, 192);
  bool auto_size_ = false;
};

// An editable text; typed characters reach it while it has its window's focus.
class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1, Control* container = nullptr);
  const std::string& text() const { return text_; }
  void set_text(std::string_view text);  // raises on_change when the text changes
  bool multi_line = false;
  std::string password_char;  // one character, or empty
  bool locked = false;
  int max_length = 0;  // 0: no limit
  // The caret, in characters from the start (clamped to the text).
  int sel_start() const { return sel_start_; }
  void set_sel_start(int pos);
  FontRequest font;
  uint32_t fore_color = rgb(0, 0, 0);
  uint32_t back_color() const { return back_color_; }
  void set_back_color(uint32_t c);
  bool border = true;
  int alignment = kAlignLeft;  // of each line of a multi-line box; a single line stays left
  void set_focus();            // makes it its window's focus
  bool has_focus() const;      // it is its window's focus
  // A press on the box gives it the focus and puts the caret at the character boundary nearest
  // the press, `x` pixels from its left edge.
  void place_caret(float x);
  // Handlers: the text changed; a key went down; a character is about to be typed (setting it
  // to 0 drops it).
  std::function<void()> on_change;
  KeyHandler on_key_down;
  KeyPressHandler on_key_press;
  // Default editing of a typed character (after on_key_press): insert, or Back deletes.
  void type_character(int key_ascii);
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  std::string text_;
  int sel_start_ = 0;  // in characters
  uint32_t back_color_ = rgb(255, 255, 255);
};

// A list of lines, one of which may be selected.
class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index = -1, Control* container = nullptr);
  void add_item(std::string_view text);  // at the end
  void remove_item(int index);           // nothing for an index out of the list
  void clear();                          // no items, no selection
  int list_count() const { return static_cast<int>(items_.size()); }
  std::string list(int index) const;              // the item's text ("" out of the list)
  int list_index() const { return list_index_; }  // the selected item, -1 none
  void set_list_index(int index);                 // -1 none; raises on_click as the original did
  // The row drawn at `y` pixels from the list's top edge (rows of the font's line height below a
  // one-pixel margin); -1 for none.
  int row_at(float y) const;
  FontRequest font;
  uint32_t fore_color = rgb(0, 0, 0);
  uint32_t back_color = rgb(255, 255, 255);
  // A left press on a row selects it and raises on_click, also when that row was selected
  // already; the release that follows clicks nothing more.
  void pressed(int button, int shift, float x, float y) override;
  void click() override {}
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  std::vector<std::string> items_;
  int list_index_ = -1;
};

// A check box: value 0 or 1. A click flips it; a change of the value, by a click or by the
// program, raises on_click, as the original did.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int index = -1, Control* container = nullptr);
  int value() const { return value_; }
  void set_value(int v);  // anything but 0 checks it
  uint32_t back_color() const { return back_color_; }
  void set_back_color(uint32_t c);
  void click() override;
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  int value_ = 0;
  uint32_t back_color_ = rgb(192, 192, 192);
};

enum ShapeKind {
  kRectangle = 0,
  kSquare = 1,
  kOval = 2,
  kCircle = 3,
  kRoundedRectangle = 4,
  kRoundedSquare = 5
};

// A rectangle, square, oval or circle, bordered and filled as its properties say.
class Shape : public Control {
 public:
  Shape(Form& form, std::string name, int index = -1, Control* container = nullptr);
  int shape = kRectangle;
  bool opaque = false;  // back style
  uint32_t back_color = rgb(255, 255, 255);
  bool filled = false;  // fill style solid (true) or transparent
  uint32_t fill_color = rgb(0, 0, 0);
  bool bordered = true;
  uint32_t border_color = rgb(0, 0, 0);
  int border_width = 1;
  // How its pixels meet what lies below: kCopyPen covers it, kXorPen combines the colours (drawn
  // twice over the same place, it leaves no trace), kMaskNotPen keeps only the colour bits that
  // are not in the pen.
  int draw_mode = kCopyPen;
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;
  // Property changes after construction repaint through this.
  void update() { changed(); }

 private:
  void draw_copied(Surface& target, const Rect& clip, int x, int y) const;
};

// A line between two points of its container.
class LineControl : public Control {
 public:
  LineControl(Form& form, std::string name, int index = -1, Control* container = nullptr);
  // Its two ends in the container's pixels.
  void set_points(int x1, int y1, int x2, int y2);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  uint32_t border_color = rgb(0, 0, 0);
  int border_width = 1;
  void reset() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A timer: ticks every `interval` ms while enabled. Setting either property restarts the
// countdown; interval 0 stops it. Ticks are delivered only by the event loop and do_events, at
// most one pending tick per timer, never inside its own tick.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  ~Timer() override;
  int interval() const { return interval_; }  // milliseconds between ticks (0: stopped)
  void set_interval(int ms);
  bool enabled() const { return Control::enabled(); }
  void set_enabled(bool on);
  std::function<void()> on_timer;  // the tick's handler
  void reset() override;

  // Event loop: when the next tick is due (or -1), and running it.
  int64_t due() const;
  void fire();

 private:
  void restart();
  int interval_ = 0;
  int64_t due_ = -1;
  bool running_ = false;
};

// An array of controls of one kind with the indices of the original, possibly sparse.
template <typename T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, std::initializer_list<int> indices,
               Control* container = nullptr) {
    for (int i : indices) add(form, name, i, container);
  }
  ControlArray(Form& form, std::string name, int first, int last, Control* container = nullptr) {
    for (int i = first; i <= last; ++i) add(form, name, i, container);
  }
  // The element of an index (throws for one the array does not have).
  T& operator()(int index) { return *items_.at(index); }
  const T& operator()(int index) const { return *items_.at(index); }
  T& operator[](int index) { return *items_.at(index); }
  bool has(int index) const { return items_.count(index) != 0; }  // the array has that index
  // Indices in ascending order.
  std::vector<int> indices() const {
    std::vector<int> out;
    for (auto& [i, c] : items_) out.push_back(i);
    return out;
  }
  // Calls f(index, element) for each element, in ascending order.
  template <typename F>
  void for_each(F f) {
    for (auto& [i, c] : items_) f(i, *c);
  }
  // Elements placed in another container (for arrays whose elements live in different boxes).
  T& add(Form& form, const std::string& name, int index, Control* container) {
    auto& slot = items_[index];
    slot = std::make_unique<T>(form, name, index, container);
    return *slot;
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

// ---- Windows --------------------------------------------------------------------------------

class Form : public PointerSetting {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Load runs Form_Load inside the caller; nothing when already loaded.
  void load();
  // Shows the window (loading it first). A modal show runs the event loop until the window is
  // hidden or unloaded, also when called from inside Form_Load.
  void show(bool modal = false);
  void hide();
  // Runs Form_Unload (which may cancel). Deferred while one of the window's handlers runs, then
  // done when the outermost one returns. Unloading an unloaded window does nothing.
  void unload();

  bool loaded() const { return loaded_ && !unload_pending_; }  // loaded, no unload pending
  bool visible() const { return visible_; }                    // shown
  bool is_modal() const;                                       // shown modal, its loop running

  // Place on the screen and size, in pixels.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top);
  void move(int left, int top, int width, int height);

  // The background colour and picture (a picture set by game code is traced).
  uint32_t back_color() const { return back_color_; }
  void set_back_color(uint32_t c);
  const Picture& picture() const { return picture_; }
  void set_picture(Picture picture);
  bool key_preview = false;  // the window sees keys before its focused text box
  // A disabled window gets no pointer or key events.
  bool enabled() const { return enabled_; }
  void set_enabled(bool v);
  std::string caption;

  // The controls of the window, in creation order.
  const std::vector<Control*>& controls() const { return all_controls_; }
  const std::vector<Control*>& children() const { return children_; }  // placed on the window
  // The control of a name and array index (-1: no array); null when there is none.
  Control* find_control(std::string_view name, int index = -1) const;

  // The control that gets typed keys (a text box).
  Control* focus() const { return focus_; }
  void set_focus(Control* control);

  // Handlers of the window, named as the original's.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_KeyDown(int& key_code, int shift) { (void)key_code, (void)shift; }
  virtual void Form_KeyPress(int& key_ascii) { (void)key_ascii; }
  virtual void Form_KeyUp(int& key_code, int shift) { (void)key_code, (void)shift; }
  virtual void Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void Form_Click() {}

  // Design-time properties of the controls, set at every load before Form_Load.
  virtual void design() {}

  // Draws the window at its place on the screen.
  void draw(Surface& screen) const;
  // True while the window is being set up (its pictures are not traced then).
  bool designing() const { return designing_; }

  // While a handler of this window runs (the toolkit counts them to defer unloads).
  class HandlerScope {
   public:
    explicit HandlerScope(Form& form);
    ~HandlerScope() noexcept(false);
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    Form& form_;
  };

  // The toolkit's bookkeeping: controls register with their window as they are built and go.
  void add_control(Control* control);
  void remove_control(Control* control);
  void add_child(Control* control);
  void remove_child(Control* control);
  size_t next_sequence() { return sequence_++; }
  // Every window of the program (windows register themselves when constructed).
  static const std::vector<Form*>& all();
  // Tests: every window unloaded and hidden without running handlers.
  static void reset_all();

 private:
  friend class Control;
  void trace_pointer(const Picture& icon) const override;
  void finish_unload();
  void load_stored_pictures();

  std::string name_;
  std::vector<Control*> all_controls_;
  std::vector<Control*> children_;
  Control* focus_ = nullptr;
  size_t sequence_ = 0;
  int left_ = 0, top_ = 0, width_ = kDefaultWidth, height_ = kDefaultHeight;
  uint32_t back_color_ = rgb(0, 0, 0);
  Picture picture_;
  bool enabled_ = true;
  bool loaded_ = false;
  bool visible_ = false;
  bool activated_ = false;
  bool designing_ = false;
  bool unload_pending_ = false;
  bool unloading_ = false;
  int handler_depth_ = 0;

  static constexpr int kDefaultWidth = 800;
  static constexpr int kDefaultHeight = 600;
};

// The screen-wide pointer (the original's Screen.MousePointer): anything but the default
// overrides every window's pointer.
void set_screen_mouse_pointer(int kind);
int screen_mouse_pointer();

// Where the pointer is on the screen, in pixels.
struct ScreenPoint {
  int x = 0, y = 0;
};
ScreenPoint pointer_position();

// The pointer picture shown at the pointer's position now (null: the standard arrow), for the
// desktop side and tests.
struct PointerShape {
  int kind = kPointerDefault;
  Picture picture;
};
PointerShape current_pointer();

// Composes the screen: every shown window in its order, bottom first.
void compose_screen(Surface& screen);

}  // namespace plat
