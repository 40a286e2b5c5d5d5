#include "engine/window/font_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/diagnostics.h"

namespace engine::window {

namespace {
constexpr const char* TAG = "window.font";
}

font_cache::font_cache(SDL_Renderer* in_renderer, std::string in_font_path)
    : renderer_(in_renderer), font_path_(std::move(in_font_path)) {}

font_cache::~font_cache() {
  for (auto& [key, run] : runs_) SDL_DestroyTexture(run.tex.texture);
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* font_cache::font(int in_pixel_size) {
  if (font_missing_) return nullptr;
  const int size = std::clamp(in_pixel_size, 4, 200);
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(font_path_.c_str(), size);
  if (!f) {
    font_missing_ = true;
    report(TAG, "no font at " + font_path_ + " (" + TTF_GetError() + "); texts draw as placeholders");
    return nullptr;
  }
  fonts_.emplace(size, f);
  return f;
}

run_texture font_cache::run(std::string_view in_text, int in_pixel_size, SDL_Color in_ink) {
  if (in_text.empty()) return {};
  const uint32_t ink = (static_cast<uint32_t>(in_ink.r) << 16) | (static_cast<uint32_t>(in_ink.g) << 8) | in_ink.b;
  if (auto it = runs_.find(run_lookup{in_pixel_size, ink, in_text}); it != runs_.end()) {
    it->second.used = frame_;
    return it->second.tex;
  }
  TTF_Font* f = font(in_pixel_size);
  if (!f) return {};
  run_key key{in_pixel_size, ink, std::string(in_text)};
  run_texture tex;
  tex.texture = make_run(f, key.text, in_ink, tex.width, tex.height);
  if (!tex.texture) return {};
  runs_.emplace(std::move(key), cached_run{tex, frame_});
  return tex;
}

SDL_Texture* font_cache::make_run(TTF_Font* in_font, const std::string& in_text, SDL_Color in_ink, int& out_w,
                                  int& out_h) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(in_font, in_text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* glyphs = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(rendered);
  if (!glyphs) return nullptr;
  out_w = glyphs->w;
  out_h = glyphs->h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, out_w + SHADOW_OFFSET, out_h + SHADOW_OFFSET, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    SDL_FreeSurface(glyphs);
    return nullptr;
  }
  const float ink[3] = {static_cast<float>(in_ink.r), static_cast<float>(in_ink.g), static_cast<float>(in_ink.b)};
  const float light = (ink[0] * 0.3f + ink[1] * 0.59f + ink[2] * 0.11f) / 255.0f;
  const float shade = light > 0.5f ? 0.0f : 255.0f;
  // The glyphs' coverage (their alpha) at a point, 0 outside.
  auto coverage = [glyphs](int in_x, int in_y) {
    if (in_x < 0 || in_y < 0 || in_x >= glyphs->w || in_y >= glyphs->h) return 0.0f;
    const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<ptrdiff_t>(in_y) * glyphs->pitch;
    return static_cast<float>(reinterpret_cast<const uint32_t*>(row)[in_x] >> 24) / 255.0f;
  };
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      // The text over its shadow, straight (not premultiplied) alpha.
      const float t = coverage(x, y);
      const float s = coverage(x - SHADOW_OFFSET, y - SHADOW_OFFSET) * SHADOW_SHARE * (1.0f - t);
      const float a = t + s;
      if (a <= 0.0f) {
        row[x] = 0;
        continue;
      }
      uint32_t pixel = static_cast<uint32_t>(std::lround(a * 255.0f)) << 24;
      for (int c = 0; c < 3; ++c)
        pixel |= static_cast<uint32_t>(std::lround((ink[c] * t + shade * s) / a)) << (16 - 8 * c);
      row[x] = pixel;
    }
  }
  SDL_FreeSurface(glyphs);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

void font_cache::end_frame() {
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (it->second.used + 1 < frame_) {
      SDL_DestroyTexture(it->second.tex.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine::window
