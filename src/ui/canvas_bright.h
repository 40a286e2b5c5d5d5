#pragma once
// canvas_bright: a full-screen flash. start(show, delay, hide) fades the
// image in over `show` seconds, holds it `delay` seconds, fades it out over
// `hide` seconds and hides it; the time is the scaled frame time. The first
// instance is kept across scene loads; a later one destroys its own object.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"

class canvas_bright : public engine::component {
 public:
  enum state { NONE = 0, SHOW = 1, DELAY = 2, HIDE = 3 };

  ~canvas_bright() override;

  // The live instance, null before one woke.
  static canvas_bright* instance();

  void set_refs(engine::canvas* in_canvas, engine::image* in_img) {
    canvas_ = in_canvas;
    img_ = in_img;
  }

  // False without the image; otherwise gives the canvas the main camera
  // when it has none, shows the image and enters SHOW.
  bool start(float in_show_sec, float in_delay_sec, float in_hide_sec);
  // False without the image; hides it and enters NONE.
  bool stop();
  bool refresh_camera();
  bool set_state_show() { return set_state(SHOW); }
  bool set_state_delay() { return set_state(DELAY); }
  bool set_state_hide() { return set_state(HIDE); }

  state current_state() const { return state_; }

 protected:
  void awake() override;
  void update() override;

 private:
  bool set_state(state in_state);
  // The alpha along a phase: 0 -> 1 (in_rising) or 1 -> 0 over in_duration.
  void apply_alpha(float in_duration, bool in_rising);

  engine::ref<engine::canvas> canvas_;
  engine::ref<engine::image> img_;
  float current_sec_ = 0.0f;
  float show_sec_ = -1.0f;
  float delay_sec_ = -1.0f;
  float hide_sec_ = -1.0f;
  state state_ = NONE;
};
