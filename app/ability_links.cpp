/*
 * Hooks the ability table into table loading and text refresh, and gives the picture links a
 * lookup by ability index.
 */
#include "ability_links.h"

#include <optional>

#include "abilities/ability_links.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_mgr.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "ui/picture_links.h"

namespace client {

namespace {

void join_ability_table() {
  ns_ability::local_data& table = ns_ability::local_data::instance();
  // The after-load check reports faulty team-wide rows and changes nothing.
  table_load_order::instance().join(table, [] { ns_ability::ability_mgr::instance().check_exception_after_load(); });
  // The table is looked up at each refresh, and the result of reset_str goes back to the refresh
  // order.
  text_refresh_order::instance().join(text_refresh_order::ABILITY, [] { return ns_ability::local_data::instance().reset_str(); });
}

// An unknown index gives nullopt; otherwise the caller gets a small row of its own, built from
// three values.
std::optional<ns_ui::ability_row> ability_row_of(int32_t in_index) {
  const auto row = ns_ability::ability_mgr::get_data(in_index);
  if (!row) return std::nullopt;
  return ns_ui::ability_row{row->index(), row->base_index(), row->is_global_buff()};
}

}  // namespace

void connect_ability_links() {
  join_ability_table();
  ns_ui::picture_links::instance().ability_data = ability_row_of;
}

}  // namespace client
