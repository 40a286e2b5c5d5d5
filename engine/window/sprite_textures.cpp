/*
 * Finds or makes the texture for a name once and then answers from a map. get() tries the kept
 * textures, the art set, a PNG and at last a placeholder, while art() stops after the art set. New
 * surfaces go through keep(), which uploads them and holds on to the pixels, so that grey() and
 * outside scalers can read them back through source_of(). shaped() and grey() take a texture made
 * here and return a variant, kept under a key of its own. Textures and surfaces live until the
 * destructor, so callers never free them.
 */
#include "engine/window/sprite_textures.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/diagnostics.h"
#include "engine/text_resource.h"
#include "engine/window/font_cache.h"
#include "engine/window/shape_pixels.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "window.sprite";
constexpr int PLACEHOLDER_SIZE = 64;
// The longest placeholder is 2^(MAX_SHAPE_STEP / 2) times its short side.
constexpr int MAX_SHAPE_STEP = 8;
// The initials fill at most this share of the placeholder's width.
constexpr float LETTERS_SHARE = 0.85f;

// Unsigned multiplication wraps modulo 2^32, which the hash relies on. It uses no seed, so a
// name's colour stays the same between runs.
uint32_t name_hash(std::string_view in_name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : in_name) h = (h ^ c) * 16777619u;
  return h;
}

// The mean of the pixels' colours, each weighted by its alpha, and the mean alpha.
SDL_Color mean_colour(const SDL_Surface& in_pixels) {
  // 32 bits would overflow soon: an opaque white picture of 300 x 300 already sums to 255 * 255 *
  // 90000, about 5.85 billion.
  uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = 0; y < in_pixels.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_pixels.pixels) +
                                                        static_cast<ptrdiff_t>(y) * in_pixels.pitch);
    for (int x = 0; x < in_pixels.w; ++x) {
      const uint32_t p = row[x], pa = p >> 24;
      r += ((p >> 16) & 0xFFu) * pa, g += ((p >> 8) & 0xFFu) * pa, b += (p & 0xFFu) * pa, a += pa;
    }
  }
  const uint64_t count = static_cast<uint64_t>(in_pixels.w) * static_cast<uint64_t>(in_pixels.h);
  if (a == 0 || count == 0) return {0, 0, 0, 0};
  // Colours are divided by the summed alpha and alpha by the pixel count, so a picture half opaque
  // red and half clear gives red 255 and alpha 127.
  return {static_cast<Uint8>(r / a), static_cast<Uint8>(g / a), static_cast<Uint8>(b / a), static_cast<Uint8>(a / count)};
}

}  // namespace

// Three bytes of the hash become red, green and blue. Halving a byte and adding 64 gives 64 to
// 191.
SDL_Color placeholder_color(std::string_view in_name) {
  const uint32_t h = name_hash(in_name);
  // Mid-tones only, so white and black letters both read on them.
  auto channel = [h](int in_shift) { return static_cast<Uint8>(64 + ((h >> in_shift) & 0xFF) / 2); };
  return {channel(0), channel(8), channel(16), 255};
}

// Digits count as well as letters: "iron_ore-2" gives "IO2". A part that begins with another
// character, such as a bracket, adds nothing, and parts after the third initial are dropped.
std::string initials(std::string_view in_name) {
  std::string out;
  bool at_start = true;
  for (unsigned char c : in_name) {
    const bool separator = c == '-' || c == '_' || c == '.' || c == '/' || c == ' ';
    if (separator) {
      at_start = true;
    } else if (at_start && std::isalnum(c)) {
      if (out.size() < 3) out += static_cast<char>(std::toupper(c));
      at_start = false;
    } else {
      at_start = false;
    }
  }
  return out;
}

sprite_textures::sprite_textures(SDL_Renderer* in_renderer, font_cache& in_fonts, const art_set& in_art)
    : renderer_(in_renderer), fonts_(in_fonts), art_(in_art), pictures_(in_art) {}

// greys_ and white_ point at textures that textures_ holds too, so destroying through them as well
// would free those twice. The renderer must still exist here.
sprite_textures::~sprite_textures() {
  for (auto& [key, tex] : textures_) SDL_DestroyTexture(tex);
  for (auto& [tex, src] : sources_) SDL_FreeSurface(src.surface);
}

// The pointer stays good until the destructor: map entries do not move and none is erased.
const sprite_textures::source* sprite_textures::source_of(SDL_Texture* in_texture) const {
  const auto it = sources_.find(in_texture);
  return it != sources_.end() ? &it->second : nullptr;
}

