// Keys and message boxes of the desktop side: SDL's keys to the original toolkit's key codes,
// and the original message box styles to buttons.
#include <SDL.h>

#include "platform/desktop/desktop_side.h"
#include "platform/forms.h"

namespace plat::desktop {

int toolkit_key_code(int sdl_keycode, int sdl_scancode) {
  const SDL_Keycode key = sdl_keycode;
  if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_ESCAPE:
      return kKeyEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kKeyReturn;
    case SDLK_BACKSPACE:
      return kKeyBack;
    case SDLK_TAB:
      return kKeyTab;
    case SDLK_SPACE:
      return kKeySpace;
    case SDLK_LEFT:
      return kKeyLeft;
    case SDLK_UP:
      return kKeyUp;
    case SDLK_RIGHT:
      return kKeyRight;
    case SDLK_DOWN:
      return kKeyDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return kKeyMenu;
    case SDLK_PAGEUP:
      return kKeyPageUp;
    case SDLK_PAGEDOWN:
      return kKeyPageDown;
    case SDLK_END:
      return kKeyEnd;
    case SDLK_HOME:
      return kKeyHome;
    case SDLK_INSERT:
      return kKeyInsert;
    case SDLK_DELETE:
      return kKeyDelete;
    default:
      break;
  }
  // Letters by what the layout prints on the key (A is where a French keyboard has it).
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  // The digit row gives its digits whatever the layout types with it (& é " ' ( on a French
  // keyboard), as the original's key codes did.
  const SDL_Scancode scan = static_cast<SDL_Scancode>(sdl_scancode);
  if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) return '1' + (scan - SDL_SCANCODE_1);
  if (scan == SDL_SCANCODE_0) return '0';
  if (key >= SDLK_0 && key <= SDLK_9) return key;
  return 0;
}

int toolkit_shift_mask(int sdl_modifiers) {
  int mask = 0;
  if (sdl_modifiers & KMOD_SHIFT) mask |= kShiftMask;
  if (sdl_modifiers & KMOD_CTRL) mask |= kCtrlMask;
  if (sdl_modifiers & KMOD_ALT) mask |= kAltMask;
  return mask;
}

MessageBoxLayout message_box_layout(int style) {
  static constexpr const char* kLabels[] = {"",          "OK",      "Annuler", "Abandonner",
                                            "Réessayer", "Ignorer", "Oui",     "Non"};
  MessageBoxLayout layout;
  auto add = [&](int answer) { layout.buttons.push_back({answer, kLabels[answer]}); };
  switch (style & 7) {
    case 1:
      add(kOk), add(kCancel);
      layout.escape_answer = kCancel;
      break;
    case 2:  // the original's box had no way out but its three buttons
      add(kAbort), add(kRetry), add(kIgnore);
      break;
    case 3:
      add(kYes), add(kNo), add(kCancel);
      layout.escape_answer = kCancel;
      break;
    case 4:
      add(kYes), add(kNo);
      break;
    case 5:
      add(kRetry), add(kCancel);
      layout.escape_answer = kCancel;
      break;
    default:
      add(kOk);
      layout.escape_answer = kOk;
      break;
  }
  // The second or third button can be the default one (256, 512).
  size_t default_index = static_cast<size_t>((style >> 8) & 3);
  if (default_index >= layout.buttons.size()) default_index = 0;
  layout.enter_answer = layout.buttons[default_index].answer;
  switch (style & 0x70) {
    case 16:
      layout.icon = MessageBoxLayout::kError;
      break;
    case 32:
    case 48:
      layout.icon = MessageBoxLayout::kWarning;
      break;
    case 64:
      layout.icon = MessageBoxLayout::kInformation;
      break;
    default:
      break;
  }
  return layout;
}

}  // namespace plat::desktop
