/*
 * Resamples and tints pictures on the CPU to the exact pixel size they are drawn at, and keeps the
 * results as textures from frame to frame. On a miss get() calls make(), which works out once per
 * axis which source pixels each output column and row takes, fills a surface with them and has
 * finish() turn it into a texture. A hit only stamps the entry with the current frame number.
 * end_frame() compares those stamps and then advances the number, so it belongs after a frame's
 * drawing. Returned textures stay owned here.
 */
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
    // Sampling at the middle of each output pixel keeps the picks centred: 5 source pixels from 0
    // onto 2 give a step of 2.5 and points 1.25 and 3.75, so pixels 1 and 3.
    const float at = in_from + (static_cast<float>(i) + 0.5f) * step;
    // The clamp keeps a part that reaches past the source from indexing outside it.
    out[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(at)), 0, in_source_size - 1);
  }
  return out;
}

const uint32_t* row_of(const SDL_Surface& in_source, int in_y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_source.pixels) +
                                           static_cast<ptrdiff_t>(in_y) * in_source.pitch);
}

// What one output pixel takes along an axis: source pixels first..last with
// their weights (a box when made smaller, the two nearest when larger).
struct sample_span {
  int first = 0, last = 0;
  float first_weight = 1.0f, last_weight = 1.0f;
};

std::vector<sample_span> smooth_spans(float in_from, float in_length, int in_count, int in_source_size) {
  std::vector<sample_span> out(static_cast<size_t>(in_count));
  const float step = in_length / static_cast<float>(in_count);
  const int top = in_source_size - 1;
  for (int i = 0; i < in_count; ++i) {
    sample_span& s = out[static_cast<size_t>(i)];
    if (step <= 1.0f) {
      // Pixel centres lie at half positions, hence the last - 0.5. With 2 pixels onto 4 the step
      // is 0.5 and output 1 falls at 0.25, so pixel 0 weighs 0.75 and pixel 1 weighs 0.25.
      const float at = in_from + (static_cast<float>(i) + 0.5f) * step - 0.5f;
      const float base = std::floor(at);
      s.first = std::clamp(static_cast<int>(base), 0, top);
      s.last = std::clamp(static_cast<int>(base) + 1, 0, top);
      s.last_weight = at - base;
      s.first_weight = 1.0f - s.last_weight;
      // At the source's edge both neighbours clamp to one pixel, which then carries the whole
      // weight.
      if (s.first == s.last) s.first_weight = 1.0f, s.last_weight = 0.0f;
      continue;
    }
    // Made smaller, output i covers the source from a to b. 5 pixels onto 2 give 0 to 2.5 and 2.5
    // to 5: pixels 0, 1, 2 weighing 1, 1, 0.5, then pixels 2, 3, 4 weighing 0.5, 1, 1.
    const float a = in_from + static_cast<float>(i) * step, b = a + step;
    s.first = std::clamp(static_cast<int>(std::floor(a)), 0, top);
    // ceil(b) - 1 leaves out a pixel that begins exactly at b, since none of it is covered.
    s.last = std::clamp(static_cast<int>(std::ceil(b)) - 1, s.first, top);
    s.first_weight = static_cast<float>(s.first + 1) - a;
    s.last_weight = s.last > s.first ? b - static_cast<float>(s.last) : 0.0f;
    if (s.last == s.first) s.first_weight = 1.0f;
  }
  return out;
}

// Pixels between the two ends are covered whole, so only the ends carry stored weights.
float weight_at(const sample_span& in_span, int in_at) {
  return in_at == in_span.first ? in_span.first_weight : in_at == in_span.last ? in_span.last_weight : 1.0f;
}

// The weighted mean of the pixels a pair of spans covers, colours weighted
// by their alpha so clear pixels lend no colour to an edge.
uint32_t mean_of(const SDL_Surface& in_source, const sample_span& in_x, const sample_span& in_y) {
  float a = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, total = 0.0f;
  for (int y = in_y.first; y <= in_y.last; ++y) {
    const float wy = weight_at(in_y, y);
    if (wy <= 0.0f) continue;
    const uint32_t* row = row_of(in_source, y);
    for (int x = in_x.first; x <= in_x.last; ++x) {
      const float w = wy * weight_at(in_x, x);
      if (w <= 0.0f) continue;
      const uint32_t p = row[x];
      const float pa = static_cast<float>(p >> 24) * w;
      a += pa;
      r += static_cast<float>((p >> 16) & 0xFFu) * pa;
      g += static_cast<float>((p >> 8) & 0xFFu) * pa;
      b += static_cast<float>(p & 0xFFu) * pa;
      total += w;
    }
  }
  // A fully clear area has no colour to average and would divide by zero below.
  if (total <= 0.0f || a <= 0.0f) return 0;
  const auto channel = [](float in_v) { return static_cast<uint32_t>(std::clamp(std::lround(in_v), 0L, 255L)); };
  // Alpha is divided by the covered area, colours by the summed alpha: an opaque red pixel and a
  // clear one in equal shares give alpha 128 and full red, not a darkened one.
  return (channel(a / total) << 24) | (channel(r / a) << 16) | (channel(g / a) << 8) | channel(b / a);
}

