#pragma once
// MESSAGE_BOX (142), no parameters: the mail box. Its one part loads the
// letters on its first refresh, lists them in the server's order with their
// texts, and takes one letter or all of them.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "services/message_box_info_mgr.h"
#include "services/reward_row.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_message_box {

class message_box_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_message_box.message_box_manage";
  enum type : int32_t { INVEN = 0 };

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  void onClickTab();
  part_base<type> part_base_;
};

}  // namespace ns_message_box

namespace ns_message_box::inven {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  message_box_info_ptr info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_message_box.inven.item";
  bool init() override;
  bool refresh() override;
  void onTakeClick();
  const ns_services::reward_row& row() const { return row_; }

 private:
  ns_services::reward_row row_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/message_box/message_box_item";
  void remake();
  // Redraws every shown row (their texts arrived).
  void redraw();
};

class part_inven : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_message_box.inven.part_inven";
  void init() override;
  // The first refresh asks for the letters.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  list* get_list() const { return list_.get(); }
  engine::button* btn_take_all() const { return btn_take_all_.get(); }
  void onTakeAllClick();

 private:
  void onRefresh();
  void onTextRefresh();

  engine::ref<list> list_;
  engine::ref<engine::button> btn_take_all_;
  bool did_request_ = false;
};

}  // namespace ns_message_box::inven
