// The monsters and battlefield objects joined to the client: their tables'
// load and text steps, and their catalogues with the unit manager.
#include "battle_kind_links.h"

#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "units/monster_catalogue.h"
#include "units/monster_local_data.h"
#include "units/unit_mgr.h"

namespace client {
namespace {

void connect_monsters() {
  auto& table = ns_unit::monster::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::MONSTER, [&table] { return table.reset_str(); });
  static const ns_unit::monster::monster_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::MONSTER, &catalogue);
}

}  // namespace

void connect_battle_kind_links() { connect_monsters(); }

}  // namespace client
