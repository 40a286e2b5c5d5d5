#include "engine/world.h"

#include <algorithm>
#include <utility>

#include "engine/look_serial.h"
#include "engine/routine_scheduler.h"

namespace engine::detail {

namespace {

bool is_under(const game_object* in_object, const game_object* in_ancestor) {
  for (const game_object* o = in_object; o; o = o->parent())
    if (o == in_ancestor) return true;
  return false;
}

void collect_tree(game_object& in_object, std::vector<game_object*>& out) {
  out.push_back(&in_object);
  for (game_object* c : in_object.children()) collect_tree(*c, out);
}

void remove_one(std::vector<game_object*>& in_list, const game_object* in_object) {
  auto it = std::find(in_list.begin(), in_list.end(), in_object);
  if (it != in_list.end()) in_list.erase(it);
}

std::string_view last_part(std::string_view in_path) {
  const size_t slash = in_path.rfind('/');
  return slash == std::string_view::npos ? in_path : in_path.substr(slash + 1);
}

// Moves the elements that in_dead picks out of in_items into the returned
// vector, keeping the order of the rest. Nothing is destroyed on the way, so
// destructors run only when the caller drops the result.
template <class T, class Dead>
std::vector<std::unique_ptr<T>> take_dead(std::vector<std::unique_ptr<T>>& in_items, Dead in_dead) {
  std::vector<std::unique_ptr<T>> dead;
  size_t kept = 0;
  for (size_t i = 0; i < in_items.size(); ++i) {
    if (in_dead(*in_items[i]))
      dead.push_back(std::move(in_items[i]));
    else if (kept != i)
      in_items[kept++] = std::move(in_items[i]);
    else
      ++kept;
  }
  in_items.resize(kept);
  return dead;
}

}  // namespace

world::~world() { destroy_all(); }

// --- tree ----------------------------------------------------------------------

game_object* world::create(std::string_view in_name, game_object* in_parent) {
  if (in_parent && (in_parent->destroying_ || in_parent->dying_)) return nullptr;
  std::unique_ptr<game_object> made(new game_object(*this, in_name));
  game_object* o = made.get();
  objects_.push_back(std::move(made));
  if (hold_depth_ > 0) {
    o->held_ = true;
    held_objects_.emplace_back(o);
  }
  o->parent_ = in_parent;
  (in_parent ? in_parent->children_ : roots_).push_back(o);
  ++shape_serial_;
  refresh(*o);
  return o;
}

void world::attach(game_object& in_object, std::unique_ptr<component> in_component) {
  component& c = *in_component;
  c.owner_ = &in_object;
  in_object.components_.push_back(std::move(in_component));
  in_object.components_changed();
  ++shape_serial_;
  updates_.add(c);
  late_updates_.add(c);
  if (in_object.dying_) {
    // Added during the object's own teardown: it goes with the object, unwoken.
    c.destroying_ = true;
    c.torn_down_ = true;
    any_torn_down_ = true;
    return;
  }
  if (in_object.active_in_hierarchy_) enable(c);
}

void world::set_active(game_object& in_object, bool in_active) {
  if (in_object.dying_) return;
  if (in_object.active_self_ != in_active) note_place_change();
  in_object.active_self_ = in_active;
  refresh(in_object);
}

void world::set_enabled(component& in_component, bool in_enabled) {
  if (in_component.enabled_ == in_enabled || in_component.torn_down_) return;
  in_component.enabled_ = in_enabled;
  note_place_change();
  if (in_enabled)
    enable(in_component);
  else
    disable(in_component);
}

int world::set_parent(game_object& in_object, game_object* in_parent) {
  if (in_object.dying_) return 0;
  if (in_parent && (in_parent->destroying_ || in_parent->dying_ || is_under(in_parent, &in_object))) return 0;
  remove_one(in_object.parent_ ? in_object.parent_->children_ : roots_, &in_object);
  in_object.parent_ = in_parent;
  (in_parent ? in_parent->children_ : roots_).push_back(&in_object);
  ++shape_serial_;
  // A kept object moved into the scene belongs to the scene from now on.
  if (in_parent) in_object.kept_ = false;
  refresh(in_object);
  return 1;
}

bool world::held(const game_object& in_object) const noexcept { return in_object.held_; }

// Brings the hierarchy state of the object and its children up to date:
// first every flag that changes, so that a callback sees the whole subtree in
// its new state, then the components' calls, parents before children.
// Callbacks may change the tree meanwhile; each call re-reads the state, and
// wake/enable/disable are idempotent.
// The changed objects go on one list kept by the world, so that a frame's
// many switches allocate nothing: a refresh run by a callback appends its own
// objects after the outer ones and cuts the list back to where it began, and
// the outer refresh reads its part by index, which the growth leaves valid.
void world::refresh(game_object& in_object) {
  const size_t begin = changed_.size();
  mark_changes(in_object);
  const size_t end = changed_.size();
  if (begin == end) return;
  const bool active = changed_[begin]->active_in_hierarchy_;
  for (size_t k = begin; k < end; ++k) {
    game_object* o = changed_[k];
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (o->active_in_hierarchy_ != active) break;
      component& c = *o->components_[i];
      if (active)
        enable(c);
      else
        disable(c);
    }
  }
  changed_.resize(begin);
}

