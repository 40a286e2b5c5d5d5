#pragma once
// The hero overview body that the hero overview popups, the hero select
// overview and the hero detail popup share: name, portrait, information
// text, the hero's model and the tabs STAT and ABILITY over the parts
// "stat" and "ability". Every part refresh hands (hero index, level, team,
// owned hero or none) on.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/shared_enums.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "units/unit_ui.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_hero_ui::overview {

class contents : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.contents";
  static constexpr float MODEL_SCALE = 1.5f;
  enum type : int { STAT = 0, ABILITY = 1 };
  using team_type = ns_team::team_enum::team_type;

  void init();
  // Level 1, no store.
  bool set_info(int32_t in_hero_index, int32_t in_card_count);
  // False without a table row; the level counts as at least 1; team NONE
  // reads no store (the parts get no owned hero). The card count is unused.
  virtual bool set_info(int32_t in_hero_index, int32_t in_lv, team_type in_team, int32_t in_card_count);
  // Selects the tab and refreshes its part.
  virtual bool set_part(type in_type);
  void reset() { set_part(STAT); }
  void onTabClick(type in_type);

  int32_t hero_index() const { return hero_index_; }
  int32_t lv() const { return lv_; }
  type current_type() const { return part_base_.current_type(); }
  const ns_unit::hero::hero_info* hero_info() const { return hero_info_; }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override { part_base_.dispose(); }

 private:
  bool refresh_current();

  part_base<type> part_base_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_info_;
  engine::ref<engine::game_object> obj_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
  int32_t hero_index_ = -1;
  int32_t lv_ = -1;
  team_type team_ = ns_team::team_enum::NONE;
  ns_unit::hero::hero_info* hero_info_ = nullptr;
  bool did_init_ = false;
};

// The body's children (texts, portrait, model anchor, tab row, the stat and
// ability part templates) and the component.
void build_contents(engine::game_object& io_obj);

}  // namespace ns_hero_ui::overview
