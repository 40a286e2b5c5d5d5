#pragma once
// ns_deco::deco_obj: a decoration placed in a scene's template that can be
// shown and hidden; the base of the fading decorations. Its material is the
// renderer on the same object, fetched once and kept (each renderer holds its
// own material, so one decoration's fade never reaches another's).
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/renderer.h"

namespace ns_deco {

class deco_obj : public engine::component {
 public:
  enum MODE : int { IDLE = 0, HIDE_TWEEN_STEP1 = 1, HIDE_TWEEN_STEP2 = 2 };

  // Visible; false without object.
  virtual bool show();
  // A plain decoration does not fade: nothing, true.
  virtual bool hide_tween() { return true; }
  // Invisible; false without object.
  bool hide_internal();
  // The renderer's material, kept from the first read; null without renderer.
  engine::renderer* material();
  // Restarts the running fade step (a button in a template may call it).
  void onClick() { time_ = 0.0f; }

  MODE mode() const { return mode_; }
  float time() const { return time_; }
  float duration() const { return duration_; }

 protected:
  MODE mode_ = IDLE;
  float time_ = 0.0f;
  float duration_ = 0.0f;

 private:
  engine::ref<engine::renderer> material_;
};

}  // namespace ns_deco
