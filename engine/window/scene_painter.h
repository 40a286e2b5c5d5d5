#pragma once
// Draws one app's tree into an SDL renderer in the order of draw_list.h:
// images as their sprite texture (see sprite_textures.h), or their shape
// (shape_pixels.h), with colour, the
// alpha of their canvas groups, fill and nine-slice; texts with the font,
// their size (times the canvas scale), colour, alignment and colour tags;
// world objects through the main camera (position, scale, rotation, z order,
// material colour, texture offset; a sprite renderer as its sprite, or
// without one as a plain patch of its colour); skeletons as their figure's
// frame (engine/figure_set.h), or without one as a box around their bones. Graphics outside every canvas (with a rect
// transform) are world-space ones, drawn through the main camera. A button's
// image gets a frame, unless it covers the whole view (a catcher of taps is
// no face); an image without a sprite that carries an outline is
// drawn as its edge only. An image or a sprite renderer with neither a
// sprite nor a colour of its own (a fresh one's opaque white) has no look:
// it is drawn as the stand-in of its object's name, never as a white
// block, and reported once; one marked white by design (engine/ui_plain_white.h,
// a flash) is a patch of its white. An image given the grey material (engine/ui_screen.h)
// is drawn grey. A best-fit text shrinks to fit no further than the legible
// size (11 px in the reference screen), and what still does not fit its box
// is left out, the line cut short ending in an ellipsis; a stand-in under a text drawn later is its colour
// without its initials, which would read through the label. What a frame drew is kept (frame_record.h). Drawing reads the
// tree and never changes it.
//
// A frame is not even walked while nothing it reads has changed since the
// frame shown: the same world, tree shape (world::shape_serial), count of
// look changes (engine/look_serial.h) and window size. So at rest the
// window costs a few comparisons a frame.
//
// A frame that would draw just what the last frame drawn did (the same
// record and the same drawing calls, frame_key.h) is not drawn again: a
// change that changes no pixel (a hidden object moved) costs a walk of the
// tree. Once a frame drawn equals the one before, each next frame is first
// walked without drawing, and drawn only when it differs; a moving frame is
// drawn at once, and makes its key only once its record stands still, so it
// costs no more.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/vec.h"
#include "engine/window/dirty_tiles.h"
#include "engine/window/draw_list.h"
#include "engine/window/figure_textures.h"
#include "engine/window/font_cache.h"
#include "engine/window/frame_key.h"
#include "engine/window/frame_record.h"
#include "engine/window/quad_geometry.h"
#include "engine/window/rich_text.h"
#include "engine/window/sized_textures.h"
#include "engine/window/sprite_textures.h"

namespace engine {
class renderer;
class app;
class button;
class game_object;
class sprite_renderer;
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
  // The next paint draws, changed or not.
  void invalidate() noexcept { stale_ = true; }
  // The target surface may have lost its pixels or been made anew at the
  // same place (a window event, a size change): the next paint draws, and
  // fills the surface whole first instead of trusting what its tiles held.
  void surface_lost() noexcept {
    drawn_.forget();
    stale_ = true;
  }
  // The surface a software renderer draws into (null: unknown), so that
  // translucent fills can be blended into it directly; set before paint.
  void set_target_surface(SDL_Surface* in_surface) noexcept {
    if (in_surface != target_) stale_ = true;
    target_ = in_surface;
  }
  font_cache& fonts() noexcept { return fonts_; }
  // Developers' switch: skeletons also show their bones and the name of
  // their animation, over their figures.
  void set_debug_figures(bool in_on) noexcept {
    if (in_on != debug_figures_) stale_ = true;
    debug_figures_ = in_on;
  }
  // What the last paint's frame holds, in drawing order.
  const frame_record& record() const noexcept { return shown_; }

