#include "engine/window/sized_textures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::window {

namespace {

// The source pixel shown at each of in_count output pixels along one axis.
std::vector<int> sample_points(float in_from, float in_length, int in_count, int in_source_size) {
  std::vector<int> out(static_cast<size_t>(in_count));
  const float step = in_length / static_cast<float>(in_count);
  for (int i = 0; i < in_count; ++i) {
    const float at = in_from + (static_cast<float>(i) + 0.5f) * step;
    out[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(at)), 0, in_source_size - 1);
  }
  return out;
}

uint32_t tinted(uint32_t in_pixel, SDL_Color in_tint) {
  auto channel = [in_pixel](int in_shift, Uint8 in_by) {
    const uint32_t v = (in_pixel >> in_shift) & 0xFFu;
    return ((v * in_by + 127u) / 255u) << in_shift;
  };
  return (in_pixel & 0xFF000000u) | channel(16, in_tint.r) | channel(8, in_tint.g) | channel(0, in_tint.b);
}

}  // namespace

sized_textures::~sized_textures() {
  for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* sized_textures::get(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w,
                                 int in_h, SDL_Color in_tint) {
  if (in_w < 1 || in_h < 1 || in_source.w < 1 || in_source.h < 1) return nullptr;
  const uint32_t tint = (static_cast<uint32_t>(in_tint.r) << 16) | (static_cast<uint32_t>(in_tint.g) << 8) | in_tint.b;
  const key k{&in_source, in_part.x, in_part.y, in_part.w, in_part.h, in_w, in_h, tint};
  if (auto it = textures_.find(k); it != textures_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Texture* made = make(in_source, in_opaque, in_part, in_w, in_h, in_tint);
  if (made) textures_.emplace(k, entry{made, frame_});
  return made;
}

SDL_Texture* sized_textures::make(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w,
                                  int in_h, SDL_Color in_tint) {
  const Uint32 format = in_opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 32, format);
  if (!out) return nullptr;
  const std::vector<int> columns = sample_points(in_part.x, in_part.w, in_w, in_source.w);
  const std::vector<int> rows = sample_points(in_part.y, in_part.h, in_h, in_source.h);
  const bool plain = in_tint.r == 255 && in_tint.g == 255 && in_tint.b == 255;
  for (int y = 0; y < in_h; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_source.pixels) +
                                                         static_cast<ptrdiff_t>(rows[static_cast<size_t>(y)]) * in_source.pitch);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < in_w; ++x) {
      const uint32_t p = from[columns[static_cast<size_t>(x)]];
      to[x] = plain ? p : tinted(p, in_tint);
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  return tex;
}

void sized_textures::end_frame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.used + 1 < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine::window
