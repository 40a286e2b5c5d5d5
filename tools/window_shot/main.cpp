// window_shot WINDOW OUT.png [[--unit] X Y W H]: writes the X window's
// picture as a PNG and checks it: a picture, not one colour; with a box, a
// label drawn in it; with --unit and a box, a unit drawn in it over the
// background around it. Prints one line of what it found. Exit 0 when the checks pass, 1 when
// one fails, 2 when the window cannot be read or the PNG written.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shot_check.h"
#include "x_grab.h"

namespace {

bool read_int(const char* in_text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(in_text, &end, 0);
  if (end == in_text || *end != '\0') return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  window_shot::box box;
  int window = 0;
  const bool is_unit = argc == 8 && std::string(argv[3]) == "--unit";
  const bool with_box = argc == 7 || is_unit;
  const int at = is_unit ? 4 : 3;
  if ((argc != 3 && !with_box) || !read_int(argv[1], window) ||
      (with_box && !(read_int(argv[at], box.x) && read_int(argv[at + 1], box.y) && read_int(argv[at + 2], box.w) &&
                     read_int(argv[at + 3], box.h)))) {
    std::fprintf(stderr, "usage: window_shot WINDOW OUT.png [[--unit] X Y W H]\n");
    return 2;
  }
  std::string why;
  SDL_Surface* shot = window_shot::grab_window(static_cast<unsigned long>(window), why);
  if (shot == nullptr) {
    std::fprintf(stderr, "window_shot: %s\n", why.c_str());
    return 2;
  }
  if (IMG_SavePNG(shot, argv[2]) != 0) {
    std::fprintf(stderr, "window_shot: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(shot);
    return 2;
  }
  const window_shot::check_result picture = window_shot::check_picture(*shot);
  window_shot::check_result inside{true, ""};
  if (with_box) inside = is_unit ? window_shot::check_drawn(*shot, box) : window_shot::check_label(*shot, box);
  SDL_FreeSurface(shot);
  const char* what = !with_box ? "" : is_unit ? (inside.ok ? "; a unit drawn in its box (" : "; NO unit drawn in its box (")
                                             : (inside.ok ? "; label in its box (" : "; NO label in its box (");
  std::printf("%s: %s (%s)%s%s%s\n", argv[2], picture.ok ? "a picture" : "NOT a picture", picture.detail.c_str(), what,
              inside.detail.c_str(), with_box ? ")" : "");
  return picture.ok && inside.ok ? 0 : 1;
}
