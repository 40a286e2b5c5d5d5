/*
 * Decides whether the player must see the service terms before the start-up goes on. version_get
 * either shows the popup or asks the server, and onGetAns compares the two versions in the answer;
 * only an accepted version at least as new as the current one sends the success event. version_set
 * reports the consent and expects no answer.
 */
#include "network/util_service_terms.h"

#include <optional>

#include "frame/number_text.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/http_connect.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/util_network.h"
#include "ui/popup_enum.h"

namespace ns_network {

namespace {
int show_terms_popup() {
  return session::show_popup(ns_popup::popup_enum::to_int(ns_popup::popup_enum::index::SERVICE_TERMS), nullptr);
}

// A terms version field as an integer; nothing when it is not one.
std::optional<int> read_version(const lib_network::packet& in_fields, std::size_t in_index) {
  // A missing field and an unreadable one give the same empty result, so the caller needs one test
  // for both.
  if (in_index >= in_fields.size()) return std::nullopt;
  return number_text::parse_integer<int>(in_fields[in_index]);
}
}  // namespace

int util_service_terms::version_get() {
  const session_links& links = session_links::instance();
  // Tested before the transport, so that the popup for a new player needs no connection.
  if (!links.has_uid()) return show_terms_popup();
  lib_network::http_connect* transport = owner_.transport();
  if (!transport) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "uid", links.get_uid());
  return transport->send(packet_enum::SERVICE_TERMS_GET_REQ, form,
                         answer_rows::bind_answer(*this, &util_service_terms::onGetAns), false, false);
}

void util_service_terms::onGetAns(const lib_network::packet* in_fields) {
  // A short answer would leave the start-up waiting with nothing on screen.
  if (!in_fields || in_fields->size() <= 2) {
    owner_.server_error("onServiceTermsGetAns. count");
    return;
  }
  // Example: current 3 with accepted 3 or 4 goes on; accepted 2, or a text that is no number,
  // shows the popup.
  const std::optional<int> current = read_version(*in_fields, 1);
  const std::optional<int> accepted = read_version(*in_fields, 2);
  // Consent that cannot be shown to be current is asked for again.
  if (!current || !accepted || *accepted < *current) {
    show_terms_popup();
    return;
  }
  owner_.dispatch_service_terms_succ();
}

int util_service_terms::version_set() {
  const session_links& links = session_links::instance();
  lib_network::http_connect* transport = owner_.transport();
  if (!links.has_uid() || !transport) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "uid", links.get_uid());
  return transport->send(packet_enum::SERVICE_TERMS_SET_REQ, form, nullptr, false, false);
}

}  // namespace ns_network
