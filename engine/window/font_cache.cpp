#include "engine/window/font_cache.h"

#include <algorithm>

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

run_texture font_cache::run(std::string_view in_text, int in_pixel_size) {
  if (in_text.empty()) return {};
  auto key = std::make_pair(in_pixel_size, std::string(in_text));
  if (auto it = runs_.find(key); it != runs_.end()) {
    it->second.used = frame_;
    return it->second.tex;
  }
  TTF_Font* f = font(in_pixel_size);
  if (!f) return {};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, key.second.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return {};
  run_texture tex{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!tex.texture) return {};
  runs_.emplace(std::move(key), cached_run{tex, frame_});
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
