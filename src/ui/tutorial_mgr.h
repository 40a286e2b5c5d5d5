#pragma once
// ns_tutorial::tutorial_mgr: the tutorial engine. One tutorial runs at a
// time, played step by step by its script (tuto_type_abstract, made by the
// factory). The engine knows no screen: a script raises the state-change
// event, the screen that owns the control answers with next_step_using_obj,
// and the control's rectangle becomes the next step's data. The overlay
// (tutorial_controller / tutorial_ui) draws what the display events say.
//
// States: NONE -> INIT_ING (start accepted; the overlay is being made)
// -> PLAYING (overlay ready, script made, step 0 shown) -> END (ended or
// skipped). While INIT_ING or PLAYING the battle scenes stop updating their
// battle (game_info_mgr's is_pause_but_time_passed).
//
// Steps advance on the unique, unscaled TUTORIAL timer; a new advance first
// completes a pending one, so two quick advances both happen, in order.
//
// A single instance created on first use. Main thread only. Results: true
// for success, false for refusal.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/logic_enums.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "frame/multicast_event.h"
#include "ui/tutorial_enum.h"

namespace engine {
class component;
class game_object;
class rect_transform;
}  // namespace engine

namespace ns_tutorial {

class tuto_type_abstract;
class tuto_type_factory;

class tutorial_mgr {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mgr";
  static constexpr float NEXT_STEP_DELAY = 0.01f;

  using index = tutorial_enum::index;
  using index_list = std::span<const index>;

  enum state : int32_t { NONE = 0, INIT_ING = 1, PLAYING = 2, END = 3 };

  using delegate_tutorial_ui_init = void(index, bool);
  using delegate_tutorial_ui_reset = void();
  using delegate_state_change = void(tutorial_enum::state::value, const std::any&);
  using delegate_end = void(index, bool);
  using delegate_start_check = void();
  using delegate_mask_set = void(float, float, float, float, float, float, float);
  using delegate_mask_touch_enable = void(bool);
  using delegate_talk_show = void(const std::string&, tutorial_enum::msg_dir, const std::string&,
                                  const engine::sprite_ptr&, bool);
  using delegate_msg_show = void(const std::string&);
  using delegate_guide_show = void(float, float);
  using delegate_field_fall = void(int32_t);
  using delegate_field_fall_play = void(bool);
  using delegate_field_shake = void(float);

  static tutorial_mgr& instance();
  tutorial_mgr();
  ~tutorial_mgr();
  tutorial_mgr(const tutorial_mgr&) = delete;
  tutorial_mgr& operator=(const tutorial_mgr&) = delete;

  // --- for scenes and screens ----------------------------------------------
  // Starts a tutorial: false, changing nothing, while one runs, for NONE, or
  // for a finished one without `in_is_force`. Otherwise pauses the battle, sends the analytics start
  // and asks the scene's controller to make the overlay. With no controller
  // listening everything is put back as it was and the result is false.
  bool start(index in_index, bool in_is_force);
  // Ends the running tutorial: talk icons and pending steps dropped, the
  // battle unpaused, the script's end (its recording), the analytics skip or
  // complete, state END, the script disposed, event_end. False when the
  // state is already END. A screen that cannot report its control ends it
  // this way, not skipped, so it is recorded and not offered again. Called
  // from inside the script's own step, the script is freed only once the
  // outermost call into a script has returned.
  bool end(bool in_is_skip);
  // A tutorial runs and one entry is NONE or the running index. Entries
  // outside the tutorials count as INTRO. False for an empty list.
  bool is_playing(index_list in_list) const;
  bool is_playing(std::initializer_list<index> in_list) const {
    return is_playing(index_list(in_list.begin(), in_list.size()));
  }
  // is_playing(CARD_FREE): the goods bar stays hidden meanwhile.
  bool is_playing_goods_hide() const { return is_playing({tutorial_enum::CARD_FREE}); }
  // When is_playing holds for an entry, schedules the next step after the
  // delay with no data (next_step's result); else false.
  bool next_step_if_playing(index_list in_list) { return next_step_if_playing(NEXT_STEP_DELAY, in_list); }
  bool next_step_if_playing(std::initializer_list<index> in_list) {
    return next_step_if_playing(NEXT_STEP_DELAY, index_list(in_list.begin(), in_list.size()));
  }
  bool next_step_if_playing(float in_delay, index_list in_list);
  // A screen's answer to a FIND_ code: the control's rectangle in the mask's
  // frame (origin top left of the root canvas, y downward) becomes the next
  // step's data after 0.01 s. An inset o shrinks it by o on every side.
  // False when the control, its object or its UI rectangle is missing, or
  // the object is not active.
  bool next_step_using_obj(const engine::component* in_obj, float in_offset);
  bool next_step_using_obj(const engine::game_object* in_obj, float in_offset);
  bool next_step_using_obj(const engine::component* in_obj, float in_offset_x, float in_offset_y,
                           float in_offset_width, float in_offset_height);
  bool next_step_using_obj(const engine::game_object* in_obj, float in_offset_x, float in_offset_y,
                           float in_offset_width, float in_offset_height);
  bool next_step_using_obj(const engine::rect_transform* in_rect, float in_offset_x, float in_offset_y,
                           float in_offset_width, float in_offset_height);
  // Completes a pending step at once, then schedules the next one after
  // max(delay, 0) unscaled seconds with the data (0: at once). Whether the
  // timer was started or the step run.
  bool next_step(float in_delay_sec, std::any in_data = {});
  // The skip question: false when nothing runs; when the common popup shows
  // already, closes it like a "no"; else pauses and asks.
  bool skip_confirm();

