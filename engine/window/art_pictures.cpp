/*
 * Builds the surfaces for picture rows: a whole file, a crop of one, or nine files joined into a
 * sliced frame. make() picks the path, and both paths load through file(), which caches by path.
 * The cached surfaces belong to this object and are freed with it, while those make() returns are
 * new and not kept here. A failure yields null.
 */
#include "engine/window/art_pictures.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/diagnostics.h"
#include "engine/window/team_recolour.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "art";

SDL_Surface* blank(int in_w, int in_h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, in_w, in_h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

// Copies the pixels as they are (no blending), so clear parts stay clear.
void copy_into(const SDL_Surface& in_from, const SDL_Rect& in_part, SDL_Surface& io_to, int in_x, int in_y) {
  SDL_Rect from = in_part, at{in_x, in_y, in_part.w, in_part.h};
  // The blend mode is set on the source and governs the blit; without NONE, a picture with alpha
  // would be blended into the target instead of copied.
  SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(&in_from), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(const_cast<SDL_Surface*>(&in_from), &from, &io_to, &at);
}

}  // namespace

art_pictures::~art_pictures() {
  // Failed loads are stored as null, which SDL_FreeSurface accepts.
  for (auto& [path, surface] : files_) SDL_FreeSurface(surface);
}

const SDL_Surface* art_pictures::file(const std::string& in_path, const std::string& in_name) {
  // A hit may be a stored null: a path that failed once is neither tried nor reported again.
  if (const auto it = files_.find(in_path); it != files_.end()) return it->second;
  SDL_Surface* decoded = nullptr;
  if (!set_.has_file(in_path)) {
    report(TAG, in_name + ": " + in_path + " is not installed; drawing its stand-in");
  } else {
    SDL_Surface* loaded = IMG_Load(in_path.c_str());
    // One pixel layout for every picture, so it can be cut, scaled and read alike.
    decoded = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!decoded) report(TAG, in_name + ": cannot decode " + in_path + " (" + IMG_GetError() + "); drawing its stand-in");
  }
  files_.emplace(in_path, decoded);
  return decoded;
}

SDL_Surface* art_pictures::make(const picture_row& in_row, art_edges& out_slice) {
  out_slice = in_row.slice.value_or(art_edges{});
  if (in_row.has_parts()) return frame_of_parts(in_row, out_slice);
  const SDL_Surface* whole = file(in_row.file, in_row.name);
  if (!whole) return nullptr;
  // Copied even without a crop, so that recolouring leaves the cached surface, which other rows
  // may share, as it was loaded.
  SDL_Surface* out = cut(*whole, in_row.crop.value_or(art_rect{0, 0, whole->w, whole->h}), in_row);
  if (out && in_row.recolour == art_recolour::team) recolour_team(*out, PLAYER_SIDE);
  return out;
}

SDL_Surface* art_pictures::cut(const SDL_Surface& in_from, const art_rect& in_part, const picture_row& in_row) {
  // A crop may end exactly on the edge: x 60 with width 40 fits a picture 100 wide, width 50 does
  // not.
  if (in_part.x + in_part.w > in_from.w || in_part.y + in_part.h > in_from.h) {
    report(TAG, in_row.name + ": the crop passes the edge of " + in_row.file + " (" + std::to_string(in_from.w) + " x " +
                    std::to_string(in_from.h) + "); drawing its stand-in");
    return nullptr;
  }
  SDL_Surface* out = blank(in_part.w, in_part.h);
  if (out) copy_into(in_from, {in_part.x, in_part.y, in_part.w, in_part.h}, *out, 0, 0);
  return out;
}

SDL_Surface* art_pictures::frame_of_parts(const picture_row& in_row, art_edges& out_slice) {
  // Row by row from the top left: 0 to 2 are the top, 4 is the centre, 6 to 8 are the bottom. One
  // piece that fails to load gives up the whole frame.
  std::array<const SDL_Surface*, 9> piece{};
  for (size_t i = 0; i < piece.size(); ++i)
    if (!(piece[i] = file(in_row.parts[i], in_row.name))) return nullptr;
  // Corners at their own size; each side piece and the centre fill the room between.
  const int left = piece[0]->w, right = piece[2]->w, top = piece[0]->h, bottom = piece[6]->h;
  // The widest middle piece sets the column, at least 1 pixel: widths 4, 1 and 2 give 4, and with
  // sides of 8 the frame is 20 wide.
  const int middle_w = std::max({1, piece[1]->w, piece[4]->w, piece[7]->w});
  const int middle_h = std::max({1, piece[3]->h, piece[4]->h, piece[5]->h});
  SDL_Surface* out = blank(left + middle_w + right, top + middle_h + bottom);
  if (!out) return nullptr;
  const int xs[3] = {0, left, left + middle_w}, ws[3] = {left, middle_w, right};
  const int ys[3] = {0, top, top + middle_h}, hs[3] = {top, middle_h, bottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Surface& from = *piece[static_cast<size_t>(row * 3 + col)];
      SDL_Rect at{xs[col], ys[row], ws[col], hs[row]};
      SDL_SetSurfaceBlendMode(const_cast<SDL_Surface*>(&from), SDL_BLENDMODE_NONE);
      // Scales each piece to its cell, so a middle piece narrower than its column is stretched to
      // leave no gap.
      SDL_BlitScaled(const_cast<SDL_Surface*>(&from), nullptr, out, &at);
    }
  // Replaces the row's slice with the edges measured from the corner pieces.
  out_slice = {left, top, right, bottom};
  return out;
}

}  // namespace engine::window
