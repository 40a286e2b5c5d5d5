/*
 * Draws text runs into cached textures. run looks for a texture by size, ink and text; on a miss
 * make_run has render_glyphs lay out white glyphs, uses only their alpha as coverage, and composes
 * ink and shadow from it. Fonts open on first use and stay open, while runs are freed soon after
 * they stop being drawn. end_frame advances the counter that run stamps on each texture, so it
 * must be called once per frame.
 */
#include "engine/window/font_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/diagnostics.h"

namespace engine::window {

namespace {
constexpr const char* TAG = "window.font";

// The code point of the UTF-8 character at io_at, which moves past it; a
// broken sequence reads as its first byte.
uint32_t next_code_point(const std::string& in_text, size_t& io_at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(in_text[i]); };
  const unsigned char lead = byte(io_at);
  // The lead byte tells how many bytes follow: 0xC3 has one, so 0xC3 0xA9 reads as (0x03 << 6) |
  // 0x29 = 0xE9.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is caught before its missing bytes are read. Each
  // path moves io_at by at least one, so callers' loops end.
  if (extra > 0 && io_at + static_cast<size_t>(extra) >= in_text.size()) return byte(io_at++);
  uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(io_at + static_cast<size_t>(i)) & 0xC0) != 0x80) return byte(io_at++);
    code = (code << 6) | (byte(io_at + static_cast<size_t>(i)) & 0x3Fu);
  }
  io_at += static_cast<size_t>(extra) + 1;
  return code;
}

}  // namespace

font_cache::font_cache(SDL_Renderer* in_renderer, std::string in_font_path, std::string in_fallback_path)
    : renderer_(in_renderer),
      main_{std::move(in_font_path), "no font", "texts draw as placeholders"},
      fallback_{std::move(in_fallback_path), "no fallback font", "characters the font lacks draw as boxes"} {}

// Textures go here and the fonts afterwards, in the faces' destructors, so both the renderer and
// SDL_ttf must still be up.
font_cache::~font_cache() {
  for (auto& [key, run] : runs_) SDL_DestroyTexture(run.tex.texture);
}

TTF_Font* font_cache::face::at(int in_size) {
  if (missing) return nullptr;
  if (auto it = sizes.find(in_size); it != sizes.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), in_size);
  if (!f) {
    // One failed open marks the face as missing for all sizes, so the file is not tried again and
    // the line is reported once.
    missing = true;
    report(TAG, std::string(role) + " at " + path + " (" + TTF_GetError() + "); " + without);
    return nullptr;
  }
  sizes.emplace(in_size, f);
  return f;
}

font_cache::face::~face() {
  for (auto& [size, f] : sizes) TTF_CloseFont(f);
}

TTF_Font* font_cache::font(int in_pixel_size) { return main_.at(std::clamp(in_pixel_size, 4, 200)); }

TTF_Font* font_cache::fallback(int in_size) { return fallback_.at(in_size); }

run_texture font_cache::run(std::string_view in_text, int in_pixel_size, SDL_Color in_ink) {
  if (in_text.empty()) return {};
  // Packs the colour as 0xRRGGBB: (255, 128, 0) becomes 0xFF8000. Alpha is left out, so inks that
  // differ only in alpha share a run.
  const uint32_t ink = (static_cast<uint32_t>(in_ink.r) << 16) | (static_cast<uint32_t>(in_ink.g) << 8) | in_ink.b;
  if (auto it = runs_.find(run_lookup{in_pixel_size, ink, in_text}); it != runs_.end()) {
    it->second.used = frame_;
    return it->second.tex;
  }
  TTF_Font* f = font(in_pixel_size);
  if (!f) return {};
  // The key holds the size as asked, not clamped: sizes 2 and 3 both draw at 4 but are cached
  // apart.
  run_key key{in_pixel_size, ink, std::string(in_text)};
  run_texture tex;
  tex.texture = make_run(f, std::clamp(in_pixel_size, 4, 200), key.text, in_ink, tex.width, tex.height);
  // Failures are not cached, so the next call for this run tries again.
  if (!tex.texture) return {};
  runs_.emplace(std::move(key), cached_run{tex, frame_});
  return tex;
}

