#pragma once

namespace ns_chat {

// Registers CHAT's template and its line template. Returns the number registered now.
int register_chat_popup_templates();

}  // namespace ns_chat
