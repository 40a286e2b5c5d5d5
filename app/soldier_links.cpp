// The soldier rules joined to the client: the soldier table's load and text
// steps.
#include "soldier_links.h"

#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "heroes/soldier_local_data.h"

namespace client {
namespace {

void connect_table() {
  ns_unit::soldier::local_data& table = ns_unit::soldier::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::SOLDIER, [&table] { return table.reset_str(); });
}

}  // namespace

void connect_soldier_links() { connect_table(); }

}  // namespace client
