#pragma once
// The equipment manager's helpers that need the party sets: wearing,
// suitability, auto-equip, abilities, texts, the equipment warning and the
// sorts. The wearing, auto-equip and ability helpers use the suitability
// helper they are made with, so they live and die together in one
// `equipment_utils`.
#include "items/equipment_utils.h"

namespace ns_equipment {

equipment_utils make_party_equipment_utils();

}  // namespace ns_equipment
