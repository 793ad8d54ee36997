// The X screen as a person sees it, for the desktop tests. Apart from them, because Xlib's macros
// (None, Bool, Status ...) clash with every other header.
#include "tests/platform/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orv::testing {

XScreenShot x_screen() {
  XScreenShot shot;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return shot;
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image =
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image) {
    shot.width = attributes.width;
    shot.height = attributes.height;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return shot;
}

}  // namespace orv::testing
