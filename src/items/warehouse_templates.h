#pragma once
// The warehouse popup's template (66) and its rows' templates.

namespace ns_warehouse::manage {

// The number registered now.
int register_warehouse_templates();

}  // namespace ns_warehouse::manage
