#pragma once
// The mission screen's daily tab: one row per daily mission, completable
// ones first, and the time left until the daily reset.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "services/mission_daily_data.h"
#include "services/mission_daily_info_mgr.h"
#include "services/reward_row.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_mission::daily {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::shared_ptr<mission_daily_data> mission_daily_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_mission.daily.item";
  bool init() override;
  bool refresh() override;
  // Ignored without data or while a list scrolls; no click sound.
  void onTakeClick();
  int32_t mission_index() const { return data() && data()->mission_daily_data_ ? data()->mission_daily_data_->index() : -1; }
  const ns_services::reward_row& row() const { return row_; }
  const ns_services::row_button& btn_take() const { return btn_take_; }

 private:
  ns_services::reward_row row_;
  ns_services::row_button btn_take_;
  engine::ref<engine::image> img_complete_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/mission/mission_daily_item";
  void remake();
};

class part_mission_daily : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_mission.daily.part_mission_daily";
  void init() override;
  // Rebuilds once per showing; the first one since the popup was made also
  // asks the server about the daily reset.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  list* get_list() const { return list_.get(); }
  engine::text* txt_help() const { return txt_help_.get(); }

 private:
  void rebuild();
  void onRefresh(int32_t in_index);
  void onResetTimeRefresh(int32_t in_sec);

  engine::ref<list> list_;
  engine::ref<engine::text> txt_help_;
  bool did_request_ = false;
};

}  // namespace ns_mission::daily
