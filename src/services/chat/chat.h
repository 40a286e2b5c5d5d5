#pragma once
// CHAT (138), no parameters: one channel at a time (world or the player's
// guild team and grade), newest line at the bottom, an input field that
// sends on Return or the send button. Each opening selects the world
// channel and asks for the ban list once per run. The lines come from the
// message store when the connection is (or comes) up, with a connect line
// after them; new messages of the shown channel are appended as they come.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_input_field.h"
#include "services/chat/chat_data.h"
#include "services/chat/chat_list.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_chat {

class chat final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_chat.chat";

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void dispose() override;

  // The input field's text; empty without one.
  std::string str_msg() const;
  // The player's guild team and grade on the guild channel, else -1.
  int32_t channel_sub1() const;
  int32_t channel_sub2() const;
  chat_enum::channel current_channel() const { return current_channel_; }
  list* get_list() const { return list_.get(); }
  engine::input_field* input_msg() const { return input_msg_.get(); }

  void onClickTab(chat_enum::channel in_channel);
  int set_part(chat_enum::channel in_channel);
  int change_channel(chat_enum::channel in_channel);
  void onGuildRegister();
  void onConnect();
  void onMsgAdd(chat_enum::channel in_channel, const chat_data_ptr& in_data);
  void onRefresh();
  void onSendClick();
  void onInputEditEnd();
  int select_input();

 protected:
  void init() override;

 private:
  // Return released in this frame sends, as the send button does.
  void update() override;

  void add_msg_using_list();
  void add_connect_msg();
  void show_guild_register_question();

  engine::ref<engine::input_field> input_msg_;
  engine::ref<list> list_;
  part_base<chat_enum::channel> part_base_;
  chat_enum::channel current_channel_ = chat_enum::channel::NONE;
};

}  // namespace ns_chat
