/*
 * Gives images a fixed look by turning them into plain coloured patches and adding what the kind
 * needs: an art frame, an outline, an arrow shape, or decoration that lets taps through. The make
 * functions change the image they are given, and most return its address so that calls can be
 * nested. Named pictures come from the common atlas, with the ground look as the fallback.
 */
#include "ui/part_looks.h"

#include "engine/game_object.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "frame/atlas_mgr.h"
#include "ui/picture_links.h"
#include "ui/ui_place.h"

namespace ns_ui {
namespace {

// The colour replaces the image's alpha as well, so an earlier fade is lost.
engine::image* plain(engine::image& io_image, const engine::color& in_color) {
  io_image.set_sprite(nullptr);
  io_image.set_color(in_color);
  return &io_image;
}

// A plain patch that lies over what it marks and lets its taps through.
engine::image* plain_decoration(engine::image& io_image, const engine::color& in_color) {
  plain(io_image, in_color);
  io_image.set_raycast_target(false);
  make_decoration(*io_image.owner());
  return &io_image;
}

// Drawn in the art set's frame of that name when the set holds it, in its own colour when not.
engine::image* in_frame(engine::image& io_image, std::string_view in_picture) {
  // An existing frame component is reused, so styling the same image twice does not stack frames.
  io_image.owner()->get_or_add_component<engine::art_frame>()->set_picture(in_picture);
  return &io_image;
}

}  // namespace

engine::image* make_panel(engine::image& io_panel) {
  return in_frame(*plain(io_panel, PANEL_COLOR), engine::frame_picture::PANEL);
}

engine::image* make_ground(engine::image& io_ground) {
  return in_frame(*plain(io_ground, GROUND_COLOR), engine::frame_picture::TRANSLUCENT);
}

engine::image* make_cell(engine::image& io_cell) { return plain(io_cell, CELL_COLOR); }

engine::image* make_badge(engine::image& io_mark) { return plain_decoration(io_mark, BADGE_COLOR); }

engine::image* make_check_mark(engine::image& io_mark) { return plain_decoration(io_mark, CHECK_COLOR); }

engine::image* make_mark_frame(engine::image& io_mark) {
  make_check_mark(io_mark);
  io_mark.owner()->get_or_add_component<engine::outline>();
  return &io_mark;
}

engine::image* make_veil(engine::image& io_veil) { return plain_decoration(io_veil, VEIL_COLOR); }

engine::image* make_arrow(engine::image& io_arrow, engine::image_shape in_way) {
  // Not the decoration variant: the raycast setting stays as it was, so an arrow can still take
  // taps.
  plain(io_arrow, ARROW_COLOR);
  io_arrow.set_shape(in_way);
  return &io_arrow;
}

engine::image* add_new_mark(engine::game_object& in_parent) {
  constexpr engine::vec2 SIZE{20.0f, 20.0f};
  // The offset of -2 on both axes moves the mark inward from the corner.
  engine::game_object* mark = add_pinned(in_parent, "symbol_new", at::TOP_RIGHT, {-2.0f, -2.0f}, SIZE);
  return make_badge(*mark->add_component<engine::image>());
}

engine::sprite_ptr common_picture(std::string_view in_sprite) {
  const ns_atlas::atlas_data* common = ns_atlas::atlas_mgr::instance().get_item(ns_atlas::atlas_enum::COMMON);
  return common != nullptr && common->is_loaded() ? common_sprite(in_sprite) : nullptr;
}

bool make_common_picture(engine::image& io_image, std::string_view in_sprite) {
  engine::sprite_ptr picture = common_picture(in_sprite);
  if (!picture) {
    make_ground(io_image);
    return false;
  }
  io_image.set_sprite(std::move(picture));
  // White shows the sprite in its own colours and replaces a patch colour set before. The alpha is
  // kept: an image at 0.5 stays at 0.5.
  io_image.set_color({1.0f, 1.0f, 1.0f, io_image.get_color().a});
  return true;
}

}  // namespace ns_ui