void world::mark_changes(game_object& in_object) {
  const bool should = in_object.active_self_ && !held(in_object) && !in_object.dying_ &&
                      (!in_object.parent_ || in_object.parent_->active_in_hierarchy_);
  if (should == in_object.active_in_hierarchy_) return;
  in_object.active_in_hierarchy_ = should;
  changed_.push_back(&in_object);
  for (game_object* c : in_object.children_) mark_changes(*c);
}

void world::wake(component& in_component) {
  if (in_component.awoken_) return;
  in_component.awoken_ = true;
  enter_game_code();
  in_component.awake();
  leave_game_code();
}

void world::enable(component& in_component) {
  component& c = in_component;
  if (c.torn_down_ || !c.owner_->active_in_hierarchy_) return;
  wake(c);
  if (!c.enabled_ || c.enabled_called_ || c.torn_down_ || !c.owner_->active_in_hierarchy_) return;
  c.enabled_called_ = true;
  enter_game_code();
  c.on_enable();
  leave_game_code();
  if (!c.enabled_called_) return;
  if (c.started_) {
    c.updating_ = true;
  } else if (!c.start_queued_) {
    c.start_queued_ = true;
    start_queue_.emplace_back(&c);
  }
}

void world::disable(component& in_component) {
  if (!in_component.enabled_called_) return;
  in_component.enabled_called_ = false;
  in_component.updating_ = false;
  enter_game_code();
  in_component.stop_all_routines();
  in_component.on_disable();
  leave_game_code();
}

// --- destroy -------------------------------------------------------------------

void world::destroy(game_object& in_object) {
  if (in_object.destroying_) return;
  std::vector<game_object*> tree;
  collect_tree(in_object, tree);
  for (game_object* o : tree) o->destroying_ = true;
  destroy_queue_.push_back({ref<game_object>(&in_object), {}});
}

void world::destroy(component& in_component) {
  if (in_component.destroying_) return;
  in_component.destroying_ = true;
  destroy_queue_.push_back({{}, ref<component>(&in_component)});
}

void world::destroy_at(game_object& in_object, double in_due) {
  timed_destroys_.push_back({ref<game_object>(&in_object), in_due});
}

void world::queue_due_destroys(double in_now) {
  std::erase_if(timed_destroys_, [this, in_now](const timed_destroy& t) {
    if (!t.object) return true;
    if (t.due > in_now) return false;
    destroy(*t.object);
    return true;
  });
}

void world::run_destroys() {
  if (destroying_now_) return;
  destroying_now_ = true;
  // Teardown may destroy more; the queue grows and is read to its end.
  for (size_t i = 0; i < destroy_queue_.size(); ++i) {
    pending_destroy p = destroy_queue_[i];
    if (game_object* o = p.object.get()) {
      if (!o->dying_) tear_down(*o);
    } else if (component* c = p.comp.get()) {
      if (!c->torn_down_ && !c->owner_->dying_) tear_down(*c);
    }
  }
  destroy_queue_.clear();
  release_torn_down();
  destroying_now_ = false;
}

void world::tear_down(game_object& in_object) {
  std::vector<game_object*> tree;
  collect_tree(in_object, tree);
  for (game_object* o : tree) {
    o->destroying_ = true;
    o->dying_ = true;
  }
  // on_disable, parents first: the dying flag makes them inactive.
  refresh(in_object);
  for (game_object* o : tree) {
    o->active_in_hierarchy_ = false;  // in case the root was already inactive
    for (size_t i = 0; i < o->components_.size(); ++i) {
      component& c = *o->components_[i];
      if (c.torn_down_) continue;
      c.destroying_ = true;
      c.torn_down_ = true;
      c.updating_ = false;
      c.stop_all_routines();
      if (c.awoken_) c.on_destroy();
    }
  }
  remove_one(in_object.parent_ ? in_object.parent_->children_ : roots_, &in_object);
  in_object.parent_ = nullptr;
  ++shape_serial_;
  any_torn_down_ = true;
}

void world::tear_down(component& in_component) {
  component& c = in_component;
  c.destroying_ = true;
  disable(c);
  c.torn_down_ = true;
  c.updating_ = false;
  c.stop_all_routines();
  if (c.awoken_) c.on_destroy();
  any_torn_down_ = true;
}

