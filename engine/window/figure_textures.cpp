/*
 * Turns figure art into textures through a chain of caches: file pixels, recoloured copies, each
 * figure's box, and finally the scaled texture. frame drives the chain and fills whatever is
 * missing on the way. Surfaces and boxes stay until destruction, while textures are swept by age,
 * counted in end_frame calls, so end_frame has to be called once per frame. The class owns all
 * surfaces and textures it hands out or holds; callers must not free them.
 */
#include "engine/window/figure_textures.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/diagnostics.h"
#include "engine/window/team_recolour.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "window.figures";
// Frames a made texture is kept without being drawn, and between two looks for such.
constexpr uint64_t KEEP_FRAMES = 600;
constexpr uint64_t SWEEP_FRAMES = 60;

// Steps by pitch and not by width, since SDL may pad rows. The cast needs a surface of 32-bit
// pixels.
Uint32* row_of(SDL_Surface* in_surface, int in_y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(in_surface->pixels) + in_y * in_surface->pitch);
}

// The opaque pixels' bounds, unioned into io_box (w 0: none yet).
void add_opaque(SDL_Surface* in_surface, SDL_Rect& io_box) {
  int x0 = in_surface->w, y0 = in_surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < in_surface->h; ++y) {
    const Uint32* row = row_of(in_surface, y);
    for (int x = 0; x < in_surface->w; ++x)
      if ((row[x] >> 24) != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  // A fully transparent frame leaves the box as it was.
  if (x1 < 0) return;
  if (io_box.w == 0) {
    io_box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return;
  }
  // The far edges are taken before x and y move, because w and h are relative to the old corner. A
  // box with x 2, w 4 joined with pixels 1 to 7 gives r = 8, x = 1, w = 7.
  const int r = std::max(io_box.x + io_box.w, x1 + 1), b = std::max(io_box.y + io_box.h, y1 + 1);
  io_box.x = std::min(io_box.x, x0), io_box.y = std::min(io_box.y, y0);
  io_box.w = r - io_box.x, io_box.h = b - io_box.y;
}

}  // namespace

figure_textures::figure_textures(SDL_Renderer* in_renderer) : renderer_(in_renderer) {}

// Destroying a renderer also frees its textures, so the renderer must outlive this object.
figure_textures::~figure_textures() {
  for (auto& [key, m] : made_) SDL_DestroyTexture(m.texture);
  for (auto& [key, s] : recoloured_) SDL_FreeSurface(s);
  for (auto& [key, s] : pictures_) SDL_FreeSurface(s);
}

SDL_Surface* figure_textures::picture(const std::string& in_file) {
  if (auto it = pictures_.find(in_file); it != pictures_.end()) return it->second;
  SDL_Surface* loaded = IMG_Load(in_file.c_str());
  // One pixel layout, so frames are read and recoloured alike.
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!s) report(TAG, "cannot read the frame " + in_file + " (" + IMG_GetError() + "); its figure draws its stand-in");
  // A failed read is stored as null too, so the file is neither tried nor reported again.
  pictures_.emplace(in_file, s);
  return s;
}

SDL_Surface* figure_textures::recoloured(const std::string& in_file, team_colour in_side) {
  SDL_Surface* source = picture(in_file);
  // Returns the picture itself without storing it in recoloured_, so the destructor frees each
  // surface once.
  if (!source || in_side == team_colour::none) return source;
  const auto key = std::make_pair(in_file, in_side);
  if (auto it = recoloured_.find(key); it != recoloured_.end()) return it->second;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  // If no copy can be made, the art's own colours are used.
  if (!copy) return source;
  recolour_team(*copy, in_side);
  recoloured_.emplace(key, copy);
  return copy;
}

// Failures are remembered like boxes, as nullopt, so a figure with an unreadable frame is examined
// once.
const figure_textures::figure_box* figure_textures::box_of(const figure_row_ptr& in_figure) {
  if (!in_figure) return nullptr;
  if (auto it = boxes_.find(in_figure.get()); it != boxes_.end())
    return it->second.second ? &*it->second.second : nullptr;
  std::optional<figure_box> made = figure_box{};
  for (const auto& [name, series] : in_figure->anims)
    for (const figure_frame& f : series.frames) {
      // The break below leaves only the inner loop; with made already reset, the remaining series
      // stop at their first frame without loading it.
      SDL_Surface* s = made ? picture(f.file) : nullptr;
      if (!s) {
        made.reset();
        break;
      }
      made->frame_w = std::max(made->frame_w, s->w);
      made->frame_h = std::max(made->frame_h, s->h);
      add_opaque(s, made->box);
    }
  if (made && made->box.w == 0) made.reset();
  auto& entry = boxes_[in_figure.get()];
  // Holding the figure's pointer keeps its address from being reused, which the raw pointer keys
  // here and in made_ depend on.
  entry = {in_figure, made};
  return entry.second ? &*entry.second : nullptr;
}

SDL_Texture* figure_textures::frame(const figure_row_ptr& in_figure, const figure_frame& in_frame, team_colour in_side,
                                    bool in_mirrored, int in_step) {
  const figure_box* box = box_of(in_figure);
  if (!box || in_step < 1) return nullptr;
  // The figure is part of the key because the box decides the crop: two figures sharing a file can
  // need different textures.
  const auto key = std::make_tuple(in_frame.file, in_side, in_mirrored, in_step, in_figure.get());
  if (auto it = made_.find(key); it != made_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Surface* from = recoloured(in_frame.file, in_side);
  if (!from) return nullptr;
  const SDL_Rect& b = box->box;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, b.w * in_step, b.h * in_step, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Whole-pixel sampling: each art pixel becomes a step x step square, so pixel art stays sharp.
  for (int y = 0; y < out->h; ++y) {
    const int sy = b.y + y / in_step;
    Uint32* row = row_of(out, y);
    // The box spans all frames, so a smaller frame may end inside it; what lies beyond is filled
    // with transparent pixels.
    const Uint32* src = sy < from->h ? row_of(from, sy) : nullptr;
    for (int x = 0; x < out->w; ++x) {
      const int cx = x / in_step;
      // With b.x 10, b.w 4 and a step of 2, output column 5 is art column 2: it reads x = 12, or x
      // = 11 when mirrored.
      const int sx = b.x + (in_mirrored ? b.w - 1 - cx : cx);
      row[x] = src && sx < from->w ? src[sx] : 0u;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  made_[key] = {texture, frame_};
  return texture;
}

void figure_textures::end_frame() {
  if (++frame_ % SWEEP_FRAMES != 0) return;
  for (auto it = made_.begin(); it != made_.end();) {
    // A texture last drawn in frame 10 passes the sweep at 600 and is freed at 660, the first
    // sweep after 610.
    if (it->second.used + KEEP_FRAMES < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = made_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::window
