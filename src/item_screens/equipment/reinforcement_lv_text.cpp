/*
 * Writes a reinforcement level as plain digits into the text component on the same object,
 * refusing a negative level; the builder makes sure that text exists before adding the component
 * that looks it up.
 */
#include "item_screens/equipment/reinforcement_lv_text.h"

#include <string>

#include "engine/game_object.h"

namespace ns_equipment {

void reinforcement_lv_text::awake() { txt_ = owner()->get_component<engine::text>(); }

bool reinforcement_lv_text::set_lv(int32_t in_lv) {
  if (in_lv < 0 || !txt_) return false;
  txt_->set_text(std::to_string(in_lv));
  return true;
}

void build_reinforcement_lv(engine::game_object& io_obj) {
  if (!io_obj.get_component<engine::text>()) io_obj.add_component<engine::text>();
  io_obj.add_component<reinforcement_lv_text>();
}

}  // namespace ns_equipment
