/*
 * Shows and hides the picture by activating its owner and running or stopping the alpha fade.
 */
#include "frame/loading_title.h"

#include "engine/game_object.h"

namespace ns_scene_login {

void loading_title::show() {
  owner()->set_active(true);
  tween_.begin(*this, 0.0f, 1.0f, TWEEN_DURATION);
}

void loading_title::hide() {
  tween_.stop();
  owner()->set_active(false);
}

bool loading_title::is_visible() const { return owner()->active_self(); }

}  // namespace ns_scene_login
