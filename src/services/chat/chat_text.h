#pragma once
// The chat's message text, sent as "message" and received as "update":
// "{type}|{channel}|{sub1}|{sub2}|{sender id}|{name}|{text}", and on
// receipt the chat server's date after one more "|".
//
// A "|" typed in a name or text would shift the fields (the tail becoming
// the date), so it goes out as "｜" (U+FF5C), which every client shows and
// none splits. Texts of other clients that do hold "|" still show whole: on
// receipt the date is the last field and the text is fields 6 to n - 2
// joined by "|".
#include <string>
#include <string_view>

#include "services/chat/chat_data.h"

namespace ns_chat {

inline constexpr std::string_view FULLWIDTH_BAR = "\xEF\xBD\x9C";

// "|" replaced by "｜".
std::string str_without_bar(std::string_view in_text);

// The sent text of a player's message (type MSG).
std::string str_send_msg(chat_enum::channel in_channel, int32_t in_sub1, int32_t in_sub2, std::string_view in_sender_id,
                         std::string_view in_name, std::string_view in_msg);

// The message of a received text: one leading and one trailing double
// quote removed, the answer trim, split on "|"; fields 0 to 3 as numbers
// (-1 when not), 4 and 5 as texts, the text and the date as above. Null
// for fewer than 8 fields.
chat_data_ptr make_chat_data(std::string_view in_text);

}  // namespace ns_chat
