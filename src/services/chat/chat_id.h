#pragma once
// The public chat id: the uid is the player's only credential, and every
// field of a chat message reaches every chatter, so messages carry this id
// instead: the first 16 hex digits of SHA-256 of "chat:" + uid. It tells
// chatters apart and lets a ban name a sender; it proves nothing, since any
// client can put any id in its messages.
#include <string>
#include <string_view>

namespace ns_chat {

inline constexpr size_t CHAT_ID_LENGTH = 16;

// The empty text for an empty uid.
std::string chat_id_of(std::string_view in_uid);

}  // namespace ns_chat
