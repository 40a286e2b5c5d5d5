#pragma once
// The window's fonts (one TrueType file opened at each pixel size asked
// for) and the textures of the text runs drawn lately. A run's texture is
// white; the drawer tints it. Textures not drawn for a while are freed.
// A missing font gives one diagnostics line; every text then draws as its
// placeholder (null here).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::window {

// DejaVu Sans as Debian installs it.
inline constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct run_texture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class font_cache {
 public:
  font_cache(SDL_Renderer* in_renderer, std::string in_font_path);
  ~font_cache();
  font_cache(const font_cache&) = delete;
  font_cache& operator=(const font_cache&) = delete;

  // The font at a pixel size (clamped to 4..200); null without a usable font file.
  TTF_Font* font(int in_pixel_size);
  // The run drawn white at the size; an empty texture for empty text or no font.
  run_texture run(std::string_view in_text, int in_pixel_size);
  // Frees the run textures not used since the previous call (once a frame).
  void end_frame();

 private:
  struct cached_run {
    run_texture tex;
    uint64_t used = 0;
  };
  SDL_Renderer* renderer_;
  std::string font_path_;
  bool font_missing_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<int, std::string>, cached_run, std::less<>> runs_;
  uint64_t frame_ = 1;
};

}  // namespace engine::window