 private:
  // What a frame reads besides the tree's contents (see above).
  struct rest_mark {
    const void* world = nullptr;
    uint64_t shape = 0;
    uint64_t looks = 0;
    int width = 0, height = 0, view_x = 0, view_y = 0, view_w = 0, view_h = 0;
    friend bool operator==(const rest_mark&, const rest_mark&) = default;
  };
  rest_mark mark_of(app& in_app) const;
  // Walks the frame, without drawing first when the shown one may stay; false when it stays.
  bool walk_and_draw(app& in_app);
  // Walks the tree, making the record and the key; draws unless dry_.
  void walk(app& in_app);
  // The key first: where something moves it differs early (the world is drawn first).
  bool same_as_shown() const { return key_ == shown_key_ && record_ == shown_; }
  void paint_world(const draw_list& in_list);
  // A world body's texture and tint, noted as drawn into the box.
  SDL_Texture* world_texture(const renderer& in_body, color& io_tint, const SDL_FRect& in_box);
  // The stand-in texture of a graphic given no look, which is reported the first time.
  SDL_Texture* without_look(const game_object& in_obj);
  // World or canvas point to a screen point (origin bottom left).
  using screen_mapping = std::function<vec2(vec2)>;
  // What the image shows: its shape's, its sprite's (art or stand-in) or the white texture.
  SDL_Texture* texture_of(const image& in_image);
  // Whether the graphic is an opaque, upright image over the whole view.
  bool hides_view(const graphic& in_graphic);
  void paint_graphic(const graphic& in_graphic);
  // Draws the graphic inside the masks above it (see engine/ui_rect_mask.h).
  void paint_graphic_at(const graphic& in_graphic, const screen_mapping& in_to_screen);
  void paint_unmasked(const graphic& in_graphic, const screen_mapping& in_to_screen);
  // The rectangle's corners in the window.
  screen_quad quad_of(const rect_transform& in_rect, const screen_mapping& in_to_screen) const;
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
  float line_width(const text_line& in_line, int in_pixel_size);
  // The lines that fit the box at that size: those below its foot left out,
  // and a line cut short (the last kept, or one too wide) ending in an ellipsis.
  std::vector<text_line> cut_to_box(std::vector<text_line> in_lines, int in_pixel_size, const SDL_FRect& in_box);
  // Whether the lines drawn at that size stay inside the box.
  bool block_fits(const std::vector<text_line>& in_lines, int in_pixel_size, const SDL_FRect& in_box);
  void paint_text_block(const std::vector<text_line>& in_lines, const color& in_tint, int in_pixel_size, int in_anchor,
                        const SDL_FRect& in_box);
  // The bones and the animation's name under the debug switch; the body's
  // box too, unless a figure was drawn over them.
  void paint_bones(const skeleton_holder& in_holder, const std::vector<SDL_FPoint>& in_points, SDL_FPoint in_label,
                   bool in_over_figure);
  // Where a figure stands: in the world, its feet's window point and the
  // window pixels of a world unit; on a canvas, the rectangle it fits.
  struct figure_place {
    SDL_FPoint feet{};
    float pixels_per_world = 0.0f;
    bool mirrored = false;  // the object's own scale mirrors it
    std::optional<SDL_FRect> fit;
  };
  // The skeleton's figure at its frame; false when it has none to draw,
  // which then draws its stand-in.
  bool paint_figure(const skeleton_holder& in_holder, const figure_place& in_place);
  void submit(SDL_Texture* in_texture);
  void note(drawn::kind in_kind, std::string in_content, const SDL_FRect& in_box, SDL_Color in_color,
            const graphic* in_source, int in_size = 0);
  // An image without a sprite drawn in its art frame (engine/ui_art_frame.h),
  // nine-sliced by the picture's borders; false when the set has no such
  // picture, and the image keeps its colour.
  bool paint_art_frame(const image& in_image, const screen_quad& in_quad, SDL_Color in_tint);
  // The art of the object's frame picture; null without one, or when the set lacks it.
  SDL_Texture* frame_art(const game_object& in_obj);
  // An upright box of a picture, nine-sliced when the style is.
  void paint_nine(SDL_Texture* in_texture, const SDL_FRect& in_box, const quad_style& in_style);
  // A picture as drawn: its art, its stand-in (its initials unless in_plain), or a plain patch.
  void note_picture(const image& in_image, SDL_Texture* in_texture, const SDL_FRect& in_box, SDL_Color in_tint,
                    bool in_plain);
  // Whether a text drawn after the graphic being painted covers the box:
  // a stand-in under a label is then its colour alone, its initials would
  // read through the label's text.
  bool label_over(const SDL_FRect& in_box);
  // The window rectangles of the frame's texts, with their place in the order of painting.
  void gather_text_boxes();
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
  figure_textures figures_;
  bool debug_figures_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<const rect_transform*> masks_;
  SDL_Surface* target_ = nullptr;
  SDL_Surface* direct_ = nullptr;  // direct_target() for the frame being drawn
  SDL_Rect view_{};                // the renderer's viewport for the frame being drawn
  dirty_tiles drawn_;              // what the frames drew into the direct target
  bool software_ = false;
  int height_ = 0;
  int legible_ = 1;  // the window's smallest legible font size in pixels
  draw_candidates candidates_;
  frame_record record_;               // of the walk under way
  frame_key key_;
  frame_record shown_;                // of the last frame drawn
  frame_key shown_key_;
  bool dry_ = false;                  // the walk only makes the record and the key
  bool stale_ = true;                 // the next frame is drawn whatever it holds
  bool try_dry_ = false;              // the frame shown was drawn with its key: walk the next dry first
  bool record_still_ = false;         // the last frame walked had the record of the one before
  rest_mark shown_mark_;              // of the last frame walked, which the frame shown equals
  int rest_frames_ = 0;               // frames not walked since the last walk
  std::optional<SDL_Rect> clip_;      // the masks' clip of the graphic being painted
  const graphic* drawing_ = nullptr;  // the graphic being painted, for the record
  // The frame's graphics in the order of painting, each with its mapping to the screen kind (world or canvas).
  struct painted {
    const graphic* what;
    bool world;
  };
  std::vector<painted> order_;
  size_t painting_ = 0;  // the place in order_ of the graphic being painted
  // The texts' rectangles with their place in order_, gathered on the frame's first stand-in.
  std::vector<std::pair<size_t, SDL_FRect>> text_boxes_;
  bool gathered_ = false;
  const game_object* world_object_ = nullptr;  // the world body or figure being painted
  std::set<const game_object*> reported_;     // the objects reported without a look
};

}  // namespace engine::window
