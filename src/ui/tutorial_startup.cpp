#include "ui/tutorial_startup.h"

#include <string_view>

#include "network/basic_info_steps.h"
#include "network/game_request.h"
#include "network/session_links.h"
#include "ui/tutorial_connect_mgr.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_ui_template.h"

namespace ns_tutorial {
namespace {

// The walk's step owned by that operation; -1 when none is.
int step_of(std::string_view in_owner) {
  for (const ns_game::basic_info_step& row : ns_game::BASIC_INFO_STEPS)
    if (row.owner == in_owner) return row.step;
  return -1;
}

tutorial_connect_links session_links() {
  tutorial_connect_links links;
  links.send = [](std::string_view in_name, lib_network::form_data in_fields, lib_network::answer_callback in_callback) {
    // A new player (no uid yet, the intro's talks) keeps the marks in memory;
    // the login's enter-game step reports the first talk once the uid exists.
    if (!ns_network::session_links::instance().has_uid()) return false;
    ns_network::game_request request;
    for (const lib_network::form_section& field : in_fields) request.add(field.key, field.value);
    return request.add_db_idx().send(in_name, std::move(in_callback), false);
  };
  return links;
}

}  // namespace

void plug_basic_info(ns_game::basic_info_registry& in_registry) {
  in_registry.set_action(step_of("ns_tutorial::tutorial_info_mgr::reset"), [] { tutorial_info_mgr::instance().reset(); });
  in_registry.set_reader(step_of("ns_tutorial::tutorial_connect_mgr::tuto_retrieve"), [](const lib_network::packet* in_fields, int& in_index) {
    return tutorial_connect_mgr::instance().tuto_retrieve(in_fields, in_index) ? 1 : 0;
  });
}

void connect_tutorial() {
  tutorial_connect_mgr::instance().set_links(session_links());
  plug_basic_info(ns_game::basic_info_registry::instance());
  register_tutorial_ui_template();
}

}  // namespace ns_tutorial
