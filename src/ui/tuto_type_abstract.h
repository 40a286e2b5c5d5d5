#pragma once
// ns_tutorial::tuto_type_abstract: the base of every tutorial script. A
// script is made when its tutorial starts (the constructor learns the step
// count through set_end) and disposed when it ends. The engine calls
// set_step(n, data) for every step and end(is_skip) once; the step uses the
// display operations below, which raise the engine's events for the overlay.
//
// Step data: none for timed and touch steps, an ns_rect::rect_xy when a
// screen reported a control (x right, y down from the canvas's top left),
// or another value agreed between a script and its screen.
//
// Recording: end records the tutorial unless it was skipped and the script
// does not record skipped tutorials; an end because a screen could not report
// its control is not a skip, so it records too.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/disposable_interface.h"
#include "ui/tutorial_enum.h"

namespace ns_tutorial {

class tuto_type_abstract : public disposable_interface {
 public:
  static constexpr float MASK_ALPHA_DEFAULT = 0.5f;
  // A whole-screen mask that keeps the current alpha: to -1, from -1, 0.1 s.
  static constexpr float MASK_KEEP_ALPHA = -1.0f;
  static constexpr float MASK_FADE_SEC = 0.1f;
  static constexpr float TALK_FADE_SEC = 0.3f;

  ~tuto_type_abstract() override = default;
  tuto_type_abstract(const tuto_type_abstract&) = delete;
  tuto_type_abstract& operator=(const tuto_type_abstract&) = delete;

  tutorial_enum::index type() const { return index_; }
  int32_t step_end() const { return step_end_; }
  bool is_push_data_when_skip() const { return is_push_data_when_skip_; }

  // --- called by the engine ---
  // The step number is below the step count.
  bool is_playing(int32_t in_step) const { return in_step < step_end_; }
  // Performs one step; false ends the tutorial, not skipped.
  virtual bool set_step(int32_t in_step, const std::any& in_data) = 0;
  // Records the tutorial unless skipped without the record-when-skipped
  // flag. True. Overrides call this base or push_data themselves.
  virtual bool end(bool in_is_skip);
  // Nothing here; scripts that subscribed to events unsubscribe.
  void dispose() override {}

  // --- for the steps ---
  // Records this tutorial (or another one, for two-part tutorials) with a
  // save and a report to the server; false when the store refuses it.
  bool push_data() { return push_data(index_); }
  bool push_data(tutorial_enum::index in_index);
  // The engine's next step after the delay, without data.
  bool next_step(float in_delay_sec);
  // The whole screen masked (blocks every touch). -1, -1, 0.1 keeps the alpha.
  bool set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration);
  // The mask with a hole, fading from the current alpha to `in_to_alpha` in 0.1 s.
  bool set_mask_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha);
  // The hole around the rectangle in `in_data` and the guide arrow at its
  // top centre. False without a rectangle or without a mask listener.
  bool set_mask_and_guide(const std::any& in_data, float in_to_alpha);
  bool show_guide(float in_x, float in_y);
  // A message box. False for an empty text. With `in_is_set_mask` the whole
  // screen is masked at `in_mask_alpha` (and touches advance when asked).
  bool set_msg(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
               float in_mask_alpha);
  // A talk bubble. False for an empty text. With `in_is_set_mask` a
  // transparent whole-screen mask in 0.3 s (and touches advance when asked).
  bool set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                tutorial_enum::msg_dir in_dir, const std::string& in_name, const engine::sprite_ptr& in_pic,
                bool in_is_tip);
  // A unit's talk: a talk icon over it, its name and big portrait.
  bool set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                tutorial_enum::msg_dir in_dir, int32_t in_unit_type, int32_t in_unit_index, bool in_is_tip);

 protected:
  // Sets the index and the flag, then learns the step count from set_end.
  // set_end is called by make_script, after the derived constructor, since a
  // base constructor cannot reach it.
  tuto_type_abstract(tutorial_enum::index in_type, bool in_is_push_data_when_skip)
      : index_(in_type), is_push_data_when_skip_(in_is_push_data_when_skip) {}
  // Sets step_end_.
  virtual bool set_end() = 0;
  void set_step_end(int32_t in_step_end) { step_end_ = in_step_end; }

 private:
  template <class T>
  friend std::unique_ptr<tuto_type_abstract> make_script();
  // What happens once the script object is whole: set_end, and for story
  // scripts the recording.
  virtual void on_made() { set_end(); }

  tutorial_enum::index index_ = tutorial_enum::NONE;
  int32_t step_end_ = -1;
  bool is_push_data_when_skip_ = false;
};

// Makes a script of class T (default constructible) whole: constructor,
// then set_end (and a story script's recording).
template <class T>
std::unique_ptr<tuto_type_abstract> make_script() {
  std::unique_ptr<tuto_type_abstract> made = std::make_unique<T>();
  made->on_made();
  return made;
}

}  // namespace ns_tutorial
