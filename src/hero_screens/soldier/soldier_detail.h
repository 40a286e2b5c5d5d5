#pragma once
// The soldier detail panel: one owned soldier by inventory index, with its
// name and level, portrait, type line, level line, animated model, the lock,
// sell and unequip buttons, and the sub-tabs LEVEL_UP, JOB_CHANGE (kinds with
// next jobs), TRANSCEDENCE (kinds that can transcend) and ABILITY (kinds with
// a skill). Every refresh re-chooses the sub-tab: job change when the
// soldier can change now, transcendence at the cap when it can transcend,
// else level up. A soldier that no longer exists empties the panel.
// Children: txt_name, pic, txt_type, txt_level, obj_unit, btn_sell,
// btn_lock, btn_unequip, tab (item_level_up, item_job_change,
// item_transcedence, item_ability) and the parts level_up, job_change,
// transcedence, ability.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/btn_common.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "units/unit_ui.h"

namespace ns_soldier_ui::manage::manage::detail {

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.detail";
  enum type : int32_t { LEVEL_UP = 0, JOB_CHANGE = 1, TRANSCEDENCE = 2, ABILITY = 3 };

  void init();
  // Stores the index and refreshes.
  int32_t set_info(int32_t in_inventory_index);
  // Refreshes only when the index is the one shown; 0 otherwise.
  int32_t refresh_after_check(int32_t in_inventory_index);
  // 1 when a soldier was shown, 0 after reset.
  int32_t refresh();
  void reset();
  int32_t set_part(type in_type);
  // Hiding the current sub-tab switches to LEVEL_UP.
  void set_visible_tab(type in_type, bool in_is_visible);
  void onClickTab(type in_type);
  void onLockClick();
  void onSellClick();
  void onUnequipClick();
  void onSelectSellClick();

  int32_t inventory_index() const { return inventory_index_; }
  // A hero of the party scene holds the soldier in one of its slots.
  bool is_equipped() const;
  type current_type() const { return part_base_.current_type(); }
  bool is_tab_visible(type in_type) const;
  const part_base<type>& parts() const { return part_base_; }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 protected:
  void awake() override;

 private:
  type default_type() const;

  part_base<type> part_base_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_type_;
  engine::ref<engine::text> txt_level_;
  engine::ref<btn_common> btn_sell_;
  engine::ref<btn_common> btn_lock_;
  engine::ref<engine::game_object> btn_unequip_;
  engine::ref<engine::game_object> obj_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
  int32_t inventory_index_ = -1;
  bool did_init_ = false;
};

// The panel's children and component under io_obj.
void build_detail(engine::game_object& io_obj);

}  // namespace ns_soldier_ui::manage::manage::detail