uint32_t tinted(uint32_t in_pixel, SDL_Color in_tint) {
  auto channel = [in_pixel](int in_shift, Uint8 in_by) {
    const uint32_t v = (in_pixel >> in_shift) & 0xFFu;
    // Adding 127 rounds to the nearest, and a tint of 255 leaves the value exact. 200 tinted by
    // 128 gives 25727 / 255 = 100.
    return ((v * in_by + 127u) / 255u) << in_shift;
  };
  return (in_pixel & 0xFF000000u) | channel(16, in_tint.r) | channel(8, in_tint.g) | channel(0, in_tint.b);
}

}  // namespace

// The renderer must outlive this object, because destroying an SDL renderer destroys its textures
// too.
sized_textures::~sized_textures() {
  for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* sized_textures::get(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w,
                                 int in_h, SDL_Color in_tint, bool in_smooth) {
  if (in_w < 1 || in_h < 1 || in_source.w < 1 || in_source.h < 1) return nullptr;
  const uint32_t tint = (static_cast<uint32_t>(in_tint.r) << 16) | (static_cast<uint32_t>(in_tint.g) << 8) | in_tint.b;
  // The source counts by its address, not its pixels, so a surface changed in place would still
  // find its earlier texture. in_opaque is not part of the key: pass the same value for the same
  // source.
  const key k{&in_source, in_part.x, in_part.y, in_part.w, in_part.h, in_w, in_h, tint, in_smooth};
  if (auto it = textures_.find(k); it != textures_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Texture* made = make(in_source, in_opaque, in_part, in_w, in_h, in_tint, in_smooth);
  // A failure is not kept, so the next call tries again.
  if (made) textures_.emplace(k, entry{made, frame_});
  return made;
}

SDL_Texture* sized_textures::make(const SDL_Surface& in_source, bool in_opaque, const SDL_FRect& in_part, int in_w,
                                  int in_h, SDL_Color in_tint, bool in_smooth) {
  // Both formats take 4 bytes a pixel with the colours at the same bits, so the loops below write
  // either one alike.
  const Uint32 format = in_opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 32, format);
  if (!out) return nullptr;
  const bool plain = in_tint.r == 255 && in_tint.g == 255 && in_tint.b == 255;
  if (in_smooth) {
    const std::vector<sample_span> columns = smooth_spans(in_part.x, in_part.w, in_w, in_source.w);
    const std::vector<sample_span> rows = smooth_spans(in_part.y, in_part.h, in_h, in_source.h);
    for (int y = 0; y < in_h; ++y) {
      auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
      for (int x = 0; x < in_w; ++x) {
        const uint32_t p = mean_of(in_source, columns[static_cast<size_t>(x)], rows[static_cast<size_t>(y)]);
        to[x] = plain ? p : tinted(p, in_tint);
      }
    }
    return finish(out);
  }
  const std::vector<int> columns = sample_points(in_part.x, in_part.w, in_w, in_source.w);
  const std::vector<int> rows = sample_points(in_part.y, in_part.h, in_h, in_source.h);
  for (int y = 0; y < in_h; ++y) {
    const uint32_t* from = row_of(in_source, rows[static_cast<size_t>(y)]);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < in_w; ++x) {
      const uint32_t p = from[columns[static_cast<size_t>(x)]];
      to[x] = plain ? p : tinted(p, in_tint);
    }
  }
  return finish(out);
}

// SDL copies the pixels into the texture, so the surface can go whether or not that worked; a
// failure returns null.
SDL_Texture* sized_textures::finish(SDL_Surface* in_pixels) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, in_pixels);
  SDL_FreeSurface(in_pixels);
  return tex;
}

void sized_textures::end_frame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture last drawn in frame 3 survives the ends of frames 3 and 4 (3 + 1 < 4 is false) and
    // is freed at the end of frame 5.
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
