#pragma once
// SOLDIER_OVERVIEW_RANGE (31) and SOLDIER_OVERVIEW (32): a soldier kind as
// the shops and the album offer it, [kind, level, team]: name, portrait,
// type line, level with the kind's cap, its model and the tabs STAT (the
// stat ranges of a newly hired soldier, or its plain stats), ABILITY (shown
// when the kind has a skill) and JOB_CHANGE (shown when its tree branches).
// Children: txt_name, pic, txt_type, txt_level, obj_unit, btn_close,
// contents/tab/item_stat, item_ability, item_job_change, contents/stat,
// contents/ability, contents/job_change.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/shared_enums.h"
#include "hero_screens/overview_stat.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/popup.h"
#include "units/unit_ui.h"


namespace ns_soldier_ui::overview {

namespace stat {
// The kind's plain stats at the level (the popup without ranges).
class stat : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview.stat.stat";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onHelpClick();
  ns_hero_ui::overview::stat::list* stat_list() const { return list_.get(); }

 private:
  engine::ref<ns_hero_ui::overview::stat::list> list_;
  std::unique_ptr<ns_unit::unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> abilities_;
};
}  // namespace stat

class soldier_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview.soldier_overview";
  enum type : int { STAT = 0, ABILITY = 1, JOB_CHANGE = 2 };
  using team_type = ns_team::team_enum::team_type;

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  void onTabClick(type in_type);

  int32_t soldier_index() const { return soldier_index_; }
  int32_t lv() const { return lv_; }
  type current_type() const { return part_base_.current_type(); }
  bool is_tab_visible(type in_type) const;

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_type_;
  engine::ref<engine::text> txt_level_;
  engine::ref<engine::game_object> obj_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
  int32_t soldier_index_ = -1;
  int32_t lv_ = -1;
  team_type team_ = ns_team::team_enum::NONE;
};

}  // namespace ns_soldier_ui::overview

namespace ns_soldier_ui::overview_range {

// The same popup over the range panels.
class soldier_overview_range : public ns_soldier_ui::overview::soldier_overview {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview_range.soldier_overview_range";
};

}  // namespace ns_soldier_ui::overview_range

namespace ns_hero_ui::overview {
// Registers both popups' templates and their panels.
int register_soldier_overview_templates();
}  // namespace ns_hero_ui::overview
