#pragma once
// The pictures of figures as the window draws them. Each frame file is read
// once; each frame is recoloured once per side (engine/team_colours.h),
// and made once per side, facing and whole-step size into a texture of
// just the figure's box, so drawing it is a plain copy of its pixels.
// A figure's box is the union of the opaque pixels of all its frames, in
// the frames' own pixels: every frame of the figure stands on the same
// feet, and the empty margins of the art are never drawn.
#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/figure_set.h"
#include "engine/team_colours.h"

namespace engine::window {

class figure_textures {
 public:
  explicit figure_textures(SDL_Renderer* in_renderer);
  ~figure_textures();
  figure_textures(const figure_textures&) = delete;
  figure_textures& operator=(const figure_textures&) = delete;

  // The union of the opaque pixels of every frame, and the frames' size.
  struct figure_box {
    SDL_Rect box{};
    int frame_w = 0, frame_h = 0;
  };
  // The figure's box, worked out on first use; null when one of its frames
  // cannot be read (one diagnostics line naming the file) or has nothing
  // opaque: the figure then draws its stand-in.
  const figure_box* box_of(const figure_row_ptr& in_figure);
  // The frame's part in the figure's box, in the side's colours (the art's
  // own for a figure that keeps them), mirrored or not, in_step pixels a
  // pixel; null when the frame cannot be read.
  SDL_Texture* frame(const figure_row_ptr& in_figure, const figure_frame& in_frame, team_colour in_side, bool in_mirrored,
                     int in_step);
  // Frees the textures no frame has drawn for a while (a window's size
  // that is gone).
  void end_frame();

 private:
  // The frame file's pixels as read; null when it cannot be (said once).
  SDL_Surface* picture(const std::string& in_file);
  SDL_Surface* recoloured(const std::string& in_file, team_colour in_side);

  struct made {
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Surface*, std::less<>> pictures_;  // null: cannot be read
  std::map<std::pair<std::string, team_colour>, SDL_Surface*> recoloured_;
  // Keyed by the figure, which each entry keeps alive; no box: nullopt.
  std::map<const figure_row*, std::pair<figure_row_ptr, std::optional<figure_box>>> boxes_;
  std::map<std::tuple<std::string, team_colour, bool, int, const figure_row*>, made> made_;
  uint64_t frame_ = 0;
};

}  // namespace engine::window
