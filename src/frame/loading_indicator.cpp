/*
 * Shows and hides the busy picture by switching its owner object, and turns the contents a little
 * each frame.
 */
#include "frame/loading_indicator.h"

#include "engine/game_object.h"
#include "engine/time.h"

loading_indicator::loading_indicator(engine::game_object* in_contents) : contents_transform_(in_contents) {}

int loading_indicator::show() {
  owner()->set_active(true);
  return 1;
}

int loading_indicator::hide() {
  owner()->set_active(false);
  return 1;
}

bool loading_indicator::is_visible() const { return owner()->active_self(); }

void loading_indicator::update() {
  engine::game_object* contents = contents_transform_.get();
  if (!contents) return;
  // Degrees about z are counter-clockwise, so clockwise is a negative turn.
  contents->set_local_rotation(contents->local_rotation() - speed_ * engine::delta_time());
}
