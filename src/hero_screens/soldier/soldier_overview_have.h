#pragma once
// SOLDIER_OVERVIEW_HAVE (39): one owned soldier, [inventory index], shown
// through the soldier detail panel with its actions, and the management
// screens' stat panel (opened by the stat button for soldiers). It follows
// the soldier manager: a changed soldier redraws the panel, a choice of its
// own soldier shows it again. Children: detail, stat, btn_close, btn_stat.
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "hero_screens/hero_manage/manage_stat.h"
#include "hero_screens/soldier/soldier_detail.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_soldier_ui::overview_have {

class soldier_overview_have : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview_have.soldier_overview_have";

  // False for an empty list or a negative index.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void onCloseClick() override;
  void onSoldierRefreshItem(int32_t in_inventory_index);
  void onSoldierSelect(int32_t in_inventory_index);
  void onStatShow(int32_t in_unit_type, bool in_is_show);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_obj);

  int32_t inventory_index() const { return inventory_index_; }
  manage::manage::detail::detail* detail() const { return detail_.get(); }
  ns_hero_ui::manage::stat::stat* stat() const { return stat_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<manage::manage::detail::detail> detail_;
  engine::ref<ns_hero_ui::manage::stat::stat> stat_;
  engine::ref<engine::game_object> btn_close_;
  int32_t inventory_index_ = -1;
};

void build_soldier_overview_have(engine::game_object& in_root);

}  // namespace ns_soldier_ui::overview_have
