#pragma once
// Portraits of items: equipment (level "+n", name in its grade's colour,
// grade symbol, hidden mark, lock, the wearer's portrait) and trophies
// (level "+n", name, and for a hero-stat trophy the stat's symbol). See
// pic_abstract.h for the reserve-until-wake rule.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/vec.h"
#include "ui/pic_units.h"

namespace ns_pic {

using grade = ns_equipment::equipment_grade_enum::grade;

// The grade's name colour: "#FFFFFF" D, "#009966" C, "#07DEE6" B, "#F9680C" A,
// "#CC00FF" SET, "#999999" otherwise.
std::string_view get_grade_color_str(int32_t in_grade);
// The grade symbol's sprite name (C, B, A and SET only; empty otherwise).
std::string_view get_symbol_name(int32_t in_grade);
// The symbol's anchored position for the grade; (0, 0) otherwise.
engine::vec2 get_symbol_pos(int32_t in_grade);

class pic_equipment : public pic_abstract {
 public:
  using scene_index = int32_t;

  void set_refs(engine::image* in_img_symbol, engine::image* in_img_hidden, engine::image* in_img_lock) {
    img_symbol_ = in_img_symbol;
    img_hidden_ = in_img_hidden;
    img_lock_ = in_img_lock;
  }
  void set_img_pic_hero(engine::image* in_img, bool in_use_pic_hero) {
    img_pic_hero_ = in_img;
    use_pic_hero_ = in_use_pic_hero;
  }

  // An owned item, with the wearer looked up for the side and scene.
  bool set_info(const ns_ui::equipment_record* in_equipment_info, team_type in_team, scene_index in_scene_index);
  bool set_info(int32_t in_inventory_index, team_type in_team, scene_index in_scene_index);
  // A table row: no level, lock, hidden mark or wearer.
  bool set_info(const ns_ui::equipment_row* in_equipment_data);
  bool set_info(int32_t in_equipment_index);
  // A bare kind (the album): portrait and grade symbol only.
  bool set_info(int32_t in_base_index, grade in_grade);

  bool set_pic(int32_t in_base_index);
  bool set_lv(int in_lv);
  bool set_name(std::string_view in_name, int32_t in_grade);
  bool set_pic_hero(team_type in_team, scene_index in_scene_index, int32_t in_inventory_index);
  bool set_lock(bool in_is_lock);
  bool set_hidden(bool in_is_hidden);
  bool set_symbol(int32_t in_grade);
  bool set_symbol_type(int32_t in_type, int32_t in_sub_type);
  hero_index get_equipped_hero_index(team_type in_team, scene_index in_scene_index, int32_t in_inventory_index) const;

  bool reset() override;
  bool set_info_reserved() override;

 private:
  bool apply_row(const ns_ui::equipment_row& in_row, const ns_ui::equipment_base_row& in_base);

  engine::ref<engine::image> img_symbol_;
  engine::ref<engine::image> img_hidden_;
  engine::ref<engine::image> img_lock_;
  engine::ref<engine::image> img_pic_hero_;
  bool use_pic_hero_ = true;
  std::optional<ns_ui::equipment_record> equipment_info_reserved_;
  team_type team_reserved_ = team_type::NONE;
  scene_index scene_index_resereved_ = -1;
  std::optional<ns_ui::equipment_row> equipment_data_reserved_;
  int32_t base_index_reserved_ = -1;
  grade grade_reserved_ = grade::NONE;
};

// The one equipment picture every template builds, on in_node: its portrait
// (in_portrait, or a child "img_pic" over the node), then over it the lock
// "img_lock" in the top left corner, the grade symbol "img_symbol" and the
// unidentified mark "img_hidden" in the top right one and, with
// in_use_pic_hero, the wearer's face "img_pic_hero" in the bottom right one.
// No mark takes taps. A picture of the wearer's own slot passes false.
pic_equipment* build_pic_equipment(engine::game_object& in_node, engine::image* in_portrait = nullptr,
                                   bool in_use_pic_hero = true);

class pic_trophy : public pic_abstract {
 public:
  void set_img_symbol(engine::image* in_img) { img_symbol_ = in_img; }

  bool set_info(int32_t in_trophy_index, int in_lv);
  bool set_pic(int32_t in_trophy_index);
  bool set_lv(int in_lv);
  bool set_name(int32_t in_trophy_index);
  // The stat icon of a hero-stat trophy's ability; hidden (false) otherwise.
  bool set_symbol(int32_t in_trophy_index);

  bool init() override;
  bool set_info_reserved() override;

 private:
  engine::ref<engine::image> img_symbol_;
  int32_t trophy_index_reserved_ = -1;
  int lv_reserved_ = -1;
};

}  // namespace ns_pic
