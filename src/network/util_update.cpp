/*
 * Asks the account server for its client version and decides whether the start-up goes on, goes on
 * with a hint, or stops. version_get posts the request and onVersionGet judges the answer. Only
 * dispatch_succ lets the start-up continue; the other ways out end in the server-error path or the
 * major-update popup.
 */
#include "network/util_update.h"

#include <string>

#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"
#include "ui/popup_enum.h"

namespace ns_network {

namespace {
void debug(const char* in_text) { game_event_mgr::instance().dispatch_debug(in_text); }
}  // namespace

int util_update::version_get() {
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  const std::string_view name = packet_enum::VERSION_PLAY_STORE_REQ;
  return transport->send_with_url(name, lib_network::network_settings::instance().account_url(name), std::nullopt,
                                  answer_rows::bind_answer(*this, &util_update::onVersionGet), false, true);
}

void util_update::fail(const char* in_reason) {
  debug(in_reason);
  owner_.server_error(in_reason);
}

void util_update::onVersionGet(const lib_network::packet* in_fields) {
  // fail returns nothing, so returning its call reports the error and leaves in one statement.
  if (!in_fields) return fail("version get. obj_list null");
  if (in_fields->size() < 2) return fail("version get. obj_list size");
  const session_links& links = session_links::instance();
  // Cleared before the comparison, so that a flag from an earlier check does not survive; only the
  // minor case sets it again.
  if (links.set_need_show_update_minor_popup) links.set_need_show_update_minor_popup(false);

  using state = logic::enums::VERSION_STATE;
  // Example with 1.4.2 on the server: client 1.4.1 is a minor update and goes on, client 1.3.9 is
  // a major one and stops.
  switch (util_network::instance().check_version((*in_fields)[1], conf::CLIENT_VERSION())) {
    case state::NEED_MINOR_UPDATE:
      debug("state_version_get VERSION_STATE minor");
      // Set before the event, so that whoever handles the event already sees the flag.
      if (links.set_need_show_update_minor_popup) links.set_need_show_update_minor_popup(true);
      dispatch_succ();
      return;
    case state::NEED_MAJOR_UPDATE:
      debug("state_version_get VERSION_STATE major");
      if (links.show_plug) links.show_plug();
      owner_.set_error();
      session::show_popup(ns_popup::popup_enum::to_int(ns_popup::popup_enum::index::UPDATE_MAJOR), nullptr);
      return;
    case state::OK:
      debug("state_version_get VERSION_STATE ok");
      dispatch_succ();
      return;
    default:
      debug("state_version_get VERSION_STATE error");
      owner_.server_error("version get. invalid");
      return;
  }
}

int util_update::dispatch_succ() { return owner_.dispatch_version_get_succ(); }

}  // namespace ns_network