// Takes over the surface in either case: kept as the texture's source on success, freed on
// failure. Surfaces must have 4 bytes a pixel, as the scan below reads them so.
SDL_Texture* sprite_textures::keep(const std::string& in_key, SDL_Surface* in_surface, std::string_view in_stand_in) {
  SDL_Texture* tex = in_surface ? SDL_CreateTextureFromSurface(renderer_, in_surface) : nullptr;
  if (tex) {
    // One pixel short of full alpha is enough to make the picture not opaque, and the scan stops
    // there.
    bool opaque = true;
    for (int y = 0; y < in_surface->h && opaque; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in_surface->pixels) +
                                                          static_cast<ptrdiff_t>(y) * in_surface->pitch);
      for (int x = 0; x < in_surface->w && opaque; ++x) opaque = (row[x] & in_surface->format->Amask) == in_surface->format->Amask;
    }
    sources_.emplace(tex, source{in_surface, opaque, !in_stand_in.empty(), std::string(in_stand_in), false, {}});
  } else {
    SDL_FreeSurface(in_surface);
  }
  // A failed texture is stored as null too, so later lookups of the key end there instead of
  // repeating the work.
  textures_.emplace(in_key, tex);
  return tex;
}

// The outcome is kept under the key, so a PNG that cannot be decoded is reported once and one
// added later is not noticed.
SDL_Texture* sprite_textures::get(const sprite& in_sprite) {
  const std::string key = in_sprite.sheet + "/" + in_sprite.name;
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (SDL_Texture* art = art_picture(key)) return art;
  const std::string path = content_dir() + "/" + key + ".png";
  // With an error code the check does not throw, and a file that is simply absent leads to the
  // placeholder without a diagnostics line.
  std::error_code ec;
  SDL_Surface* pixels = std::filesystem::is_regular_file(path, ec) ? load_png(path) : nullptr;
  if (pixels) return keep(key, pixels);
  return keep(key, make_placeholder(in_sprite.name, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), in_sprite.name);
}

SDL_Texture* sprite_textures::art(std::string_view in_name) {
  // Asked on every painted frame: a kept name is found without making a key.
  if (auto it = textures_.find(in_name); it != textures_.end()) {
    // get() may have kept a placeholder under this same name, which does not count as art. A name
    // kept as null has no source and gives null as well.
    const source* made = source_of(it->second);
    return made && !made->stand_in ? it->second : nullptr;
  }
  const std::string key(in_name);
  if (SDL_Texture* tex = art_picture(key)) return tex;
  // Remembers the miss, so the next frame's call ends at the lookup above.
  textures_.emplace(key, nullptr);
  return nullptr;
}

