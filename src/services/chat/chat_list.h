#pragma once
// The chat popup's lines: ns_chat::list over item_data (one chat line) and
// item (its text, a hidden date, the block button of other players' lines).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "services/chat/chat_data.h"
#include "ui/list_view_controller_ui.h"

namespace ns_chat {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  chat_data_ptr chat_data_;
  const ns_chat::chat_data* line() const { return chat_data_.get(); }
  std::string uid() const { return chat_data_ ? chat_data_->uid() : std::string(); }
  std::string name() const { return chat_data_ ? chat_data_->name() : std::string(); }
  std::string msg() const { return chat_data_ ? chat_data_->msg() : std::string(); }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_chat.item";
  bool init() override;
  bool refresh() override;
  void onBlockClick();
  // The line as written and whether the block button shows (tests read them).
  const engine::text* txt_msg() const { return txt_msg_.get(); }
  const engine::text* txt_date() const { return txt_date_.get(); }
  const engine::button* btn_block() const { return btn_block_.get(); }

 private:
  void show_msg_line(const chat_data& in_data);
  void show_system_line(const chat_data& in_data);

  engine::ref<engine::text> txt_msg_;
  engine::ref<engine::text> txt_date_;
  engine::ref<engine::button> btn_block_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/chat/chat_item";

  // The channel's stored lines of that team and grade, banned senders left
  // out, oldest first; the view then shows the newest.
  void add_item_using_list(chat_enum::channel in_channel, int32_t in_sub1, int32_t in_sub2);
  void add_item(chat_data_ptr in_data, bool in_is_view_update);
  void reset();
  // Stops the scrolling and shows the end of the list.
  void set_btm();
};

// Confirming a ban: the request, and the sender's lines leave at once.
void onBan(const std::string& in_uid, const std::string& in_msg);

}  // namespace ns_chat
