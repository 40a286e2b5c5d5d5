/*
 * Copies a window's pixels over its own X connection into a new SDL surface. An error handler
 * installed around the requests records the error code in a global, which then helps decide
 * whether the image is used. The handler applies to the whole process, so grabs must not overlap
 * in threads.
 */
#include "x_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace window_shot {

namespace {

int g_x_error = 0;

// Xlib's own handler ends the process; a window that went away is a failed grab instead.
int keep_x_error(Display*, XErrorEvent* in_event) {
  g_x_error = in_event->error_code;
  return 0;
}

// Scales a channel of up to 8 bits or so to 0..255: mask 0xf800 gives shift 11 and a top value of
// 31, so 16 becomes 16 * 255 / 31 = 131.
uint8_t channel(unsigned long in_pixel, unsigned long in_mask) {
  if (in_mask == 0) return 0;
  const int shift = std::countr_zero(in_mask);
  const unsigned long most = in_mask >> shift;
  return static_cast<uint8_t>(((in_pixel & in_mask) >> shift) * 255 / most);
}

}  // namespace

SDL_Surface* grab_window(unsigned long in_window, std::string& out_why) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    out_why = "cannot open the display";
    return nullptr;
  }
  g_x_error = 0;
  XErrorHandler previous = XSetErrorHandler(keep_x_error);
  XWindowAttributes attributes{};
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, in_window, &attributes) != 0 && attributes.map_state == IsViewable)
    image = XGetImage(display, in_window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  // Brings in outstanding errors while keep_x_error is still installed; after the next line they
  // would go to the previous handler.
  XSync(display, False);
  XSetErrorHandler(previous);
  SDL_Surface* shot = nullptr;
  // A window that is not viewable also ends here, with error code 0.
  if (image == nullptr || g_x_error != 0) {
    out_why = "cannot read the window (X error " + std::to_string(g_x_error) + ")";
  } else {
    shot = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; shot != nullptr && y < image->height; ++y) {
      auto* row = static_cast<uint8_t*>(shot->pixels) + static_cast<size_t>(y) * shot->pitch;
      for (int x = 0; x < image->width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        row[3 * x] = channel(pixel, image->red_mask);
        row[3 * x + 1] = channel(pixel, image->green_mask);
        row[3 * x + 2] = channel(pixel, image->blue_mask);
      }
    }
    if (shot == nullptr) out_why = SDL_GetError();
  }
  if (image != nullptr) XDestroyImage(image);
  XCloseDisplay(display);
  return shot;
}

}  // namespace window_shot
