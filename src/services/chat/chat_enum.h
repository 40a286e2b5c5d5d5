#pragma once
#include <cstdint>

namespace ns_chat::chat_enum {

// Messages kept per channel.
inline constexpr int32_t MAX_ITEM_COUNT = 100;

// SYSTEM: a line the client makes itself; MSG: a player's message.
enum class type : int32_t { NONE = -1, SYSTEM = 0, MSG = 1, END = 2 };
enum class channel : int32_t { NONE = -1, WORLD = 0, GUILD = 1, END = 2 };

}  // namespace ns_chat::chat_enum
