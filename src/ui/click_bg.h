#pragma once
// click_bg: one shared full-screen background behind small sub-panels. Each
// panel asks for it when it opens (hub click_bg_visible true) and gives it
// back when it closes (false); the background stays while at least one
// request is open. A click on it raises the hub's click_bg_click, on which
// the panels close themselves; click_bg_reset drops every request.
//
// Requests count only while the owner component (`obj_parent_`, e.g. the
// battle HUD) is active and enabled; without an owner they are ignored.
// The component sits on the background object itself, which must be active
// when the scene is built so that it wakes (it hides itself at once). The
// layout binds the object's engine button to onClick.
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"

class click_bg : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "click_bg";

  explicit click_bg(engine::component* in_obj_parent = nullptr) : obj_parent_(in_obj_parent) {}

  // The layout's owner reference; set before the object wakes.
  void set_obj_parent(engine::component* in_obj_parent) { obj_parent_ = in_obj_parent; }

  // Subscribes onSetVisible and onReset to the hub (false when already
  // subscribed). The base's remove_event undoes both, also on destroy.
  bool add_event() override;

  // Once: marks did_init_ and checks the owner reference.
  void init();
  // Count 0, object hidden. False before init.
  bool reset();
  // One request more (true) or fewer (false). At exactly 1 after a true
  // request the object is shown; above 1, or a drop from 2 to 1, nothing
  // changes; below 1 it is reset. False before init (nothing counted).
  bool set_visible(bool in_is_visible);
  // Raises the hub's click_bg_click.
  void onClick();
  // Hub handlers; ignored unless the owner exists and is active and enabled.
  void onSetVisible(bool in_is_visible);
  void onReset();

  int show_count() const { return show_count_; }
  bool did_init() const { return did_init_; }

 protected:
  // init, add_event, reset.
  void awake() override;

 private:
  bool is_parent_active() const;

  engine::ref<engine::component> obj_parent_;
  int show_count_ = 0;
  bool did_init_ = false;
};

// The catcher made as a scene's first part under in_parent (so the scene's
// controls and its lists lie over it): a clear full-screen ground that takes
// the tap, answering for in_owner. It wakes with its scene and hides itself.
click_bg* build_click_bg(engine::game_object& in_parent, engine::component& in_owner);
