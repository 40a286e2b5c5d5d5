#pragma once
// Base of the root component of every scene (login, lobby, world map, story
// viewer, loading, the battle scene base).
#include "frame/component_custom_callback.h"

namespace ns_scene {

class scene_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  // Clears what a scene must not inherit from the one before: the base resets
  // the popup manager (pending shows cancelled, shown popups forgotten).
  // Returns 1.
  virtual int check_exception();
};

}  // namespace ns_scene
