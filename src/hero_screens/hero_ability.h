#pragma once
// The growth tab of the hero management popup: the hero's detail card and
// five growth sub-tabs (level up, star add, awakening, transcendence, gold
// awakening). Opening it or showing another hero selects the sub-tab of the
// next growth step; the hero manager's refresh event redraws it on the
// sub-tab the player is on. It sends no request itself.
// Children: detail (the card), btm/tab/item_* (sub-tabs), btm/<part> (sub-parts).
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "hero_screens/hero_ability_detail.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_hero_ui::manage::hero_ability {

enum type : int { LEVEL_UP = 0, STAR_ADD = 1, AWAKENING = 2, TRANSCEDENCE = 3, GOLD_AWAKENING = 4 };

// The sub-tab a hero's next growth step belongs to (never GOLD_AWAKENING).
type default_type(const ns_unit::hero::hero_info& in_info);

class hero_ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.hero_ability";
  static constexpr const char* TEMPLATE = "prefab/ui/hero_manage/ability";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // [scene, hero]; false for fewer than two values or hero -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onClickTab(type in_type);
  bool set_part(type in_type);
  bool refresh_current_part();
  void onRefresh(ns_unit::hero::hero_enum::index in_hero_index);
  void onPartSet(int32_t in_type);
  void onDetailClick();

  int32_t hero_index() const { return hero_index_; }
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }
  detail* detail_card() const { return detail_.get(); }

 private:
  part_base<type> part_base_;
  engine::ref<detail> detail_;
  int32_t hero_index_ = -1;
};

// Fills the tab's object: the card, the sub-tabs and the sub-parts (star add
// and transcendence from the links).
void build_hero_ability(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::hero_ability
