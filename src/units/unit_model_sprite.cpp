#include "units/unit_model_sprite.h"

#include <cmath>

#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_unit {

void unit_model_sprite::init() {
  if (unit_ != nullptr) renderer_ = unit_->owner()->get_component_in_children<engine::sprite_renderer>(true);
}

// The engine's sprite renderer has no flip flag: the object's x scale mirrors it.
bool unit_model_sprite::set_flip(bool in_is_flip) {
  engine::sprite_renderer* r = renderer_.get();
  if (r == nullptr) return false;
  engine::vec3 scale = r->owner()->local_scale();
  scale.x = in_is_flip ? -std::fabs(scale.x) : std::fabs(scale.x);
  r->owner()->set_local_scale(scale);
  is_flip_ = in_is_flip;
  return true;
}

}  // namespace ns_unit