// The returned surface belongs to the caller; null means that nothing could be drawn.
SDL_Surface* font_cache::render_glyphs(TTF_Font* in_font, int in_size, const std::string& in_text) {
  // The text cut where the font that draws it changes, each piece rendered and laid on one baseline.
  struct piece {
    TTF_Font* font;
    std::string text;
  };
  std::vector<piece> pieces;
  for (size_t at = 0; at < in_text.size();) {
    size_t next = at;
    const uint32_t code = next_code_point(in_text, next);
    TTF_Font* f = in_font;
    // The fallback is asked for only when a character is lacking, so its file is not opened before
    // then. If it lacks the character too, the main font stays and draws its box.
    if (!TTF_GlyphIsProvided32(in_font, code))
      if (TTF_Font* other = fallback(in_size); other && TTF_GlyphIsProvided32(other, code)) f = other;
    // Neighbouring characters of one font share a piece. If only "c" needs the fallback, "abca"
    // makes three pieces: "ab", "c" and "a".
    if (pieces.empty() || pieces.back().font != f) pieces.push_back({f, {}});
    pieces.back().text.append(in_text, at, next - at);
    at = next;
  }
  const SDL_Color white{255, 255, 255, 255};
  struct drawn {
    SDL_Surface* glyphs;
    int ascent;
  };
  std::vector<drawn> rendered;
  int width = 0, ascent = 0, descent = 0;
  for (const piece& p : pieces) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), white);
    SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raw);
    // A piece that fails to render is left out and the others close up.
    if (!argb) continue;
    rendered.push_back({argb, TTF_FontAscent(p.font)});
    width += argb->w;
    ascent = std::max(ascent, rendered.back().ascent);
    // The part below the baseline is tracked apart from the ascent, because the tallest ascent and
    // the deepest descent can come from different fonts.
    descent = std::max(descent, argb->h - rendered.back().ascent);
  }
  // A single piece needs no joining, so its surface is handed over without a copy.
  if (pieces.size() == 1) return rendered.empty() ? nullptr : rendered.front().glyphs;
  SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
  int x = 0;
  for (const drawn& each : rendered) {
    if (out) {
      // Without blending, the glyphs' alpha is copied as it is instead of being mixed with the
      // empty target.
      SDL_SetSurfaceBlendMode(each.glyphs, SDL_BLENDMODE_NONE);
      // With ascents of 15 and 12, the second piece starts at y = 3 and both baselines fall on row
      // 15.
      SDL_Rect at{x, ascent - each.ascent, each.glyphs->w, each.glyphs->h};
      SDL_BlitSurface(each.glyphs, nullptr, out, &at);
      x += each.glyphs->w;
    }
    // Freed even when out could not be made, so a failure leaks no pieces.
    SDL_FreeSurface(each.glyphs);
  }
  return out;
}

SDL_Texture* font_cache::make_run(TTF_Font* in_font, int in_size, const std::string& in_text, SDL_Color in_ink,
                                  int& out_w, int& out_h) {
  SDL_Surface* glyphs = render_glyphs(in_font, in_size, in_text);
  if (!glyphs) return nullptr;
  out_w = glyphs->w;
  out_h = glyphs->h;
  // The extra row and column hold the shadow of the last glyph pixels; out_w and out_h stay those
  // of the text alone.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, out_w + SHADOW_OFFSET, out_h + SHADOW_OFFSET, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    SDL_FreeSurface(glyphs);
    return nullptr;
  }
  const float ink[3] = {static_cast<float>(in_ink.r), static_cast<float>(in_ink.g), static_cast<float>(in_ink.b)};
  // Weighted brightness of the ink from 0 to 1. White gives 1 and gets a black shadow; pure red
  // gives 0.3 and gets a white one.
  const float light = (ink[0] * 0.3f + ink[1] * 0.59f + ink[2] * 0.11f) / 255.0f;
  const float shade = light > 0.5f ? 0.0f : 255.0f;
  // The glyphs' coverage (their alpha) at a point, 0 outside.
  auto coverage = [glyphs](int in_x, int in_y) {
    // The shadow's look-up runs to -1 and the text's to w and h, so both sides need the check.
    if (in_x < 0 || in_y < 0 || in_x >= glyphs->w || in_y >= glyphs->h) return 0.0f;
    const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<ptrdiff_t>(in_y) * glyphs->pitch;
    return static_cast<float>(reinterpret_cast<const uint32_t*>(row)[in_x] >> 24) / 255.0f;
  };
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      // The text over its shadow, straight (not premultiplied) alpha.
      const float t = coverage(x, y);
      // The shadow shows only where the text leaves room, which keeps t + s at 1 or below and the
      // alpha within its byte.
      const float s = coverage(x - SHADOW_OFFSET, y - SHADOW_OFFSET) * SHADOW_SHARE * (1.0f - t);
      const float a = t + s;
      if (a <= 0.0f) {
        row[x] = 0;
        continue;
      }
      uint32_t pixel = static_cast<uint32_t>(std::lround(a * 255.0f)) << 24;
      // Dividing by a undoes the weighting, as straight alpha needs. White ink with t = 0.5 over
      // full shadow coverage has s = 0.375 and a = 0.875: alpha 223, channels 146.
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
    // A run last used in frame 5 is kept at the ends of frames 5 and 6 and freed at the end of 7,
    // so skipping one frame does not cost a redraw.
    if (it->second.used + 1 < frame_) {
      SDL_DestroyTexture(it->second.tex.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
  // Advanced after the sweep, so the ages above are measured against the frame that is ending.
  ++frame_;
}

}  // namespace engine::window
