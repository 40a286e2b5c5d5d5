#pragma once
// ns_chat::chat_data: one chat line. `uid` holds the sender id as it came
// over the chat connection: a public chat id (chat_id.h), never a uid,
// since every field reaches every chatter.
#include <cstdint>
#include <memory>
#include <string>

#include "services/chat/chat_enum.h"

namespace ns_chat {

class chat_data {
 public:
  chat_data() = default;
  chat_data(chat_enum::type in_type, chat_enum::channel in_channel, int32_t in_sub1, int32_t in_sub2,
            std::string in_uid, std::string in_name, std::string in_msg, std::string in_date)
      : type_(in_type), channel_(in_channel), channel_sub1_(in_sub1), channel_sub2_(in_sub2),
        uid_(std::move(in_uid)), name_(std::move(in_name)), msg_(std::move(in_msg)), date_(std::move(in_date)) {}

  chat_enum::type type() const { return type_; }
  chat_enum::channel channel() const { return channel_; }
  int32_t channel_sub1() const { return channel_sub1_; }
  int32_t channel_sub2() const { return channel_sub2_; }
  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  const std::string& msg() const { return msg_; }
  const std::string& date() const { return date_; }

  // All eight fields equal (texts exactly); false for none.
  bool is_same(const chat_data* in_other) const;

 private:
  chat_enum::type type_ = chat_enum::type::NONE;
  chat_enum::channel channel_ = chat_enum::channel::NONE;
  int32_t channel_sub1_ = -1;
  int32_t channel_sub2_ = -1;
  std::string uid_;
  std::string name_;
  std::string msg_;
  std::string date_;
};

using chat_data_ptr = std::shared_ptr<const chat_data>;

}  // namespace ns_chat
