#pragma once
// HERO_MANAGE (6): one owned hero in one battle scene's setup. The overview
// and its worn slots on the left, the hero list, the scene label, the stat
// panel laid over everything, and four tabs on the right: growth, equipment,
// soldiers and tactics. The popup keeps the scene and hero, routes the
// hero, equipment, unit and tutorial events to its panels and hands each
// panel the scene and hero; every rule belongs to the managers.
// Parameters: scene, hero (an index or the owned hero). Children: overview,
// stat, btn_close, setting_scene, hero_list, contents/right/tab/item_*,
// contents/right/<ability|equipment|soldier|tactics>.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "abilities/setting_scene.h"
#include "hero_screens/hero_manage/hero_list.h"
#include "hero_screens/hero_manage/manage_overview.h"
#include "hero_screens/hero_manage/manage_stat.h"
#include "heroes/hero_data.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_hero_ui::manage {

class hero_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_manage";
  enum type : int32_t { ABILITY = 0, EQUIPMENT = 1, SOLDIER = 2, TACTICS = 3 };

  // False for fewer than two values, scene or hero -1, or a hero not owned.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  bool hide(bool in_use_tween) override;
  void onCloseClick() override;

  // False when the player owns no such hero (nothing is touched then).
  bool refresh(bool in_is_refresh_current_part);
  bool set_part(type in_type);
  bool refresh_current_part();
  bool set_overview(const ns_unit::hero::hero_info* in_info);
  bool set_setting_scene();
  bool show_stat();
  bool hide_stat();

  void onClickTab(type in_type);
  void onEquipmentSelect(int32_t in_type, int32_t in_inventory_index);
  void onStatShow(int32_t in_unit_type, bool in_is_show);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  void onSelectChange(int32_t in_offset);
  void onSelectRoot(ns_unit::hero::hero_enum::index in_hero_index);
  bool tuto_find_tab(type in_type);

  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }
  overview::overview* overview_part() const { return overview_.get(); }
  stat::stat* stat_panel() const { return stat_.get(); }
  hero_list::hero_list* heroes() const { return hero_list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<overview::overview> overview_;
  engine::ref<stat::stat> stat_;
  engine::ref<engine::button> btn_close_;
  engine::ref<ns_card_ui::setting_scene> setting_scene_;
  engine::ref<hero_list::hero_list> hero_list_;
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

// Registers the popup's template and its list rows. The number registered now.
int register_hero_manage_templates();

}  // namespace ns_hero_ui::manage
