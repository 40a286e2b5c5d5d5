/*
 * Builds and keeps the one object that carries the loading overlays across scene loads. Creation
 * wires the overlays, the canvas and this manager together; awake then either claims the instance
 * pointer and hides all three overlays, or destroys its own object because another manager already
 * holds the pointer. Destruction releases the pointer so that a later object can claim it.
 */
#include "frame/loading_obj_mgr.h"

#include "engine/game_object.h"
#include "frame/loading.h"
#include "frame/loading_indicator.h"
#include "frame/loading_transition.h"

namespace {
// Does not own the manager: awake sets it and on_destroy clears it.
loading_obj_mgr* instance_ = nullptr;
}

loading_obj_mgr* loading_obj_mgr::instance() { return instance_; }

loading_obj_mgr::loading_obj_mgr(loading* in_loading, loading_indicator* in_indicator,
                                 loading_transition* in_transition, engine::canvas* in_canvas)
    : loading_(in_loading), indicator_(in_indicator), transition_(in_transition), canvas_(in_canvas) {}

int loading_obj_mgr::refresh_camera() {
  engine::canvas* c = canvas_.get();
  if (!c) return 0;
  // A camera already set is kept. The main camera may be null, which the result then reports as 0.
  if (!c->world_camera()) c->set_world_camera(engine::camera::main());
  return c->world_camera() ? 1 : 0;
}

engine::game_object* loading_obj_mgr::make_object() {
  engine::game_object* root = engine::create_object("loading_obj");
  if (!root) return nullptr;
  engine::game_object* screen = engine::create_object("loading", root);
  engine::create_object("txt", screen);
  engine::game_object* indicator = engine::create_object("indicator", root);
  engine::game_object* contents = engine::create_object("contents", indicator);
  engine::game_object* transition = engine::create_object("transition", root);
  auto* s = screen->add_component<loading>();
  auto* i = indicator->add_component<loading_indicator>(contents);
  auto* t = transition->add_component<loading_transition>(i);
  auto* c = root->add_component<engine::canvas>();
  c->set_mode(engine::render_mode::camera);
  // Added last because its constructor takes the components made above.
  root->add_component<loading_obj_mgr>(s, i, t, c);
  return root;
}

void loading_obj_mgr::awake() {
  // A duplicate returns before it touches the pointer, so the first manager stays in charge.
  if (instance_ && instance_ != this) {
    engine::destroy(owner());
    return;
  }
  instance_ = this;
  owner()->keep_across_loads();
  if (loading* l = loading_.get()) l->hide(false, 0.0f);
  if (loading_indicator* i = indicator_.get()) i->hide();
  if (loading_transition* t = transition_.get()) t->hide();
  refresh_camera();
}

void loading_obj_mgr::on_destroy() {
  // A duplicate is destroyed too, and without this check it would clear the pointer to the manager
  // still in use.
  if (instance_ == this) instance_ = nullptr;
}

float loading_obj_mgr::transition_time() const {
  const loading_transition* t = transition_.get();
  return t ? t->time() : -1.0f;
}

bool loading_obj_mgr::is_transition_visible() const {
  const loading_transition* t = transition_.get();
  return t && t->is_visible();
}