  // The control the latest screen answer pointed at (what a hole step's tap
  // must reach); null before any answer or once it is gone.
  const engine::game_object* pointed_control() const { return pointed_.get(); }
  index current_type() const { return current_index_; }
  int32_t current_step() const { return current_step_; }
  index prev_index() const { return prev_index_; }
  state current_state() const { return current_state_; }
  float cinema_intro_camera_pos_x() const { return cinema_intro_camera_pos_x_; }
  void set_cinema_intro_camera_pos_x(float in_value) { cinema_intro_camera_pos_x_ = in_value; }
  // The running script; null when none.
  tuto_type_abstract* tuto_type() const { return tuto_type_.get(); }
  tuto_type_factory& factory() { return *tuto_type_factory_; }

  // --- for the tutorial controller -----------------------------------------
  // The overlay exists: makes the script and shows step 0. False while a
  // tutorial runs; for NONE, a finished one without force, or no script,
  // ends (end(false)) and gives false.
  bool init_tutorial_ui_complete(index in_index, bool in_is_force);

  // --- events (handlers in subscription order) ------------------------------
  multicast_event<delegate_tutorial_ui_init> event_tutorial_ui_init;
  multicast_event<delegate_tutorial_ui_reset> event_tutorial_ui_reset;
  multicast_event<delegate_state_change> event_state_change;
  multicast_event<delegate_end> event_end;
  multicast_event<delegate_start_check> event_start_check;
  multicast_event<delegate_mask_set> event_mask_set;
  multicast_event<delegate_mask_touch_enable> event_mask_touch_enable;
  multicast_event<delegate_talk_show> event_talk_show;
  multicast_event<delegate_msg_show> event_msg_show;
  multicast_event<delegate_guide_show> event_guide_show;
  multicast_event<delegate_field_fall> event_field_fall;
  multicast_event<delegate_field_fall_play> event_field_fall_play;
  multicast_event<delegate_field_shake> event_field_shake;

  // Each raises its event: true when somebody listened.
  bool dispatch_state_change(tutorial_enum::state::value in_state, const std::any& in_additional_info = {});
  bool dispatch_start_check() { return event_start_check.dispatch(); }
  bool dispatch_field_fall(int32_t in_index) { return event_field_fall.dispatch(in_index); }
  bool dispatch_field_fall_play(bool in_is_play) { return event_field_fall_play.dispatch(in_is_play); }
  bool dispatch_field_shake(float in_amount) { return event_field_shake.dispatch(in_amount); }
  // For scripts: the display events.
  bool dispatch_mask_set(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                         float in_from_alpha, float in_duration);
  bool dispatch_mask_touch_event_set(bool in_is_enable) { return event_mask_touch_enable.dispatch(in_is_enable); }
  // False, no event, for an empty text.
  bool dispatch_talk_show(const std::string& in_str, tutorial_enum::msg_dir in_dir, const std::string& in_name,
                          const engine::sprite_ptr& in_pic, bool in_is_tip);
  bool dispatch_msg_show(const std::string& in_str);
  bool dispatch_guide_show(float in_x, float in_y) { return event_guide_show.dispatch(in_x, in_y); }

  // The engine's own handlers (skip answers) are never called once it is gone.
  const life_token& listener_life() const { return life_; }

  // Back to the first-use state (no tutorial, no script, previous -1);
  // events keep their subscribers. For tests and a fresh login.
  void reset_for_test();

 private:
  bool show(int32_t in_step, const std::any& in_data);
  bool set_step(int32_t in_step, const std::any& in_data);
  void onNextStep(const logic::enums::obj_list& in_obj_list);
  void next_step_internal(const std::any& in_data);
  void onSkipOk(const logic::enums::obj_list& in_obj_list);
  void onSkipCancel(const logic::enums::obj_list& in_obj_list);
  std::string skip_text() const;
  void remove_talk_icons() const;

  // Marks a call into a script; retired scripts are freed when the
  // outermost one returns, since the script may be ending its own tutorial.
  class script_call {
   public:
    explicit script_call(tutorial_mgr& in_mgr);
    ~script_call();
    script_call(const script_call&) = delete;
    script_call& operator=(const script_call&) = delete;

   private:
    tutorial_mgr& mgr_;
  };
  // Disposes the running script and keeps it until no script call runs.
  void retire_script();
  void free_retired();

  std::unique_ptr<tuto_type_factory> tuto_type_factory_;
  std::unique_ptr<tuto_type_abstract> tuto_type_;
  state current_state_ = NONE;
  index current_index_ = tutorial_enum::NONE;
  index prev_index_ = tutorial_enum::NONE;
  int32_t current_step_ = -1;
  float cinema_intro_camera_pos_x_ = 0.0f;
  engine::ref<engine::game_object> pointed_;
  logic::enums::callback_with_obj skip_ok_;
  logic::enums::callback_with_obj skip_cancel_;
  // Ended scripts whose own call may still be running (see script_call).
  std::vector<std::unique_ptr<tuto_type_abstract>> retired_;
  int32_t script_depth_ = 0;
  life_token life_;
};

}  // namespace ns_tutorial
