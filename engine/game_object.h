#pragma once
// engine::game_object: a named node of the scene tree with a 2D transform
// (position with z for depth, scale, rotation about z in degrees), a tag, a
// layer, an active flag and its components.
//
// Ownership: the app's world owns every object, an object owns its
// components and its children. Game code receives raw pointers for use
// within the current call and keeps engine::ref<T> across frames.
// destroy() takes effect at the end of the frame; until then the object is
// still there (is_destroying() tells), afterwards every ref to it reads null.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/look_serial.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace engine {

namespace detail {
class world;
struct tween_counts;
}

class game_object : public object {
 public:
  ~game_object() override;

  const std::string& name() const noexcept { return name_; }
  void set_name(std::string_view in_name) { set_look(name_, in_name); }
  // Tag (empty = untagged) and layer (0 = default) are free-form labels.
  const std::string& tag() const noexcept { return tag_; }
  void set_tag(std::string_view in_tag) { set_look(tag_, in_tag); }
  int layer() const noexcept { return layer_; }
  void set_layer(int in_layer) noexcept { layer_ = in_layer; }

  // The object's own flag, and whether it and all its parents are active.
  bool active_self() const noexcept { return active_self_; }
  bool active_in_hierarchy() const noexcept { return active_in_hierarchy_; }
  // Changes the own flag; components of objects whose hierarchy state
  // changes get awake / on_enable or on_disable (parents before children).
  void set_active(bool in_active);
  // destroy() was called on it or a parent; gone at the end of the frame.
  bool is_destroying() const noexcept { return destroying_; }

  // --- hierarchy ---
  game_object* parent() const noexcept { return parent_; }
  game_object* root() noexcept;
  // Moves the object under in_parent (null: to the root), last among its
  // siblings. With in_keep_world the world position, rotation and scale stay;
  // otherwise the local values stay. Refused (0) when in_parent is the object
  // itself or one of its children, or is being destroyed; 1 otherwise.
  int set_parent(game_object* in_parent, bool in_keep_world = true);
  const std::vector<game_object*>& children() const noexcept { return children_; }
  int child_count() const noexcept { return static_cast<int>(children_.size()); }
  // The child at in_index, null when out of range.
  game_object* child(int in_index) const noexcept;
  // The object's place among its parent's children (drawn and hit in that
  // order, a later sibling in front); -1 for a root.
  int sibling_index() const noexcept;
  // Moves the object to in_index among its siblings, clamped to the list
  // (a negative or too large index: last). Refused (0) for a root; 1 otherwise.
  int set_sibling_index(int in_index);
  int set_as_last_sibling() { return set_sibling_index(-1); }
  // The descendant at the relative path "a/b/c" by names, inactive ones
  // included; the first match at each step. Null when any step is missing.
  game_object* find_child(std::string_view in_path) const;

  // --- transform (2D with z) ---
  vec3 local_position() const noexcept { return local_position_; }
  void set_local_position(vec3 in_position) noexcept { set_place(local_position_, in_position); }
  vec3 position() const noexcept;
  void set_position(vec3 in_position) noexcept;
  vec3 local_scale() const noexcept { return local_scale_; }
  void set_local_scale(vec3 in_scale) noexcept { set_place(local_scale_, in_scale); }
  // The product of the scales up to the root.
  vec3 lossy_scale() const noexcept;
  // Degrees about z, counter-clockwise.
  float local_rotation() const noexcept { return local_rotation_; }
  void set_local_rotation(float in_degrees) noexcept { set_place(local_rotation_, in_degrees); }
  float rotation() const noexcept;
  void set_rotation(float in_degrees) noexcept;

