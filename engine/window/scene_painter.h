#pragma once
// Draws one app's tree into an SDL renderer in the order of draw_list.h:
// images as their sprite texture (see sprite_textures.h) with colour, the
// alpha of their canvas groups, fill and nine-slice; texts with the font,
// their size (times the canvas scale), colour, alignment and colour tags;
// world objects through the main camera (position, scale, rotation, z order,
// material colour, texture offset; a sprite renderer without a sprite as a
// plain patch of its colour); skeletons as a box per bone and the
// current animation's name. Graphics outside every canvas (with a rect
// transform) are world-space ones, drawn through the main camera. A button's
// image gets a frame; an image without a sprite that carries an outline is
// drawn as its edge only. An image given the grey material (engine/ui_screen.h)
// is drawn grey. What a frame drew is kept (frame_record.h). Drawing reads the
// tree and never changes it.
//
// A frame that would draw just what the last frame drawn did (the same
// record and the same drawing calls, frame_key.h) is not drawn again: at rest
// the window costs a walk of the tree. Once a frame drawn equals the one
// before, each next frame is first walked without drawing, and drawn only
// when it differs; a moving frame is drawn at once, and makes its key only
// once its record stands still, so it costs no more.
#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/vec.h"
#include "engine/window/dirty_tiles.h"
#include "engine/window/draw_list.h"
#include "engine/window/font_cache.h"
#include "engine/window/frame_key.h"
#include "engine/window/frame_record.h"
#include "engine/window/quad_geometry.h"
#include "engine/window/rich_text.h"
#include "engine/window/sized_textures.h"
#include "engine/window/sprite_textures.h"

namespace engine {
class app;
class button;
class graphic;
class image;
class text;
class skeleton_holder;
class rect_transform;
struct color;
}  // namespace engine

namespace engine::window {

class scene_painter {
 public:
  scene_painter(SDL_Renderer* in_renderer, std::string in_font_path);

  // Clears to the background and draws the app's tree (not presented);
  // false when the frame would draw the same as the last one drawn, which
  // then still shows (nothing is drawn).
  bool paint(app& in_app);
  // The next paint draws, changed or not (the window's pixels were lost).
  void invalidate() noexcept { stale_ = true; }
  // The surface a software renderer draws into (null: unknown), so that
  // translucent fills can be blended into it directly; set before paint.
  void set_target_surface(SDL_Surface* in_surface) noexcept {
    if (in_surface != target_) stale_ = true;
    target_ = in_surface;
  }
  font_cache& fonts() noexcept { return fonts_; }
  // What the last paint's frame holds, in drawing order.
  const frame_record& record() const noexcept { return shown_; }

 private:
  // Walks the tree, making the record and the key; draws unless dry_.
  void walk(app& in_app);
  // The key first: where something moves it differs early (the world is drawn first).
  bool same_as_shown() const { return key_ == shown_key_ && record_ == shown_; }
  void paint_world(const draw_list& in_list);
  // World or canvas point to a screen point (origin bottom left).
  using screen_mapping = std::function<vec2(vec2)>;
  // Whether the graphic is an opaque, upright image over the whole view.
  bool hides_view(const graphic& in_graphic);
  void paint_graphic(const graphic& in_graphic);
  // Draws the graphic inside the masks above it (see engine/ui_rect_mask.h).
  void paint_graphic_at(const graphic& in_graphic, const screen_mapping& in_to_screen);
  void paint_unmasked(const graphic& in_graphic, const screen_mapping& in_to_screen);
  // Gathers the masks above the graphic into masks_; true when there is one.
  bool has_mask(const graphic& in_graphic);
  // The window rectangle masks_ leave open; false when nothing is left.
  bool masked_area(const screen_mapping& in_to_screen, SDL_Rect& out_clip) const;
  void paint_button_frame(const image& in_image, const screen_quad& in_quad);
  void paint_image(const image& in_image, const screen_quad& in_quad);
  void paint_rect(SDL_Texture* in_texture, const SDL_FRect& in_destination, const SDL_FRect& in_source,
                  SDL_Color in_tint);
  // The software renderer's copy: the picture's part on the screen at its
  // drawn size and tint (see sized_textures.h); false when it cannot be.
  bool paint_sized(SDL_Texture* in_texture, const SDL_FRect& in_destination, const SDL_FRect& in_source,
                   SDL_Color in_tint);
  void paint_text(const text& in_text, const screen_quad& in_quad);
  // The lines broken between words where they would run past the width at that size.
  std::vector<text_line> wrapped(const std::vector<text_line>& in_lines, int in_pixel_size, float in_width);
  // Whether the lines drawn at that size stay inside the box.
  bool block_fits(const std::vector<text_line>& in_lines, int in_pixel_size, const SDL_FRect& in_box);
  void paint_text_block(const std::vector<text_line>& in_lines, const color& in_tint, int in_pixel_size, int in_anchor,
                        const SDL_FRect& in_box);
  void paint_bones(const skeleton_holder& in_holder, const std::vector<SDL_FPoint>& in_points, SDL_FPoint in_label);
  void submit(SDL_Texture* in_texture);
  void note(drawn::kind in_kind, std::string in_content, const SDL_FRect& in_box, SDL_Color in_color,
            const graphic* in_source);
  // A picture as drawn: its art, its stand-in, or a plain patch.
  void note_picture(const image& in_image, SDL_Texture* in_texture, const SDL_FRect& in_box, SDL_Color in_tint);
  // The draw colour, blending only when it is translucent (an opaque one is written straight).
  void set_draw_color(SDL_Color in_color);
  void fill_rect(const SDL_FRect& in_rect, SDL_Color in_color);
  // A frame in_width pixels wide just inside the rectangle.
  void outline_rect(const SDL_FRect& in_rect, SDL_Color in_color, int in_width);
  // The target when translucent fills may be blended into it directly: a
  // software renderer drawing unscaled into the whole of it.
  SDL_Surface* direct_target() const;
  SDL_FPoint to_window(float in_x, float in_y) const;

  SDL_Renderer* renderer_;
  font_cache fonts_;
  sprite_textures textures_;
  sized_textures sized_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<const rect_transform*> masks_;
  SDL_Surface* target_ = nullptr;
  SDL_Surface* direct_ = nullptr;  // direct_target() for the frame being drawn
  SDL_Rect view_{};                // the renderer's viewport for the frame being drawn
  dirty_tiles drawn_;              // what the frames drew into the direct target
  bool software_ = false;
  int height_ = 0;
  draw_candidates candidates_;
  frame_record record_;               // of the walk under way
  frame_key key_;
  frame_record shown_;                // of the last frame drawn
  frame_key shown_key_;
  bool dry_ = false;                  // the walk only makes the record and the key
  bool stale_ = true;                 // the next frame is drawn whatever it holds
  bool try_dry_ = false;              // the frame shown was drawn with its key: walk the next dry first
  bool record_still_ = false;         // the last frame walked had the record of the one before
  std::optional<SDL_Rect> clip_;      // the masks' clip of the graphic being painted
  const graphic* drawing_ = nullptr;  // the graphic being painted, for the record
};

}  // namespace engine::window
