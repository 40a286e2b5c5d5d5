#pragma once
// ns_camera::camera_mgr: the object that carries the battle camera (the scene
// object tagged "camera_parent") and the main camera's view in world units.
// The shake moves only that parent object; the camera's own sideways
// position belongs to the scroll components. Without the tagged object every
// operation answers false and changes nothing; without a main camera the
// rectangle is empty and the sizes 0. Single instance for the whole run,
// created on first use (which looks for the object). Main thread only.
#include <optional>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/rect.h"

namespace ns_camera {

class camera_mgr {
 public:
  static constexpr const char* TAG_CAMERA_PARENT = "camera_parent";

  static camera_mgr& instance();
  camera_mgr(const camera_mgr&) = delete;
  camera_mgr& operator=(const camera_mgr&) = delete;

  // Looks for the tagged object when none is held.
  void init();
  // When none is held, finds the tagged object; true when one is now held,
  // false when one was already held or none exists.
  bool set_camera_parent();
  // stop_tween, forget the object, find it again (a battle scene's start).
  void re_init();
  // stop_tween, forget the object (a battle scene's end).
  void reset();
  // Stops every tween on the object and puts it back at zero; false without one.
  bool stop_tween();
  // The object's local position becomes zero; false without one.
  bool reset_pos();
  // False for an amount or time of 0 or less or without the object; else
  // stops the running shake, puts the object back and shakes its position by
  // (amount, amount, 0) for in_seconds; the shake utility's answer (it
  // refuses in sleep mode and with effects off).
  bool shake(float in_amount, float in_seconds);

  // The main camera's view: left x - a*s, right x + a*s, top y + s, bottom
  // y - s (position (x, y), aspect a, orthographic size s); empty without a
  // camera. A shake of the parent is left out: the battle's logic reads this
  // view, and the shake happens only with effects on.
  std::optional<ns_rect::rect> camera_rect() const;
  float camera_width() const;
  float camera_height() const;

  engine::game_object* camera_parent() const { return obj_camera_parent_.get(); }

 private:
  camera_mgr();

  engine::ref<engine::game_object> obj_camera_parent_;
};

}  // namespace ns_camera
