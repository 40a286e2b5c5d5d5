#pragma once
// The UI graphics: what a canvas draws and what a UI raycast can hit.
//
// engine::graphic is the common base: a colour (its alpha is the designed
// transparency), the renderer's own colour and alpha (multiply the colour
// when drawn without changing it; whole-panel fades use the alpha), a
// material by name, and whether it is a raycast target. A graphic is hit only when its object also
// carries a rect_transform, it is active and enabled, and no canvas group
// above it stops raycasts. The window back end (engine/window/) draws them;
// headless runs and tests read these values.
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/look_serial.h"
#include "engine/sprite.h"

namespace engine {

class canvas;

class graphic : public component {
 public:
  const color& get_color() const noexcept { return color_; }
  void set_color(const color& in_color) noexcept { set_look(color_, in_color); }
  float alpha() const noexcept { return color_.a; }
  // Replaces the colour's alpha, keeping red, green and blue.
  void set_alpha(float in_alpha) noexcept { set_look(color_.a, in_alpha); }

  float renderer_alpha() const noexcept { return renderer_alpha_; }
  void set_renderer_alpha(float in_alpha) noexcept { set_look(renderer_alpha_, in_alpha); }
  // The renderer's own colour, multiplied on top of the colour when drawn;
  // its alpha is the renderer alpha above. White until set.
  color renderer_color() const noexcept { return {renderer_tint_.r, renderer_tint_.g, renderer_tint_.b, renderer_alpha_}; }
  void set_renderer_color(const color& in_color) noexcept {
    set_look(renderer_tint_, in_color);
    set_look(renderer_alpha_, in_color.a);
  }
  // What the player sees: colour alpha x renderer alpha x the canvas groups above.
  float visible_alpha() const;

  const std::string& material_name() const noexcept { return material_name_; }
  // Empty: the default UI material.
  void set_material_name(std::string_view in_name) { set_look(material_name_, in_name); }

  bool raycast_target() const noexcept { return raycast_target_; }
  void set_raycast_target(bool in_target) noexcept { set_place(raycast_target_, in_target); }
  // Hit-testable now (see above).
  bool is_raycastable() const;

  // The nearest canvas above (or on) the object, null when none.
  canvas* get_canvas() const;

 private:
  color color_{};
  float renderer_alpha_ = 1.0f;
  color renderer_tint_{};  // its alpha is unused: renderer_alpha_ holds it
  std::string material_name_;
  bool raycast_target_ = true;
};

// How an image covers its rectangle: the whole sprite stretched, nine
// slices (corners kept at their size by the border, edges and middle
// stretched), or only the filled share.
enum class image_type { simple, sliced, filled };
// Filled images grow left to right, bottom to top, or clockwise from the top.
enum class fill_method { horizontal, vertical, radial };
// The nine-slice border in canvas units, measured inwards from each edge.
struct slice_border {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  friend bool operator==(const slice_border&, const slice_border&) = default;
};

// A shape an image draws in its colour instead of a sprite: an arrow
// pointing its way (a guide's, a list's, a choice's).
enum class image_shape { none, arrow_left, arrow_right, arrow_up, arrow_down };
// The shape's name as a drawn frame reports it ("arrow-left" ...); empty for none.
std::string_view shape_name(image_shape in_shape) noexcept;

class image : public graphic {
 public:
  const sprite_ptr& get_sprite() const noexcept { return sprite_; }
  // Null shows no sprite.
  void set_sprite(sprite_ptr in_sprite) { set_look(sprite_, std::move(in_sprite)); }
  // The sprite's name, empty without one.
  std::string_view sprite_name() const noexcept;

  // The filled share, 0..1 (gauges); values outside are clamped, NaN reads 0.
  float fill_amount() const noexcept { return fill_amount_; }
  void set_fill_amount(float in_amount) noexcept;
  image_type type() const noexcept { return type_; }
  void set_type(image_type in_type) noexcept { set_look(type_, in_type); }
  engine::fill_method get_fill_method() const noexcept { return fill_method_; }
  void set_fill_method(engine::fill_method in_method) noexcept { set_look(fill_method_, in_method); }
  const slice_border& border() const noexcept { return border_; }
  void set_border(const slice_border& in_border) noexcept { set_look(border_, in_border); }
  // A shape is drawn in place of the sprite; none draws the sprite.
  image_shape shape() const noexcept { return shape_; }
  void set_shape(image_shape in_shape) noexcept { set_look(shape_, in_shape); }

 private:
  sprite_ptr sprite_;
  image_shape shape_ = image_shape::none;
  float fill_amount_ = 1.0f;
  image_type type_ = image_type::simple;
  engine::fill_method fill_method_ = engine::fill_method::horizontal;
  slice_border border_{};
};

// Where a text's lines sit in its rectangle.
enum class text_anchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right
};

// A text label. Its plain lines break between words at its rectangle's
// width; a best-fit text that still does not fit is drawn smaller, down to
// its smallest best-fit size (the window's painter measures it).
class text : public graphic {
 public:
  const std::string& get_text() const noexcept { return text_; }
  void set_text(std::string_view in_text) { set_look(text_, in_text); }
  int font_size() const noexcept { return font_size_; }
  void set_font_size(int in_size) noexcept { set_look(font_size_, in_size); }
  bool best_fit() const noexcept { return best_fit_; }
  void set_best_fit(bool in_best_fit) noexcept { set_look(best_fit_, in_best_fit); }
  int best_fit_min_size() const noexcept { return best_fit_min_size_; }
  void set_best_fit_min_size(int in_size) noexcept { set_look(best_fit_min_size_, in_size); }
  int best_fit_max_size() const noexcept { return best_fit_max_size_; }
  void set_best_fit_max_size(int in_size) noexcept { set_look(best_fit_max_size_, in_size); }
  // Colour tags in the content are honoured when drawn.
  bool rich_text() const noexcept { return rich_text_; }
  void set_rich_text(bool in_rich) noexcept { set_look(rich_text_, in_rich); }
  text_anchor alignment() const noexcept { return alignment_; }
  void set_alignment(text_anchor in_alignment) noexcept { set_look(alignment_, in_alignment); }

 private:
  std::string text_;
  int font_size_ = 14;
  int best_fit_min_size_ = 10;
  int best_fit_max_size_ = 40;
  bool best_fit_ = false;
  bool rich_text_ = true;
  text_anchor alignment_ = text_anchor::middle_center;
};

// The second text kind, drawn as a mesh (crisper at large sizes). It holds
// the same values; a lookup of `text` finds it too.
class text_mesh : public text {};

}  // namespace engine
