/*
 * Connects the chat's client to the rest of the game. The constructor wires the client's callbacks
 * and a tick hook, and each tick's poll drives the client. A received update is parsed, stored by
 * chat_data_mgr and only then announced through chat_mgr, so listeners find it in the store.
 * Callbacks and hook capture `this`, which is why the object can't be copied.
 */
#include "services/chat/chat_socket.h"

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_mgr.h"
#include "services/chat/chat_text.h"
#include "services/chat/sio_client.h"

namespace ns_chat {

chat_socket::chat_socket(std::string_view in_address) {
  if (in_address.empty()) return;  // no chat server configured: no chat, nothing to say
  std::optional<ws::endpoint> endpoint = ws::parse_endpoint(in_address);
  if (!endpoint) {
    engine::report(TAG, "chat address refused; no chat this run");
    return;
  }
  sio_client::handlers handlers;
  handlers.on_connect = [this] { onConnect(); };
  handlers.on_lost = [this] { onLost(); };
  handlers.on_event = [this](const std::string& in_event, const std::string& in_text) { onEvent(in_event, in_text); };
  socket_ = std::make_unique<sio_client>(std::move(*endpoint), std::move(handlers));
  if (engine::app* app = engine::app::current()) {
    hook_id_ = app->add_tick_hook(engine::tick_phase::http, [this] { poll(); });
    // Without a hook app_ stays null, and the destructor has nothing to remove.
    app_ = hook_id_ > 0 ? app : nullptr;
    app_serial_ = app->serial();
  }
}

chat_socket::~chat_socket() {
  if (is_attached_to_current()) app_->remove_tick_hook(hook_id_);
}

bool chat_socket::is_attached_to_current() const {
  const engine::app* current = engine::app::current();
  // The pointer is compared before anything is read through it, as the old app may be gone; the
  // serial tells apart a new app at the same address.
  return app_ != nullptr && app_ == current && app_serial_ == current->serial();
}

int chat_socket::send_msg(const std::string& in_text) {
  if (!socket_ || !is_connect_ || in_text.empty()) return 0;
  return socket_->emit(EVENT_SEND, in_text);
}

void chat_socket::dispose() {
  socket_.reset();
  is_connect_ = false;
}

void chat_socket::poll() {
  if (socket_) socket_->poll();
}

void chat_socket::onConnect() {
  is_connect_ = true;
  chat_mgr::instance().dispatch_connect();
}

void chat_socket::onLost() { is_connect_ = false; }

void chat_socket::onEvent(const std::string& in_event, const std::string& in_text) {
  if (in_event != EVENT_UPDATE) return;
  chat_data_ptr data = make_chat_data(in_text);
  // add_data returns 0 for a repeated message, a banned sender or another team's guild line, so
  // these raise no event.
  if (!data || !chat_data_mgr::instance().add_data(data)) return;
  chat_mgr::instance().dispatch_msg_add(data->channel(), data);
}

}  // namespace ns_chat
