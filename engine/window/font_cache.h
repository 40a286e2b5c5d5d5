#pragma once
// The window's fonts (one TrueType file opened at each pixel size asked
// for) and the textures of the text runs drawn lately. A run's texture holds
// the text in its ink over a shadow of the opposite lightness one pixel down
// and right, so it reads on a ground of its own colour and draws in one
// unmodulated copy (the cheap one for the software renderer). Textures not
// drawn for a while are freed.
// A missing font gives one diagnostics line; every text then draws as its
// placeholder (null here). A run with characters the font lacks takes them
// from the fallback font; without that font they draw as the font's boxes.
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
// Baekmuk Dotum as Debian installs it: the glyphs the main font lacks (the
// Hangul of the tools' captions) are drawn from it.
inline constexpr const char* FALLBACK_FONT_PATH = "/usr/share/fonts/truetype/baekmuk/dotum.ttf";

struct run_texture {
  SDL_Texture* texture = nullptr;  // width + SHADOW_OFFSET by height + SHADOW_OFFSET pixels
  int width = 0;                   // of the text alone: where the next run starts
  int height = 0;
};

inline constexpr int SHADOW_OFFSET = 1;
// The shadow's opacity against the text's.
inline constexpr float SHADOW_SHARE = 0.75f;

class font_cache {
 public:
  font_cache(SDL_Renderer* in_renderer, std::string in_font_path, std::string in_fallback_path = FALLBACK_FONT_PATH);
  ~font_cache();
  font_cache(const font_cache&) = delete;
  font_cache& operator=(const font_cache&) = delete;

  // The font at a pixel size (clamped to 4..200); null without a usable font file.
  TTF_Font* font(int in_pixel_size);
  // The run drawn in the ink (its alpha ignored) at the size; an empty
  // texture for empty text or no font.
  run_texture run(std::string_view in_text, int in_pixel_size, SDL_Color in_ink);
  // Frees the run textures not used since the previous call (once a frame).
  void end_frame();

 private:
  struct cached_run {
    run_texture tex;
    uint64_t used = 0;
  };
  struct run_key {
    int size;
    uint32_t ink;
    std::string text;
  };
  // Orders keys by size, ink and text; compares with a looked-for text without copying it.
  struct run_order {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.size != b.size) return a.size < b.size;
      if (a.ink != b.ink) return a.ink < b.ink;
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  struct run_lookup {
    int size;
    uint32_t ink;
    std::string_view text;
  };
  // The fallback font at a pixel size already clamped; null without it.
  TTF_Font* fallback(int in_size);
  // The run's glyphs in white, ARGB; each character from the font that has it.
  SDL_Surface* render_glyphs(TTF_Font* in_font, int in_size, const std::string& in_text);
  SDL_Texture* make_run(TTF_Font* in_font, int in_size, const std::string& in_text, SDL_Color in_ink, int& out_w,
                        int& out_h);
  // One font file opened at each size asked for; a missing file is told once.
  struct face {
    std::string path;
    const char* role;     // the diagnostics line's start
    const char* without;  // what a missing file means
    bool missing = false;
    std::map<int, TTF_Font*> sizes;
    face(std::string in_path, const char* in_role, const char* in_without)
        : path(std::move(in_path)), role(in_role), without(in_without) {}
    face(const face&) = delete;
    face& operator=(const face&) = delete;
    ~face();
    TTF_Font* at(int in_size);
  };
  SDL_Renderer* renderer_;
  face main_;
  face fallback_;
  std::map<run_key, cached_run, run_order> runs_;
  uint64_t frame_ = 1;
};

}  // namespace engine::window
