#pragma once
// The two views of one equipment item the overview popups draw:
// `contents_have` an owned item (its stats at its reinforcement level, its
// ability for the hero who wears it in the party scene), `contents_normal`
// a catalogue row (stat ranges, additional stats marked "* {0}", the
// ability range, how many additional stats it rolls).
// Children: "txt_grade", "txt_name", "pic", "stat", "txt_ability",
// "txt_stat_help", "txt_ability_help", "txt_disable_help", "btn_set_effect",
// "btn_close".
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_data;
}
namespace ns_unit {
struct stat_data;
}

namespace ns_equipment::overview {

// The stat rows: one range row per stat.
class stat : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment/overview_stat_item";
  // Owned stats, each as both ends of its range; nothing for none.
  bool set_info(const std::vector<ns_unit::stat_data>* in_stats);
  // A row's main range, then its additional ones marked as such.
  bool set_info(const equipment_data& in_row);
  size_t row_count() const { return items_.size(); }

 private:
  void clear();
  engine::game_object* add_row();
  // The rows share the list's height: a row's height each, less when more
  // rows than that fit (an unidentified item lists every stat it may roll).
  void lay_rows();
  std::vector<engine::ref<engine::game_object>> items_;
};

class contents_abstract : public engine::component {
 public:
  engine::button* btn_close() const { return btn_close_.get(); }
  int32_t equipment_index() const { return equipment_index_; }
  void onSetEffectClick();

 protected:
  void awake() override;
  virtual void show_set_effect_overview() = 0;
  void set_grade(int32_t in_grade);
  void set_disable_help(int32_t in_hero_type);
  void set_btn_set_effect(int32_t in_grade);
  static void set_shown(engine::component* in_widget, bool in_is_shown);

  engine::ref<engine::text> txt_grade_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<stat> stat_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<engine::text> txt_stat_help_;
  engine::ref<engine::text> txt_ability_help_;
  engine::ref<engine::text> txt_disable_help_;
  engine::ref<engine::button> btn_set_effect_;
  engine::ref<engine::button> btn_close_;
  int32_t equipment_index_ = -1;
};

class contents_have : public contents_abstract {
 public:
  // False when the team's stores lack the item or it has no row.
  bool set_info(int32_t in_inventory_index, int32_t in_team);
  int32_t hero_index() const { return hero_index_; }

 protected:
  void show_set_effect_overview() override;

 private:
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

class contents_normal : public contents_abstract {
 public:
  // False without the row.
  bool set_info(int32_t in_equipment_index, bool in_is_set_effect_enable);

 protected:
  void show_set_effect_overview() override;
};

// The view's widgets under in_root; T is the view.
template <class T>
T* build_contents(engine::game_object& in_root);

}  // namespace ns_equipment::overview
