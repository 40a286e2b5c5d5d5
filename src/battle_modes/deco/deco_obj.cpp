/*
 * Shows and hides a decoration by switching its whole object on or off, and looks up its renderer
 * on demand.
 */
#include "battle_modes/deco/deco_obj.h"

#include "engine/game_object.h"

namespace ns_deco {

bool deco_obj::show() {
  engine::game_object* obj = owner();
  if (obj == nullptr) return false;
  obj->set_active(true);
  return true;
}

bool deco_obj::hide_internal() {
  engine::game_object* obj = owner();
  if (obj == nullptr) return false;
  obj->set_active(false);
  return true;
}

engine::renderer* deco_obj::material() {
  if (material_) return material_.get();
  engine::game_object* obj = owner();
  engine::renderer* found = obj != nullptr ? obj->get_component<engine::renderer>() : nullptr;
  // Only a found renderer is kept; after a miss the next call searches again.
  if (found != nullptr) material_ = found;
  return found;
}

}  // namespace ns_deco
