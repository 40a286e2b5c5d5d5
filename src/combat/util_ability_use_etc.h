#pragma once
// The user of the entries no other user takes; it does nothing yet.

namespace ns_unit {

class util_ability_use_etc {};

}  // namespace ns_unit