  // --- components ---
  // Makes and attaches a T built from in_args. When the object is active it
  // wakes at once (awake, on_enable); start follows in the next start phase.
  template <class T, class... Args>
    requires std::derived_from<T, component>
  T* add_component(Args&&... in_args) {
    auto made = std::make_unique<T>(std::forward<Args>(in_args)...);
    T* raw = made.get();
    attach(std::move(made));
    return raw;
  }
  // The first component of type T (or derived from it), null when none.
  template <class T>
  T* get_component() const {
    // Answers are kept until the component list changes: a failed cast over
    // every component is what made repeated look-ups slow.
    const std::type_info* type = &typeid(T);
    for (const lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    lookups_.push_back({type, const_cast<std::remove_const_t<T>*>(found)});
    return found;
  }
  // Every component of type T, in the order they were added.
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> found;
    collect<T>(found);
    return found;
  }
  // The first T on this object or its parents, nearest first; objects not
  // active in the hierarchy are skipped unless in_include_inactive.
  template <class T>
  T* get_component_in_parent(bool in_include_inactive = false) const {
    for (const game_object* o = this; o; o = o->parent_)
      if (in_include_inactive || o->active_in_hierarchy_)
        if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }
  // The first T on this object or its descendants, depth first in child
  // order; inactive objects are skipped unless in_include_inactive.
  template <class T>
  T* get_component_in_children(bool in_include_inactive = false) const {
    if (!in_include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (const game_object* c : children_)
      if (T* t = c->get_component_in_children<T>(in_include_inactive)) return t;
    return nullptr;
  }
  // Every T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> get_components_in_children(bool in_include_inactive = false) const {
    std::vector<T*> found;
    collect_in_children<T>(found, in_include_inactive);
    return found;
  }
  // The first T, added (with default construction) when there is none.
  template <class T>
    requires std::derived_from<T, component> && std::default_initializable<T>
  T* get_or_add_component() {
    if (T* t = get_component<T>()) return t;
    return add_component<T>();
  }
  int component_count() const noexcept { return static_cast<int>(components_.size()); }
  // A number that changes whenever any object of this tree changes parent or
  // place among its siblings, gains or loses a component, or goes: an answer read from the tree's
  // shape (a nearest canvas, a component above) holds while it stays.
  uint64_t shape_serial() const noexcept;

  // Keeps the object's root, and everything under it, across scene loads.
  void keep_across_loads() noexcept;
  bool kept_across_loads() const noexcept;

 private:
  friend class detail::world;
  friend class component;
  friend struct detail::tween_counts;
  friend void destroy(game_object* in_object);
  friend void destroy(game_object* in_object, float in_delay);
  friend void destroy(component* in_component);
  explicit game_object(detail::world& in_world, std::string_view in_name);

  void attach(std::unique_ptr<component> in_component);
  // Every change of components_ drops the kept look-ups.
  void components_changed() noexcept { lookups_.clear(); }
  template <class T>
  void collect(std::vector<T*>& out) const {
    // The kept first answer tells most objects apart at once: they hold no T,
    // and a walk of a tree (each raycast's) was mostly failed casts.
    if (!get_component<T>()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool in_include_inactive) const {
    if (!in_include_inactive && !active_in_hierarchy_) return;
    collect<T>(out);
    for (const game_object* c : children_) c->collect_in_children<T>(out, in_include_inactive);
  }

  detail::world* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  bool kept_ = false;
  bool held_ = false;   // built by a template or scene that has not finished
  bool dying_ = false;  // being torn down at the end of the frame
  game_object* parent_ = nullptr;
  std::vector<game_object*> children_;
  std::vector<std::unique_ptr<component>> components_;
  struct lookup {
    const std::type_info* type;  // by address: a type seen under two only looks twice
    void* found;                 // the T* of that type, or null
  };
  mutable std::vector<lookup> lookups_;
  vec3 local_position_{};
  vec3 local_scale_{1.0f, 1.0f, 1.0f};
  float local_rotation_ = 0.0f;
  // Its tweens not yet ended, kept by the tween system: a stop of an object
  // with none (every shot stops its own at its start and its end) reads no tween.
  int32_t live_tweens_ = 0;
};

// --- the current app's scene tree -------------------------------------------

// Makes an active object named in_name under in_parent (null: a root), last
// among its siblings. Null without an app, or when in_parent is being destroyed.
game_object* create_object(std::string_view in_name, game_object* in_parent = nullptr);
// Destroys the object with its children and components at the end of the
// frame (called outside a frame: at the end of the next one). Null, an object
// already being destroyed, and calls without an app are harmless.
void destroy(game_object* in_object);
// Destroys the object at the end of the first frame whose scaled time
// (time_since_start) has reached the time of this call plus in_delay
// seconds: paused time holds it back. A delay of 0 or less, or not a number,
// is the plain destroy above. Harmless when the object goes earlier.
void destroy(game_object* in_object, float in_delay);
// Destroys one component at the end of the frame; the same rules.
void destroy(component* in_component);
// The first active object, in creation order, named in_name; or, for a path
// "a/b/c", the active object reached from an active root named "a". A leading
// "/" is allowed. Objects being destroyed are not found.
game_object* find(std::string_view in_name_or_path);
// The first active object with the tag (creation order), and all of them;
// an empty tag finds nothing.
game_object* find_with_tag(std::string_view in_tag);
std::vector<game_object*> find_all_with_tag(std::string_view in_tag);

// --- component lookups, defined here so that component.h stays small -------

template <class T>
T* component::get_component() const {
  return owner_->get_component<T>();
}
template <class T>
T* component::get_component_in_parent(bool in_include_inactive) const {
  return owner_->get_component_in_parent<T>(in_include_inactive);
}
template <class T>
T* component::get_component_in_children(bool in_include_inactive) const {
  return owner_->get_component_in_children<T>(in_include_inactive);
}

}  // namespace engine
