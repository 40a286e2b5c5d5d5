/*
 * Builds the party helpers and hands them to the caller in one equipment_utils that owns them all.
 * The suitability helper comes first because five of the others are constructed from it, and
 * auto-equip also needs the wearing helper.
 */
#include "parties/equipment_party_utils.h"

#include "parties/equipment_ability.h"
#include "parties/equipment_auto_equip.h"
#include "parties/equipment_proper_type.h"
#include "parties/equipment_sort_rules.h"
#include "parties/equipment_team_buff.h"
#include "parties/equipment_texts.h"
#include "parties/equipment_warning_rules.h"
#include "parties/equipment_wear_rules.h"

namespace ns_equipment {

equipment_utils make_party_equipment_utils() {
  equipment_utils utils;
  auto proper_type = std::make_unique<proper_type_rules>();
  auto equip = std::make_unique<wear_rules>(*proper_type);
  utils.equip_auto = std::make_unique<auto_equip_rules>(*equip, *proper_type);
  utils.warning = std::make_unique<equipment_warning_rules>(*proper_type);
  utils.sort = std::make_unique<equipment_sort_rules>();
  utils.buff = std::make_unique<team_buff_rules>(*proper_type);
  utils.str = std::make_unique<equipment_texts>();
  utils.ability = std::make_unique<equipment_ability_rules>(*proper_type);
  // Moved in last because the lines above still dereference both locals. Moving a unique_ptr
  // leaves the object where it is, so references taken earlier stay valid.
  utils.equip = std::move(equip);
  utils.proper_type = std::move(proper_type);
  return utils;
}

}  // namespace ns_equipment
