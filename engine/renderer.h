#pragma once
// The world (non-UI) renderers, reduced to what the game reads and writes of
// them. Nothing is drawn: tests read the values.
//   renderer         the common base: its own material (each renderer holds
//                    its own instance, so changing one never changes another
//                    made from the same template): the shader by name and the
//                    named colour properties, "_Color" being the main colour
//                    (white, opaque until set; material fades in
//                    engine/tween.h drive its alpha); the offset of its main
//                    texture (scrolling backgrounds) and its order within its
//                    sorting layer
//   sprite_renderer  draws one sprite tinted by its own colour
//   mesh_renderer    draws a mesh (a world skeleton's) with the lighting and
//                    motion settings a mesh has
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/look_serial.h"
#include "engine/sprite.h"
#include "engine/vec.h"

namespace engine {

class renderer : public component {
 public:
  static constexpr std::string_view MAIN_COLOR = "_Color";

  const color& material_color() const noexcept { return material_color_; }
  void set_material_color(const color& in_color) noexcept { set_look(material_color_, in_color); }
  // The material's colour property of that name; "_Color" is the main
  // colour. A property never set reads as opaque white.
  color material_color(std::string_view in_name) const {
    if (in_name == MAIN_COLOR) return material_color_;
    for (const auto& [name, value] : named_colors_)
      if (name == in_name) return value;
    return color{};
  }
  void set_material_color(std::string_view in_name, const color& in_color) {
    if (in_name == MAIN_COLOR) {
      set_look(material_color_, in_color);
      return;
    }
    for (auto& [name, value] : named_colors_)
      if (name == in_name) {
        value = in_color;
        return;
      }
    named_colors_.emplace_back(std::string(in_name), in_color);
  }
  // The material's shader by name; empty until one is given.
  const std::string& shader_name() const noexcept { return shader_name_; }
  void set_shader_name(std::string in_name) { shader_name_ = std::move(in_name); }
  // In texture widths and heights; the texture wraps.
  vec2 main_texture_offset() const noexcept { return main_texture_offset_; }
  void set_main_texture_offset(vec2 in_offset) noexcept { set_look(main_texture_offset_, in_offset); }
  // Higher draws on top within the sorting layer.
  int sorting_order() const noexcept { return sorting_order_; }
  void set_sorting_order(int in_order) noexcept { set_look(sorting_order_, in_order); }

 private:
  color material_color_{};
  std::vector<std::pair<std::string, color>> named_colors_;
  std::string shader_name_;
  vec2 main_texture_offset_{};
  int sorting_order_ = 0;
};

class sprite_renderer : public renderer {
 public:
  const sprite_ptr& get_sprite() const noexcept { return sprite_; }
  void set_sprite(sprite_ptr in_sprite) { set_look(sprite_, std::move(in_sprite)); }
  // The tint (its alpha is the sprite's transparency).
  const color& get_color() const noexcept { return color_; }
  void set_color(const color& in_color) noexcept { set_look(color_, in_color); }

 private:
  sprite_ptr sprite_;
  color color_{};
};

class mesh_renderer : public renderer {
 public:
  enum class shadow_casting : int { OFF = 0, ON = 1, TWO_SIDED = 2, SHADOWS_ONLY = 3 };
  enum class motion_vectors : int { CAMERA = 0, OBJECT = 1, FORCE_NO_MOTION = 2 };

  // The defaults are a fresh mesh renderer's: everything on, per-object motion.
  bool use_light_probes() const noexcept { return use_light_probes_; }
  void set_use_light_probes(bool in_use) noexcept { use_light_probes_ = in_use; }
  bool use_reflection_probes() const noexcept { return use_reflection_probes_; }
  void set_use_reflection_probes(bool in_use) noexcept { use_reflection_probes_ = in_use; }
  shadow_casting shadow_casting_mode() const noexcept { return shadow_casting_; }
  void set_shadow_casting_mode(shadow_casting in_mode) noexcept { shadow_casting_ = in_mode; }
  bool receive_shadows() const noexcept { return receive_shadows_; }
  void set_receive_shadows(bool in_receive) noexcept { receive_shadows_ = in_receive; }
  motion_vectors motion_vector_mode() const noexcept { return motion_vectors_; }
  void set_motion_vector_mode(motion_vectors in_mode) noexcept { motion_vectors_ = in_mode; }
  // Hidden behind other objects even while it moves.
  bool allow_occlusion_when_dynamic() const noexcept { return allow_occlusion_when_dynamic_; }
  void set_allow_occlusion_when_dynamic(bool in_allow) noexcept { allow_occlusion_when_dynamic_ = in_allow; }

 private:
  bool use_light_probes_ = true;
  bool use_reflection_probes_ = true;
  shadow_casting shadow_casting_ = shadow_casting::ON;
  bool receive_shadows_ = true;
  motion_vectors motion_vectors_ = motion_vectors::OBJECT;
  bool allow_occlusion_when_dynamic_ = true;
};

}  // namespace engine
