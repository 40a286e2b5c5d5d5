#include "engine/window/sprite_textures.h"

#include <SDL2/SDL_image.h>

#include <cctype>
#include <cstdint>
#include <filesystem>

#include "engine/diagnostics.h"
#include "engine/text_resource.h"
#include "engine/window/font_cache.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "window.sprite";
constexpr int PLACEHOLDER_SIZE = 64;

uint32_t name_hash(std::string_view in_name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : in_name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

SDL_Color placeholder_color(std::string_view in_name) {
  const uint32_t h = name_hash(in_name);
  // Mid-tones only, so white and black letters both read on them.
  auto channel = [h](int in_shift) { return static_cast<Uint8>(64 + ((h >> in_shift) & 0xFF) / 2); };
  return {channel(0), channel(8), channel(16), 255};
}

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

sprite_textures::sprite_textures(SDL_Renderer* in_renderer, font_cache& in_fonts)
    : renderer_(in_renderer), fonts_(in_fonts) {}

sprite_textures::~sprite_textures() {
  for (auto& [key, tex] : textures_) SDL_DestroyTexture(tex);
  SDL_DestroyTexture(white_);
}

SDL_Texture* sprite_textures::get(const sprite& in_sprite) {
  const std::string key = in_sprite.sheet + "/" + in_sprite.name;
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  const std::string path = content_dir() + "/" + key + ".png";
  std::error_code ec;
  SDL_Texture* tex = std::filesystem::is_regular_file(path, ec) ? load_png(path) : nullptr;
  if (!tex) tex = make_placeholder(in_sprite.name);
  textures_.emplace(key, tex);
  return tex;
}

SDL_Texture* sprite_textures::placeholder(std::string_view in_name) {
  const std::string key = "\x01placeholder/" + std::string(in_name);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SDL_Texture* tex = make_placeholder(in_name);
  textures_.emplace(key, tex);
  return tex;
}

SDL_Texture* sprite_textures::white() {
  if (white_) return white_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return white_;
}

SDL_Texture* sprite_textures::load_png(const std::string& in_path) {
  SDL_Surface* s = IMG_Load(in_path.c_str());
  if (!s) {
    report(TAG, "cannot decode " + in_path + " (" + IMG_GetError() + "); drawing its placeholder");
    return nullptr;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return tex;
}

SDL_Texture* sprite_textures::make_placeholder(std::string_view in_name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const SDL_Color c = placeholder_color(in_name);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  const std::string letters = initials(in_name);
  if (TTF_Font* f = letters.empty() ? nullptr : fonts_.font(PLACEHOLDER_SIZE / 3)) {
    if (SDL_Surface* t = TTF_RenderUTF8_Blended(f, letters.c_str(), SDL_Color{255, 255, 255, 255})) {
      SDL_Rect at{(PLACEHOLDER_SIZE - t->w) / 2, (PLACEHOLDER_SIZE - t->h) / 2, t->w, t->h};
      SDL_BlitSurface(t, nullptr, s, &at);
      SDL_FreeSurface(t);
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return tex;
}

}  // namespace engine::window
