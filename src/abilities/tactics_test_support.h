#pragma once
// Tests only: the tactics tables loaded from the packaged content, and the
// player's and enemy's stores emptied, so each test starts the same way.
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_tables.h"
#include "frame/lang_mgr.h"

namespace tactics_test {

inline void load_packaged_tables() {
  lang_mgr::instance().load(0);
  for (local_json_data::local_data_base* table : ns_tactics::tactics_tables_in_load_order()) table->load_data();
}

inline void reset_stores() {
  ns_tactics::tactics_info_mgr_my::instance().init();
  ns_tactics::tactics_info_mgr_my::instance().set_tutorial_check({});
  ns_tactics::tactics_info_mgr_enemy::instance().init();
}

}  // namespace tactics_test
