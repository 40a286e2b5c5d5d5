#pragma once
// What every tutorial script step is, as data: one row per step (its kind,
// the line's key, speaker and side, the find target and value, the delay),
// and the one way each kind is performed on a script. A script written as a
// table of rows needs code only for the direct actions a step adds.
//
// Delays are seconds of unscaled time (the engine's step timer).
#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ui/tuto_type_abstract.h"
#include "ui/tuto_type_story.h"
#include "ui/tutorial_enum.h"

namespace ns_tutorial {

enum class step_kind : int32_t {
  OPEN,   // full mask, advance after the delay
  TALK,   // a line, left by a tap
  FIND,   // full mask, then the state change that asks a screen for its control
  SHOW,   // the hole over the reported control with the guide arrow
  WAIT,   // full mask until the next screen shows
  BUSY,   // the mask fades out, touches stay blocked; with a delay, advance after it
  TIMED,  // full mask, advance after the delay
  MSG,    // a plain message without tap, the mask fading to alpha 0; advance after the delay
  SHOW_GOODS_HIDDEN,  // the goods bar hidden, then SHOW
};

// Who speaks a line: a hero (a unit index of unit type HERO) or one of the
// story's own speakers (talk_index).
struct speaker {
  enum kind : int32_t { HERO, STORY };
  kind of = HERO;
  int32_t index = -1;
};
constexpr speaker hero_speaker(int32_t in_hero) { return {speaker::HERO, in_hero}; }
constexpr speaker story_speaker(tutorial_enum::talk_index in_index) { return {speaker::STORY, in_index}; }

struct step_row {
  int32_t step = -1;
  step_kind kind = step_kind::OPEN;
  std::string_view key;
  speaker who;
  tutorial_enum::msg_dir side = tutorial_enum::LEFT;
  tutorial_enum::state::value state = tutorial_enum::state::NONE;
  int32_t value = -1;
  float delay = 0.0f;
  // A find whose screen reads a list of numbers instead of one value.
  std::span<const int32_t> values;
};

inline constexpr float OPEN_DELAY = 0.01f;
// The opening step every script starts with.
constexpr step_row open_row() { return {0, step_kind::OPEN, {}, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, OPEN_DELAY, {}}; }
constexpr step_row talk_row(int32_t in_step, std::string_view in_key, speaker in_who, tutorial_enum::msg_dir in_side) {
  return {in_step, step_kind::TALK, in_key, in_who, in_side, tutorial_enum::state::NONE, -1, 0.0f, {}};
}
// The guide (ELENA) speaks most lines, on the left.
inline constexpr speaker GUIDE = hero_speaker(tutorial_enum::TUTO_HERO_INDEX);
constexpr step_row guide_row(int32_t in_step, std::string_view in_key) {
  return talk_row(in_step, in_key, GUIDE, tutorial_enum::LEFT);
}
constexpr step_row timed_row(int32_t in_step, float in_delay) {
  return {in_step, step_kind::TIMED, {}, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, in_delay, {}};
}

constexpr step_row find_row(int32_t in_step, tutorial_enum::state::value in_state, int32_t in_value = -1) {
  return {in_step, step_kind::FIND, {}, {}, tutorial_enum::LEFT, in_state, in_value, 0.0f, {}};
}
constexpr step_row find_list_row(int32_t in_step, tutorial_enum::state::value in_state,
                                 std::span<const int32_t> in_values) {
  return {in_step, step_kind::FIND, {}, {}, tutorial_enum::LEFT, in_state, -1, 0.0f, in_values};
}
constexpr step_row kind_row(int32_t in_step, step_kind in_kind) {
  return {in_step, in_kind, {}, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, 0.0f, {}};
}
constexpr step_row show_row(int32_t in_step) { return kind_row(in_step, step_kind::SHOW); }
constexpr step_row wait_row(int32_t in_step) { return kind_row(in_step, step_kind::WAIT); }
constexpr step_row busy_row(int32_t in_step, float in_delay) {
  return {in_step, step_kind::BUSY, {}, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, in_delay, {}};
}
constexpr step_row msg_row(int32_t in_step, std::string_view in_key, float in_delay) {
  return {in_step, step_kind::MSG, in_key, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, in_delay, {}};
}
constexpr step_row open_row(float in_delay) {
  return {0, step_kind::OPEN, {}, {}, tutorial_enum::LEFT, tutorial_enum::state::NONE, -1, in_delay, {}};
}

// The shared operations.
// The whole screen masked at its current alpha (blocks every touch).
bool set_full_mask(tuto_type_abstract& io_script);
// The mask fades to alpha 0; touches stay blocked.
bool set_busy_mask(tuto_type_abstract& io_script);
// The hole over the rectangle in the step data, at alpha 0.5.
bool set_show(tuto_type_abstract& io_script, const std::any& in_data);
// Full mask, then the engine's state change for the screen that owns the target.
bool set_find(tuto_type_abstract& io_script, tutorial_enum::state::value in_state, int32_t in_value);
// The same with a list of numbers as the state's value.
bool set_find(tuto_type_abstract& io_script, tutorial_enum::state::value in_state, std::span<const int32_t> in_values);
// A line with tap-to-advance and the mask on, never a tip.
bool set_line(tuto_type_abstract& io_script, std::string_view in_key, speaker in_who, tutorial_enum::msg_dir in_side);
// The same with a text already made from its key.
bool set_line_text(tuto_type_abstract& io_script, const std::string& in_text, speaker in_who,
                   tutorial_enum::msg_dir in_side);

// Direct actions several scripts share.
// Closes every open real popup.
void hide_real_popups();
// Hides the goods bar.
void hide_goods_bar();
// The background-click event: open selectors close.
void click_bg();
// The world map at that zoom, moved to the stage at once.
void map_focus_stage(int32_t in_stage_index, float in_zoom);

// Performs the row on the script: what its kind shows and how it is left.
bool perform_step(tuto_type_abstract& io_script, const step_row& in_row, const std::any& in_data);

// A script written as a table, on either script base: its steps are the
// rows, numbered from 0 in order; a step number outside the table is refused
// (the engine then ends the tutorial). A script with direct actions adds
// them in `before_row`, which runs first and fails the step with false.
template <class Base>
class tuto_type_table : public Base {
 public:
  bool set_step(int32_t in_step, const std::any& in_data) override {
    if (in_step < 0 || in_step >= static_cast<int32_t>(rows_.size())) return false;
    if (!before_row(in_step, in_data)) return false;
    return perform_step(*this, rows_[static_cast<size_t>(in_step)], in_data);
  }
  std::span<const step_row> rows() const { return rows_; }

 protected:
  template <class... Args>
  explicit tuto_type_table(std::span<const step_row> in_rows, Args&&... in_base_args)
      : Base(std::forward<Args>(in_base_args)...), rows_(in_rows) {}
  bool set_end() override {
    this->set_step_end(static_cast<int32_t>(rows_.size()));
    return true;
  }
  virtual bool before_row(int32_t, const std::any&) { return true; }

 private:
  std::span<const step_row> rows_;
};

class tuto_type_story_table : public tuto_type_table<tuto_type_story> {
 protected:
  tuto_type_story_table(tutorial_enum::index in_index, std::span<const step_row> in_rows)
      : tuto_type_table(in_rows, in_index) {}
};

// A non-story script as a table; a skipped one is still recorded.
class tuto_type_abstract_table : public tuto_type_table<tuto_type_abstract> {
 protected:
  tuto_type_abstract_table(tutorial_enum::index in_index, std::span<const step_row> in_rows)
      : tuto_type_table(in_rows, in_index, true) {}
};

}  // namespace ns_tutorial
