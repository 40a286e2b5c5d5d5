#include "services/chat/chat_data.h"

namespace ns_chat {

bool chat_data::is_same(const chat_data* in_other) const {
  return in_other != nullptr && type_ == in_other->type_ && channel_ == in_other->channel_ &&
         channel_sub1_ == in_other->channel_sub1_ && channel_sub2_ == in_other->channel_sub2_ &&
         uid_ == in_other->uid_ && name_ == in_other->name_ && msg_ == in_other->msg_ && date_ == in_other->date_;
}

}  // namespace ns_chat
