/*
 * Reports finished tutorials to the server and rebuilds the local set from its answers. Requests
 * leave through the installed link, with a member function bound as the answer handler. A refused
 * report leads from onTutoAddAns to tuto_get, and onTutoGetAns then empties tutorial_info_mgr and
 * refills it through tuto_retrieve.
 */
#include "ui/tutorial_connect_mgr.h"

#include <string>

#include "engine/diagnostics.h"
#include "frame/util_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/util_network.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_tutorial {

tutorial_connect_mgr& tutorial_connect_mgr::instance() {
  static tutorial_connect_mgr one;
  return one;
}

bool tutorial_connect_mgr::send(std::string_view in_name, lib_network::form_data in_fields,
                                lib_network::answer_callback in_callback) const {
  // Testing the link first makes an unconnected manager return false instead of throwing on an
  // empty std::function.
  return links_.send && links_.send(in_name, std::move(in_fields), std::move(in_callback));
}

bool tutorial_connect_mgr::tuto_add(tutorial_enum::index in_index) {
  if (in_index == tutorial_enum::NONE) return false;
  lib_network::form_data fields = {{"idx", std::to_string(static_cast<int32_t>(in_index))}};
  return send(TUTO_ADD_REQ, std::move(fields),
              ns_network::answer_rows::bind_answer(*this, &tutorial_connect_mgr::onTutoAddAns));
}

bool tutorial_connect_mgr::tuto_get() {
  return send(TUTO_GET_REQ, {}, ns_network::answer_rows::bind_answer(*this, &tutorial_connect_mgr::onTutoGetAns));
}

// Adds to the set without emptying it, so a caller that wants a replacement resets first, as
// onTutoGetAns does.
bool tutorial_connect_mgr::tuto_retrieve(const lib_network::packet* in_fields, int& in_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  if (!rows || rows->empty()) return false;
  tutorial_info_mgr& store = tutorial_info_mgr::instance();
  for (const lib_network::packet_row& row : *rows) {
    if (row.size() != 1) continue;
    // An unreadable field becomes -1, which is NONE; push_data refuses it, as it does 55 and above
    // or a repeated number.
    const int32_t number = util_mgr::instance().convert_to_int(row[0], -1);
    // No report is sent, because these numbers came from the server and would only be echoed back
    // to it.
    store.push_data(static_cast<tutorial_enum::index>(number), false, false);
  }
  return true;
}

void tutorial_connect_mgr::onTutoAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  // The answer does not say which tutorials the server holds, so a result of 0 or less is settled
  // by fetching them all.
  if (util_mgr::instance().convert_to_int(in_fields, 1, -1) <= 0) tuto_get();
}

void tutorial_connect_mgr::onTutoGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (util_mgr::instance().convert_to_int(in_fields, 1, -1) != 1) return;
  // Measured first: a cut list must not cost the player the tutorials done.
  if (ns_network::answer_lists::list_end(*in_fields, 1, 1) < 0) {
    engine::report(TAG, "tuto_get_req answer: the list is cut; kept the finished tutorials");
    return;
  }
  // push_data only adds, so entries the server no longer lists go away only through this reset.
  tutorial_info_mgr::instance().reset();
  // Field 1 is the result; reading starts at the field after this position, so the first row is
  // field 2.
  int position = 1;
  tuto_retrieve(in_fields, position);
}

}  // namespace ns_tutorial