void world::release_torn_down() {
  if (!any_torn_down_) return;
  any_torn_down_ = false;
  ++shape_serial_;
  const auto torn_down = [](const component& c) { return c.torn_down_; };
  updates_.remove_if(torn_down);
  late_updates_.remove_if(torn_down);
  std::erase_if(start_queue_, [](const ref<component>& c) { return !c || c->torn_down_; });
  std::vector<std::unique_ptr<component>> dead_components;
  for (const auto& o : objects_) {
    if (o->dying_) continue;
    auto dead = take_dead(o->components_, [](const component& c) { return c.torn_down_; });
    if (!dead.empty()) o->components_changed();
    for (auto& d : dead) dead_components.push_back(std::move(d));
  }
  auto dead_objects = take_dead(objects_, [](const game_object& o) { return o.dying_; });
  // Destructors run last, with the world consistent again.
  dead_components.clear();
  dead_objects.clear();
}

void world::destroy_all() {
  // on_destroy may create objects; a few rounds catch those, then the rest
  // is freed without callbacks.
  for (int round = 0; round < 4 && !objects_.empty(); ++round) {
    std::vector<game_object*> roots = roots_;
    for (game_object* r : roots) destroy(*r);
    run_destroys();
  }
  updates_.clear();
  late_updates_.clear();
  start_queue_.clear();
  destroy_queue_.clear();
  for (const auto& o : objects_) o->dying_ = true;
  objects_.clear();
  roots_.clear();
}

// --- frame passes ------------------------------------------------------------------

void world::run_starts() {
  // Starts may wake more components; the queue is read to its end.
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    component* c = start_queue_[i].get();
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_ || c->torn_down_ || !c->enabled_called_) continue;
    c->started_ = true;
    c->start();
    if (c->enabled_called_ && !c->torn_down_) c->updating_ = true;
  }
  start_queue_.clear();
}

void world::run_updates() {
  // Components added meanwhile have not started; they join next frame.
  updates_.run([](component& c) {
    if (c.updating_) c.update();
  });
}

void world::run_late_updates() {
  late_updates_.run([](component& c) {
    if (c.updating_) c.late_update();
  });
}

void world::skip_pass(const component& in_component, pass in_pass) {
  (in_pass == pass::update ? updates_ : late_updates_).skip_type(in_component);
}

void world::release_wakes() {
  if (--hold_depth_ > 0) return;
  std::vector<ref<game_object>> built = std::move(held_objects_);
  held_objects_.clear();
  for (const auto& r : built)
    if (game_object* o = r.get()) o->held_ = false;
  for (const auto& r : built)
    if (game_object* o = r.get()) refresh(*o);
}

// --- templates and scenes ------------------------------------------------------

int world::register_template(std::string_view in_path, template_builder in_builder) {
  if (in_path.empty() || !in_builder || templates_.contains(in_path)) return 0;
  templates_.emplace(std::string(in_path), std::move(in_builder));
  return 1;
}

bool world::has_template(std::string_view in_path) const { return templates_.contains(in_path); }

std::vector<std::string> world::template_paths() const {
  std::vector<std::string> paths;
  paths.reserve(templates_.size());
  for (const auto& [path, builder] : templates_) paths.push_back(path);
  return paths;
}

game_object* world::instantiate(std::string_view in_path, game_object* in_parent) {
  auto it = templates_.find(in_path);
  if (it == templates_.end()) return nullptr;
  if (in_parent && (in_parent->destroying_ || in_parent->dying_)) return nullptr;
  template_builder builder = it->second;  // a builder may register templates
  hold_wakes();
  game_object* root = create(last_part(in_path), in_parent);
  builder(*root);
  release_wakes();
  return root;
}

int world::register_scene(std::string_view in_name, scene_builder in_builder) {
  if (in_name.empty() || !in_builder || scenes_.contains(in_name)) return 0;
  scenes_.emplace(std::string(in_name), std::move(in_builder));
  return 1;
}

bool world::has_scene(std::string_view in_name) const { return scenes_.contains(in_name); }

int world::request_scene(std::string_view in_name) {
  if (!scenes_.contains(in_name)) return 0;
  requested_scene_ = in_name;
  scene_requested_ = true;
  return 1;
}

bool world::can_load_now() const noexcept {
  return !in_frame_ && hold_depth_ == 0 && game_code_depth_ == 0 && !destroying_now_ && !loading_;
}

void world::run_scene_load(const std::function<void(const std::string&)>& in_loaded) {
  if (!scene_requested_ || loading_) return;
  scene_requested_ = false;
  const std::string name = std::move(requested_scene_);
  requested_scene_.clear();
  loading_ = true;
  std::vector<game_object*> roots = roots_;
  for (game_object* r : roots)
    if (!r->kept_) destroy(*r);
  run_destroys();
  scene_name_ = name;
  scene_builder builder = scenes_.find(name)->second;
  hold_wakes();
  builder();
  release_wakes();
  // What the new scene's wakes destroyed goes now, with the frame.
  run_destroys();
  loading_ = false;
  if (in_loaded) in_loaded(name);
}

}  // namespace engine::detail
