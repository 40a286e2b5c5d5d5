#pragma once
// Tests only: plays a guide tutorial in the composed client as a player
// would: the enter key on a talk line, a real tap in the middle of the mask's
// hole on a step that points at a control. It keeps the find requests the
// tutorial raised (state and number), so a test can say which controls were
// pointed at.
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/ui_screen.h"
#include "frame/multicast_event.h"
#include "stories/tutorials/script_step.h"
#include "ui/tuto_type_abstract.h"
#include "ui/tutorial_mgr.h"

namespace e2e_support {

class tutorial_player {
 public:
  using tutorial_enum = ns_tutorial::tutorial_enum;
  using tutorial_mgr = ns_tutorial::tutorial_mgr;
  // A find request: the state and its number (-1 when it carried none).
  using find = std::pair<tutorial_enum::state::value, int32_t>;
  // Steps the app by one frame.
  using stepper = std::function<void()>;

  explicit tutorial_player(stepper in_frame) : frame_(std::move(in_frame)) {
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    on_mask_ = tutorials.event_mask_set.connect([this](float in_x, float in_y, float in_w, float in_h, float, float, float) {
      hole_ = {in_x, in_y, in_w, in_h};
    });
    on_state_ = tutorials.event_state_change.connect([this](tutorial_enum::state::value in_state, const std::any& in_extra) {
      if (!tutorial_mgr::instance().is_playing({tutorial_enum::NONE})) return;  // the screens' own changes
      const int32_t* number = std::any_cast<int32_t>(&in_extra);
      finds_.push_back({in_state, number ? *number : -1});
    });
  }

  static bool playing(tutorial_enum::index in_index) {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    return tutorials.is_playing({in_index}) && tutorials.current_state() == tutorial_mgr::PLAYING;
  }
  const std::vector<find>& finds() const { return finds_; }
  // The last step the latest `play` reached: a step that cannot run ends a
  // tutorial early, and `play` answers true for that too.
  int32_t last_step() const { return last_step_; }

  // Plays the tutorial until it ended or the frames ran out; true when it ended.
  bool play(tutorial_enum::index in_index, int in_max_frames) {
    int32_t done_step = -1;
    int since_tap = 0;
    last_step_ = -1;
    for (int i = 0; i < in_max_frames; ++i, ++since_tap) {
      if (!tutorial_mgr::instance().is_playing({in_index})) return true;
      const int32_t step = tutorial_mgr::instance().current_step();
      last_step_ = std::max(last_step_, step);
      // A control still fading in ignores the tap: tap again a little later.
      if (step == done_step && is_show(kind_now()) && since_tap > 30) done_step = -1;
      if (playing(in_index) && step != done_step) {
        if (kind_now() == ns_tutorial::step_kind::TALK) {
          done_step = step;
          since_tap = 0;
          press(engine::key_code::enter);
          continue;
        }
        if (is_show(kind_now())) {
          done_step = step;
          since_tap = 0;
          frames(2);
          tap_hole();
          continue;
        }
      }
      frames(1);
    }
    return !tutorial_mgr::instance().is_playing({in_index});
  }

 private:
  // The running script's kind of step; OPEN when it has no table.
  static ns_tutorial::step_kind kind_now() {
    ns_tutorial::tuto_type_abstract* script = tutorial_mgr::instance().tuto_type();
    const int32_t step = tutorial_mgr::instance().current_step();
    std::span<const ns_tutorial::step_row> rows;
    if (auto* story = dynamic_cast<ns_tutorial::tuto_type_story_table*>(script)) rows = story->rows();
    if (auto* other = dynamic_cast<ns_tutorial::tuto_type_abstract_table*>(script)) rows = other->rows();
    if (step < 0 || static_cast<size_t>(step) >= rows.size()) return ns_tutorial::step_kind::OPEN;
    return rows[static_cast<size_t>(step)].kind;
  }
  // A step that waits for a tap on what the step before it found.
  static bool is_show(ns_tutorial::step_kind in_kind) {
    return in_kind == ns_tutorial::step_kind::SHOW || in_kind == ns_tutorial::step_kind::SHOW_GOODS_HIDDEN;
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) frame_();
  }
  void press(engine::key_code in_key) {
    engine::input::feed_key(in_key, true);
    frames(1);
    engine::input::feed_key(in_key, false);
    frames(1);
  }
  // The hole is given from the screen's top left, y down; the pointer y up.
  void tap_hole() {
    const engine::vec2 screen = engine::screen_size();
    engine::input::feed_pointer({hole_[0] + hole_[2] * 0.5f, screen.y - (hole_[1] + hole_[3] * 0.5f)});
    press(engine::key_code::mouse0);
  }

  stepper frame_;
  std::vector<float> hole_{0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<find> finds_;
  int32_t last_step_ = -1;
  subscription on_mask_;
  subscription on_state_;
};

}  // namespace e2e_support
