// The chat joined to the client: the lobby starts the connection on every
// visit (only the first makes it), a logout empties the stored messages,
// and the map HUD's chat button opens CHAT by index.
#include "chat_links.h"

#include "lobby/lobby_links.h"
#include "network/logout_resets.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_mgr.h"
#include "services/chat/chat_templates.h"

namespace client {

void connect_chat_links() {
  ns_scene_lobby::lobby_links::instance().chat_init = [] { ns_chat::chat_mgr::instance().init(); };
  ns_platform::logout_resets::instance().set_reset(ns_platform::logout_resets::CHAT,
                                                   [] { ns_chat::chat_data_mgr::instance().reset(); });
  ns_chat::register_chat_popup_templates();
}

}  // namespace client
