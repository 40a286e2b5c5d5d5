#include "services/chat/chat_mgr.h"

#include "frame/game_info_mgr.h"
#include "network/network_settings.h"
#include "services/chat/chat_id.h"
#include "services/chat/chat_socket.h"

namespace ns_chat {

chat_mgr& chat_mgr::instance() {
  static chat_mgr mgr;
  return mgr;
}

chat_mgr::chat_mgr() = default;
chat_mgr::~chat_mgr() = default;

int chat_mgr::init() {
  if (socket_) return 0;
  socket_ = std::make_unique<chat_socket>(lib_network::network_settings::instance().chat_address());
  return 1;
}

int chat_mgr::send_msg(const std::string& in_text) {
  if (!socket_ || in_text.empty()) return 0;
  return socket_->send_msg(in_text);
}

bool chat_mgr::is_connect() const { return socket_ && socket_->is_connect(); }

std::string chat_mgr::my_chat_id() const { return chat_id_of(game_info_mgr::instance().uid()); }

int chat_mgr::dispatch_msg_add(chat_enum::channel in_channel, const chat_data_ptr& in_data) {
  if (in_channel == chat_enum::channel::NONE || !in_data) return 0;
  return event_msg_add.dispatch(in_channel, in_data) ? 1 : 0;
}

void chat_mgr::close_for_test() { socket_.reset(); }

}  // namespace ns_chat
