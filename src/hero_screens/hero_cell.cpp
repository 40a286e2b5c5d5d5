/*
 * Builds the hero picture that grid cells and popups share, and fills it. The builder creates the
 * nodes and hands them to the pic_hero component, which the setter later gives a hero, a level and
 * a material.
 */
#include "hero_screens/hero_cell.h"

#include "engine/game_object.h"
#include "hero_screens/screen_nodes.h"
#include "ui/ui_place.h"

namespace ns_hero_ui {

bool set_hero_cell_pic(ns_pic::pic_hero* io_pic, int32_t in_hero_index, int32_t in_lv,
                       ns_team::team_enum::team_type in_team, bool in_has_hero) {
  if (!io_pic || in_hero_index < 0) return false;
  const bool filled = io_pic->set_info(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index), in_lv, in_team);
  // Set in both cases: a picture that was grey for one hero has to return to colour when it shows
  // an owned one.
  if (in_has_hero)
    io_pic->set_material_default();
  else
    io_pic->set_material_gray();
  return filled;
}

ns_pic::pic_hero* build_hero_pic(engine::game_object& io_parent, bool in_with_lv) {
  engine::game_object* obj = node(io_parent, "pic", {100.0f, 100.0f});
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(image_of(*obj, "img_pic"));
  // The level along the picture's foot, clear of what the picture shows.
  if (in_with_lv) {
    engine::text* lv = text_of(*obj, "txt_lv");
    ns_ui::pin_in_parent(*lv->owner(), ns_ui::at::BOTTOM, {0.0f, 2.0f}, {100.0f, 24.0f});
    pic->set_txt_lv(lv, true);
  }
  return pic;
}

}  // namespace ns_hero_ui
