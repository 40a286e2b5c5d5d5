/*
 * Declares the popup and the pieces of its attendance tab. attendance_manage holds the tabs and
 * parts, part_inven holds the list and the countdown text, and the list makes one item per stored
 * day. Rewards reach an item through item_data, which shares the store's entry instead of copying
 * the reward. Changes after the first display come in as events that part_inven listens to.
 */
#pragma once
// ATTENDANCE (146), parameters [is from server, tab]: the game notices, the
// game guides and the attendance days on three tabs. The attendance tab
// lists one item per day with its reward and a done mark for the days
// reached, and the countdown to the next day.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "services/attendance_info_mgr.h"
#include "services/attendance_mgr.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_attendance {

// Shares ownership of the entry, so a reward replaced in the store shows through here, and the
// entry stays alive after a store reset for as long as this object does.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(attendance_info_ptr in_info) : attendance_info_(std::move(in_info)) {}
  const attendance_info_ptr& attendance_info() const { return attendance_info_; }

 private:
  attendance_info_ptr attendance_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_attendance.item";
  bool init() override;
  bool refresh() override;
  void refresh_complete();
  // -1 stands for no bound entry; refresh_complete relies on it to keep the done mark off.
  int32_t day() const { return data() && data()->attendance_info() ? data()->attendance_info()->day() : -1; }
  const engine::image* img_complete() const { return img_complete_.get(); }

 private:
  engine::ref<engine::text> txt_day_;
  engine::ref<engine::image> img_complete_;
  ns_reward::pic_host pic_reward_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/attendance/attendance_item";
  // Needed whenever days are added; refresh_complete only sets marks again and brings in no new
  // day.
  void remake();
  void refresh_complete();
};

class part_inven final : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_attendance.part_inven";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  void onResetTimeRefresh(int32_t in_sec);
  list* get_list() const { return list_.get(); }
  const engine::text* txt_help1() const { return txt_help1_.get(); }

 private:
  void remake_list();
  void refresh_complete();

  engine::ref<list> list_;
  engine::ref<engine::text> txt_help1_;
  // Not set back to false by any method, so a part object does its refresh work once.
  bool did_refresh_once_ = false;
};

class attendance_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_attendance.attendance_manage";
  using type = attendance_manage_type::type;

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  // Handed on at every tab change, not just the first. A popup opened on the notices with false
  // still sends the attendance request when the attendance tab is first chosen.
  bool is_from_server_ = false;
};

}  // namespace ns_attendance
