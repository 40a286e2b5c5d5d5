#pragma once
// SOLDIER_MANAGE (19): the player's soldier screen. Four tabs over one frame
// (MANAGE: every owned soldier; PARTY: a scene's heroes and their soldier
// slots; SHOP_NORMAL and SHOP_SPECIAL: buying soldiers), a close button and
// the stat panel of the soldier selected on MANAGE. Every part is refreshed
// with [scene]; a scene that is no battle scene is replaced by the scene
// whose party applies now. The stat panel never survives a tab switch.
// Parameters: scene, tab. Children: btn_close, stat, btn_stat,
// contents/tab/item_*, contents/<manage|party|shop_normal|shop_special>.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "hero_screens/hero_manage/manage_stat.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_soldier_ui::manage {

class soldier_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.soldier_manage";
  enum type : int32_t { PARTY = 0, MANAGE = 1, SHOP_NORMAL = 2, SHOP_SPECIAL = 3 };

  // False for fewer than two values.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  bool hide(bool in_use_tween) override;
  bool hide_internal() override;
  void onCloseClick() override;

  bool set_part(type in_type);
  bool refresh_current_part();
  bool show_stat();
  bool hide_stat();
  void onClickTab(type in_type);
  void onStatShow(int32_t in_unit_type, bool in_is_show);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  bool tuto_find_tab(type in_type);

  int32_t scene_index() const { return scene_index_; }
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }
  ns_hero_ui::manage::stat::stat* stat_panel() const { return stat_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::button> btn_close_;
  engine::ref<ns_hero_ui::manage::stat::stat> stat_;
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
};

// Registers the popup's template and its cells. The number registered now.
int register_soldier_manage_templates();

}  // namespace ns_soldier_ui::manage