SDL_Texture* sprite_textures::art_picture(const std::string& in_key) {
  const picture_row* row = art_.picture(in_key);
  // A row with its stand_in filled counts as no picture: get() then goes on to the PNG or the
  // placeholder, and art() answers null.
  if (!row || !row->stand_in.empty()) return nullptr;
  art_edges slice;
  SDL_Surface* pixels = pictures_.make(*row, slice);
  if (!pixels) return nullptr;
  SDL_Texture* tex = keep(in_key, pixels);
  if (!tex) return nullptr;
  // keep() knows only the pixels, so what the row and the cut tell is filled in afterwards. The
  // entry must exist, since keep() has just added it for this texture.
  source& kept = sources_.at(tex);
  kept.smooth = row->filter == art_filter::smooth;
  kept.slice = slice;
  // The pixels can still be read here because keep() frees them only when it returns null.
  kept.mean = mean_colour(*pixels);
  SDL_SetTextureScaleMode(tex, kept.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

SDL_Texture* sprite_textures::placeholder(std::string_view in_name) {
  // The leading \x01 keeps made textures apart from "sheet/name" keys in the shared map.
  const std::string key = "\x01placeholder/" + std::string(in_name);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  return keep(key, make_placeholder(in_name, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), in_name);
}

SDL_Texture* sprite_textures::shaped(SDL_Texture* in_texture, float in_width, float in_height) {
  const source* from = source_of(in_texture);
  // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes, before the
  // division and the logarithm.
  if (!from || !from->stand_in || !(in_width > 0.0f) || !(in_height > 0.0f)) return in_texture;
  // Two steps double the aspect: a 200 x 100 box gives 2 and a 100 x 200 box gives -2. Rounding
  // lets boxes of nearly the same shape share one texture, and aspects of about 0.84 to 1.19 give
  // 0, the square one.
  const int step = std::clamp(static_cast<int>(std::lround(2.0f * std::log2(in_width / in_height))), -MAX_SHAPE_STEP,
                              MAX_SHAPE_STEP);
  if (step == 0) return in_texture;
  const std::string name = from->name;
  const std::string key = "\x01placeholder/" + name + "#" + std::to_string(step);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // The short side stays 64 and the other grows: step 2 gives 128, step 1 gives 91 and the limit
  // of 8 gives 1024.
  const int longer = static_cast<int>(std::lround(PLACEHOLDER_SIZE * std::exp2(std::abs(step) / 2.0f)));
  return keep(key, step > 0 ? make_placeholder(name, longer, PLACEHOLDER_SIZE) : make_placeholder(name, PLACEHOLDER_SIZE, longer),
              name);
}

SDL_Texture* sprite_textures::grey(SDL_Texture* in_texture) {
  if (in_texture == white_) return in_texture;
  if (auto it = greys_.find(in_texture); it != greys_.end()) return it->second;
  const source* from = source_of(in_texture);
  SDL_Surface* copy = from ? SDL_ConvertSurfaceFormat(from->surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (!copy) return in_texture;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const uint32_t p = row[x];
      const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
      // The weights add up to 256, so the shift divides exactly and white stays 255; pure red
      // gives 255 * 77 >> 8 = 76.
      const uint32_t l = (r * 77u + g * 151u + b * 28u) >> 8;
      row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  char key[40];
  // The address can serve as a name because textures kept here are not destroyed before the
  // destructor, so none is reused meanwhile.
  std::snprintf(key, sizeof key, "\x01grey/%p", static_cast<void*>(in_texture));
  SDL_Texture* made = keep(key, copy);
  // If the upload failed, the texture is noted as its own grey and the conversion is not repeated.
  greys_.emplace(in_texture, made ? made : in_texture);
  return made ? made : in_texture;
}

// White goes through keep() and so has a source like the rest; white_ spares the key lookup and
// lets grey() recognise it.
SDL_Texture* sprite_textures::white() {
  if (white_) return white_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = keep("\x01white", s);
  return white_;
}

SDL_Texture* sprite_textures::shape(image_shape in_shape) {
  if (in_shape == image_shape::none) return nullptr;
  const std::string key = "\x01shape/" + std::string(shape_name(in_shape));
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  return keep(key, make_shape_surface(in_shape));
}

SDL_Surface* sprite_textures::load_png(const std::string& in_path) {
  SDL_Surface* loaded = IMG_Load(in_path.c_str());
  // One pixel layout for every picture, so it can be scaled and read alike.
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  // IMG_GetError reads SDL's own error text, so it covers a failed conversion as well as a failed
  // load.
  if (!s) report(TAG, "cannot decode " + in_path + " (" + IMG_GetError() + "); drawing its placeholder");
  return s;
}

SDL_Surface* sprite_textures::make_placeholder(std::string_view in_name, int in_width, int in_height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, in_width, in_height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const SDL_Color c = placeholder_color(in_name);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  const std::string letters = initials(in_name);
  // A third of the short side, smaller where the letters would pass the width.
  int size = std::min(in_width, in_height) / 3;
  TTF_Font* f = letters.empty() ? nullptr : fonts_.font(size);
  // A square of 64 starts at size 21 and shrinks until the letters are at most 54.4 pixels wide.
  // It stops at size 4 even if they still pass that, or when a font or its measure cannot be had,
  // so the loop always ends.
  for (int w = 0, h = 0; f && size > 4 && TTF_SizeUTF8(f, letters.c_str(), &w, &h) == 0 &&
                         static_cast<float>(w) > LETTERS_SHARE * static_cast<float>(in_width);)
    f = fonts_.font(--size);
  // The font belongs to the cache and is not closed here. Without one the placeholder stays a
  // plain colour.
  if (f) {
    if (SDL_Surface* t = TTF_RenderUTF8_Blended(f, letters.c_str(), SDL_Color{255, 255, 255, 255})) {
      SDL_Rect at{(in_width - t->w) / 2, (in_height - t->h) / 2, t->w, t->h};
      SDL_BlitSurface(t, nullptr, s, &at);
      SDL_FreeSurface(t);
    }
  }
  // The blit may leave the letters' edges short of full alpha; a placeholder is opaque throughout.
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= s->format->Amask;
  }
  return s;
}

}  // namespace engine::window
