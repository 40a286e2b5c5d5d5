#include "ui/tutorial_connect_mgr.h"

#include <string>

#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "network/util_network.h"
#include "ui/tutorial_info_mgr.h"

namespace ns_tutorial {

tutorial_connect_mgr& tutorial_connect_mgr::instance() {
  static tutorial_connect_mgr one;
  return one;
}

bool tutorial_connect_mgr::send(std::string_view in_name, lib_network::form_data in_form,
                                lib_network::answer_callback in_callback) const {
  return links_.send && links_.send(in_name, std::move(in_form), std::move(in_callback));
}

bool tutorial_connect_mgr::tuto_add(tutorial_enum::index in_index) {
  if (in_index == tutorial_enum::NONE) return false;
  const util_network& net = util_network::instance();
  lib_network::form_data form;
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "idx", std::to_string(static_cast<int32_t>(in_index)));
  net.add_item(form, "db_idx", links_.str_db_index ? links_.str_db_index() : std::string());
  return send(TUTO_ADD_REQ, std::move(form), [this](const lib_network::packet* f) { onTutoAddAns(f); });
}

bool tutorial_connect_mgr::tuto_get() {
  const util_network& net = util_network::instance();
  lib_network::form_data form;
  net.add_item(form, "uid", game_info_mgr::instance().uid());
  net.add_item(form, "db_idx", links_.str_db_index ? links_.str_db_index() : std::string());
  return send(TUTO_GET_REQ, std::move(form), [this](const lib_network::packet* f) { onTutoGetAns(f); });
}

bool tutorial_connect_mgr::tuto_retrieve(const lib_network::packet* in_fields, int& in_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, 1, in_index);
  if (!rows || rows->empty()) return false;
  tutorial_info_mgr& store = tutorial_info_mgr::instance();
  for (const lib_network::packet_row& row : *rows) {
    if (row.size() != 1) continue;
    const int32_t number = util_mgr::instance().convert_to_int(row[0], -1);
    store.push_data(static_cast<tutorial_enum::index>(number), false, false);
  }
  return true;
}

void tutorial_connect_mgr::onTutoAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (util_mgr::instance().convert_to_int(in_fields, 1, -1) <= 0) tuto_get();
}

void tutorial_connect_mgr::onTutoGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (util_mgr::instance().convert_to_int(in_fields, 1, -1) != 1) return;
  tutorial_info_mgr::instance().reset();
  int position = 1;
  tuto_retrieve(in_fields, position);
}

}  // namespace ns_tutorial
