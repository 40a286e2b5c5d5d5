/*
 * Fills the state helper with one state object per type below END.
 */
#include "frame/login_brain.h"

namespace ns_scene_login {

brain::brain(scene_login* in_owner) : state_helper_(in_owner) {
  for (int type = 0; type < enums::END; ++type) state_helper_.add_state(type, make_state(type));
}

}  // namespace ns_scene_login
