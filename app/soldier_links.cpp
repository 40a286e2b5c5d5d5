// The soldier rules joined to the client: the soldier table's load and text
// steps, the battle context's soldier stores, and the reward take's and
// reward names' soldier entries.
#include "soldier_links.h"

#include "frame/battle_mgr.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/reward_name_links.h"
#include "goods/reward_take_links.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"

namespace client {
namespace {

using namespace ns_unit::soldier;

void connect_table() {
  local_data& table = local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::SOLDIER, [&table] { return table.reset_str(); });
}

void connect_stores() {
  battle_mgr::store_links stores = battle_mgr::instance().current_store_links();
  stores.soldier_info_mgr_my = []() -> soldier_info_mgr* { return &soldier_info_mgr_my::instance(); };
  stores.soldier_info_mgr_enemy = []() -> soldier_info_mgr* { return &soldier_info_mgr_enemy::instance(); };
  battle_mgr::instance().set_store_links(stores);
}

void connect_rewards() {
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  // A reward soldier: no goods index, no cost, not bought.
  take.soldier_add = [](int32_t in_index, bool in_need_save, bool in_is_force) {
    return soldier_info_mgr_my::instance().add_item(static_cast<soldier_enum::index>(in_index), -1, 0, in_need_save,
                                                     in_is_force, false);
  };
  take.is_soldier_full = [](int32_t in_count) { return soldier_info_mgr_my::instance().is_inventory_max(in_count); };
  ns_reward::reward_name_links::instance().soldier_name = [](int32_t in_index) {
    const auto row = local_data::instance().get_data_using_index(in_index);
    return row ? row->name() : std::string();
  };
}

}  // namespace

void connect_soldier_links() {
  connect_table();
  connect_stores();
  connect_rewards();
}

}  // namespace client
