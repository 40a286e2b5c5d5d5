#pragma once

namespace client {

// Joins the chat to the client: the lobby's chat start, the logout's
// emptying of the messages, the chat popup; called once by register_scenes.
void connect_chat_links();

}  // namespace client
