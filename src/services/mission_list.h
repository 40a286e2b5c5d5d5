#pragma once
// The mission screen's leveled tab: one row per mission that still has a
// level (FB never; CAFE in Korean only), complete ones first, CAFE first
// among equals. CAFE's move button opens the community page and reports the
// mission a second later.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "services/mission_data.h"
#include "services/mission_info_mgr.h"
#include "services/reward_row.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_mission::mission {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::shared_ptr<mission_data> mission_data_;
  mission_info_ptr mission_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_mission.mission.item";
  bool init() override;
  bool refresh() override;
  void onTakeClick();
  void onMoveClick();
  int32_t mission_index() const { return data() && data()->mission_data_ ? data()->mission_data_->index() : -1; }
  const ns_services::reward_row& row() const { return row_; }
  const ns_services::row_button& btn_take() const { return btn_take_; }
  const ns_services::row_button& btn_move() const { return btn_move_; }

 private:
  bool is_clickable() const;

  ns_services::reward_row row_;
  ns_services::row_button btn_take_;
  ns_services::row_button btn_move_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/mission/mission_item";
  void remake();
};

class part_mission : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_mission.mission.part_mission";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  list* get_list() const { return list_.get(); }

 private:
  void rebuild();
  void onRefresh(int32_t in_index);

  engine::ref<list> list_;
};

}  // namespace ns_mission::mission
