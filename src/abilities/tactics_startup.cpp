/*
 * Hands the tactics tables, callbacks and popup templates to the registries that will use them
 * later. The callbacks capture nothing and fetch their singleton when they run, so they hold no
 * pointer that could go stale.
 */
#include "abilities/tactics_startup.h"

#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_popup_templates.h"
#include "abilities/tactics_tables.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "network/basic_info_steps.h"
#include "network/logout_resets.h"

namespace ns_tactics {

namespace {

// The reset has to come before the reader; run after it, it would clear the rules just read.
constexpr int BASIC_INFO_STEP_RESET = 53;
constexpr int BASIC_INFO_STEP_RETRIEVE = 54;

void join_tables() {
  table_load_order& order = table_load_order::instance();
  for (local_json_data::local_data_base* table : tactics_tables_in_load_order()) order.join(*table);
}

// These five tables keep translated text in their rows from the moment they load, so a language
// change must look it up again. The other eight hold only numbers and need no step.
void join_text_refresh() {
  text_refresh_order& order = text_refresh_order::instance();
  order.join(text_refresh_order::TACTICS_TYPE1, [] { return local_type1_data::instance().reset_str(); });
  order.join(text_refresh_order::TACTICS_TYPE2, [] { return local_type2_data::instance().reset_str(); });
  order.join(text_refresh_order::TACTICS_TYPE3, [] { return local_type3_data::instance().reset_str(); });
  order.join(text_refresh_order::TACTICS_ALL_ATTACK, [] { return local_all_attack_data::instance().reset_str(); });
  order.join(text_refresh_order::TACTICS_ALL_MOVE, [] { return local_all_move_data::instance().reset_str(); });
}

void join_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(BASIC_INFO_STEP_RESET, [] { tactics_info_mgr_my::instance().reset(); });
  // The index is passed on by reference, so the rows consumed here move the position for whatever
  // reads the packet next.
  registry.set_reader(BASIC_INFO_STEP_RETRIEVE, [](const lib_network::packet* in_fields, int& io_index) {
    return tactics_connect_mgr::instance().tactics_retrieve(in_fields, io_index);
  });
}

}  // namespace

void install_tactics() {
  join_tables();
  join_text_refresh();
  join_basic_info();
  // Logout clears the team-wide kinds alone. The rules of the heroes stay until the basic-info
  // reset step.
  ns_platform::logout_resets::instance().set_reset(ns_platform::logout_resets::TACTICS,
                                                   [] { tactics_info_mgr_my::instance().reset_tactics_all(); });
  register_tactics_popup_templates();
}

}  // namespace ns_tactics
