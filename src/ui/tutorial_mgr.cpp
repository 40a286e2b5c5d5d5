/*
 * Runs one tutorial at a time as a chain of numbered steps. start freezes the battle and raises
 * the init event; the listener answers with init_tutorial_ui_complete, which makes the script and
 * shows step 0. Later advances pass through the tutorial timer to next_step_internal and set_step,
 * until a step refuses and end cleans up and raises event_end. These methods share the current
 * state, index and step. A script that ends its tutorial from inside its own call is kept in
 * retired_ until that call has returned.
 */
#include "ui/tutorial_mgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/analytics.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/rect.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tuto_type_abstract.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_links.h"

namespace ns_tutorial {
namespace {

// One timer type for every advance, which lets next_step find a waiting one and end drop it.
constexpr ns_timer::timer_enum::type TIMER_TYPE = ns_timer::timer_enum::TUTORIAL;

// Entries outside the tutorials count as INTRO.
tutorial_enum::index normalised(tutorial_enum::index in_index) {
  // NONE passes through unchanged because is_playing treats it as a wildcard.
  if (in_index == tutorial_enum::NONE || (in_index >= 0 && in_index < tutorial_enum::END)) return in_index;
  return tutorial_enum::INTRO;
}

// The rectangle's top-left corner in its root canvas's frame: x right and y
// up from the canvas's top-left corner, in canvas units.
engine::vec2 top_left_in_root(const engine::rect_transform& in_rect) {
  const engine::vec3 corner = in_rect.world_corners()[1];
  const engine::vec2 world{corner.x, corner.y};
  const auto* canvas = in_rect.get_component_in_parent<engine::canvas>(true);
  const engine::canvas* root = canvas ? canvas->root_canvas() : nullptr;
  const auto* root_rect = root ? root->get_component<engine::rect_transform>() : nullptr;
  // Without a root canvas rectangle the world position is handed on as it is.
  if (!root_rect) return world;
  const engine::vec2 local = root_rect->world_to_local(world);
  const engine::ui_rect area = root_rect->rect();
  // Moves the origin to the canvas's top-left corner. In a root rectangle running from x -500 to
  // 500 and y -300 to 300, the local point (-400, 250) becomes (100, -50).
  return {local.x - area.x, local.y - area.y_max()};
}

}  // namespace

tutorial_mgr& tutorial_mgr::instance() {
  static tutorial_mgr one;
  return one;
}

tutorial_mgr::tutorial_mgr() : tuto_type_factory_(std::make_unique<tuto_type_factory>()) {
  skip_ok_.subscribe(this, &tutorial_mgr::onSkipOk);
  skip_cancel_.subscribe(this, &tutorial_mgr::onSkipCancel);
}

// Defined here because the unique_ptr members need the complete script and factory types to delete
// them.
tutorial_mgr::~tutorial_mgr() = default;

// --- start and end ---------------------------------------------------------------

bool tutorial_mgr::start(index in_index, bool in_is_force) {
  // NONE in the list matches whichever tutorial runs, so this asks whether one is running at all.
  if (is_playing({tutorial_enum::NONE})) return false;
  // A refusal changes nothing: ending the idle state here would raise event_end
  // and unpause for a tutorial that never ran, and move the battle's trace.
  if (in_index == tutorial_enum::NONE || (!in_is_force && tutorial_info_mgr::instance().is_exist(in_index)))
    return false;
  // Without a controller nothing would ever make the overlay: refuse before
  // freezing the battle.
  if (event_tutorial_ui_init.empty()) return false;
  // State, pause and sleep mode are read before the first change, so that a failed start can
  // restore all three.
  game_info_mgr& info = game_info_mgr::instance();
  battle_mgr& battle = battle_mgr::instance();
  const state state_before = current_state_;
  const bool pause_before = info.is_pause_but_time_passed();
  const bool sleep_before = battle.is_sleep_mode();
  // Set before the dispatch: a handler may call init_tutorial_ui_complete straight away, and the
  // check after the dispatch reads from the state whether anything came of it.
  current_state_ = INIT_ING;
  info.set_is_pause_but_time_passed(true);
  battle.set_is_sleep_mode(false);
  engine::analytics_service().tutorial_start(tutorial_enum::str_index(in_index));
  event_tutorial_ui_init.dispatch(in_index, in_is_force);
  // Any other state shows that the handler took the start further, to PLAYING or even to END. Only
  // an untouched INIT_ING counts as a failed start.
  if (current_state_ != INIT_ING) return true;
  // A controller that could not make its overlay: put everything back.
  current_state_ = state_before;
  info.set_is_pause_but_time_passed(pause_before);
  battle.set_is_sleep_mode(sleep_before);
  return false;
}

bool tutorial_mgr::init_tutorial_ui_complete(index in_index, bool in_is_force) {
  if (is_playing({tutorial_enum::NONE})) return false;
  if (in_index != tutorial_enum::NONE && (in_is_force || !tutorial_info_mgr::instance().is_exist(in_index))) {
    if (std::unique_ptr<tuto_type_abstract> script = tuto_type_factory_->make(in_index)) {
      // Script, state and index must all be in place before show, which refuses unless the state
      // is PLAYING and the script's type equals the index.
      tuto_type_ = std::move(script);
      current_state_ = PLAYING;
      current_index_ = in_index;
      show(0, {});
      return true;
    }
  }
  // Also lifts the pause that start set. No index has been set at this point, so event_end reports
  // NONE.
  end(false);
  return false;
}

bool tutorial_mgr::end(bool in_is_skip) {
  if (current_state_ == END) return false;
  pointed_ = nullptr;
  remove_talk_icons();
  // Drops an advance still waiting, which could otherwise fire into the next tutorial.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(TIMER_TYPE);
  game_info_mgr::instance().set_is_pause_but_time_passed(false);
  if (tuto_type_) {
    // Counts as a call into the script, so a script retired while its end runs is not freed
    // underneath it.
    const script_call call(*this);
    tuto_type_->end(in_is_skip);
  }
  const std::string_view id = tutorial_enum::str_index(current_index_);
  if (in_is_skip)
    engine::analytics_service().tutorial_skip(id);
  else
    engine::analytics_service().tutorial_complete(id);
  // The fields are cleared and the script retired before event_end goes out. A handler may start
  // the next tutorial right there; it must find the engine idle, and its new script must not be
  // the one retired.
  prev_index_ = current_index_;
  current_step_ = -1;
  current_state_ = END;
  current_index_ = tutorial_enum::NONE;
  retire_script();
  event_end.dispatch(prev_index_, in_is_skip);
  return true;
}

bool tutorial_mgr::is_playing(index_list in_list) const {
  // The index stays NONE until the script is made, so the answer is still false during INIT_ING.
  if (current_index_ == tutorial_enum::NONE || in_list.empty()) return false;
  return std::any_of(in_list.begin(), in_list.end(), [this](index i) {
    const index n = normalised(i);
    return n == tutorial_enum::NONE || n == current_index_;
  });
}

// --- steps -----------------------------------------------------------------------

bool tutorial_mgr::show(int32_t in_step, const std::any& in_data) {
  if (in_step < 0 || !tuto_type_) return false;
  if (tuto_type_->type() != current_index_ || current_state_ != PLAYING) return false;
  // A first step that refuses ends the tutorial as complete, not as skipped, and the result is
  // still true.
  if (!set_step(in_step, in_data)) end(false);
  return true;
}

bool tutorial_mgr::set_step(int32_t in_step, const std::any& in_data) {
  // The script decides which step numbers exist. A false here is how a tutorial runs out of steps.
  if (!tuto_type_ || !tuto_type_->is_playing(in_step)) return false;
  // Set before the script runs, so that an advance taken inside the step counts on from this one.
  current_step_ = in_step;
  event_tutorial_ui_reset.dispatch();
  remove_talk_icons();
  // Kept only to be compared after the call. A newer script cannot sit at the same address,
  // because script_call holds the old one in retired_ until this function returns.
  tuto_type_abstract* script = tuto_type_.get();
  const script_call call(*this);
  const bool done = script->set_step(in_step, in_data);
  // A step that ended its own tutorial leaves nothing to end: a false here
  // must not end a tutorial started since.
  return done || tuto_type_.get() != script;
}

// A counter and not a flag, since calls nest: a step may end its tutorial, and an event_end
// handler may start another whose step 0 then runs inside the first call. The depth goes to 2 or
// more, and retired scripts are freed only once it is back at 0.
tutorial_mgr::script_call::script_call(tutorial_mgr& in_mgr) : mgr_(in_mgr) { ++mgr_.script_depth_; }

tutorial_mgr::script_call::~script_call() {
  if (--mgr_.script_depth_ == 0) mgr_.free_retired();
}

void tutorial_mgr::retire_script() {
  if (!tuto_type_) return;
  tuto_type_->dispose();
  // The move leaves tuto_type_ null, so show and set_step refuse until a new script is made. The
  // old one is disposed by now but not yet destroyed.
  retired_.push_back(std::move(tuto_type_));
  // Outside a script call no guard is waiting to free it, so it happens here.
  if (script_depth_ == 0) free_retired();
}

void tutorial_mgr::free_retired() {
  // Taken out first: a script's destructor may reach the engine again.
  std::vector<std::unique_ptr<tuto_type_abstract>> freed;
  freed.swap(retired_);
}

bool tutorial_mgr::next_step_if_playing(float in_delay, index_list in_list) {
  // Returns at the first match, so several fitting entries still schedule a single step.
  for (index i : in_list)
    if (is_playing({i})) return next_step(in_delay);
  return false;
}

bool tutorial_mgr::next_step(float in_delay_sec, std::any in_data) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // A step still waiting is taken before this one.
  timers->complete_force(TIMER_TYPE);
  // The timer callback takes a list of objects, so the data travels as its single element and
  // onNextStep unpacks it.
  auto list = std::make_shared<std::vector<std::any>>();
  list->push_back(std::move(in_data));
  const int started = timers->start_using_sec(
      TIMER_TYPE, std::max(in_delay_sec, 0.0f), true,
      [this](const logic::enums::obj_list& in_list) { onNextStep(in_list); }, std::move(list), true);
  return started == 1;
}

void tutorial_mgr::onNextStep(const logic::enums::obj_list& in_obj_list) {
  const std::any data = in_obj_list && !in_obj_list->empty() ? in_obj_list->front() : std::any{};
  next_step_internal(data);
}

void tutorial_mgr::next_step_internal(const std::any& in_data) {
  // An advance can arrive after the tutorial is over, for instance when next_step forced the
  // waiting last step to run and then started its own timer. It is dropped here.
  if (current_state_ != PLAYING || !tuto_type_ || tuto_type_->type() != current_index_) return;
  // Out of steps (or a step that cannot run): the tutorial is over, not skipped.
  if (!set_step(current_step_ + 1, in_data)) end(false);
}

// --- control rectangles ----------------------------------------------------------

bool tutorial_mgr::next_step_using_obj(const engine::component* in_obj, float in_offset) {
  return next_step_using_obj(in_obj ? in_obj->owner() : nullptr, in_offset);
}

bool tutorial_mgr::next_step_using_obj(const engine::game_object* in_obj, float in_offset) {
  // An inset takes at most a quarter of the control's width or height from
  // each side: on a button lower than twice the inset the hole would close.
  float inset_x = in_offset, inset_y = in_offset;
  // A negative inset skips the limit because it widens the hole: -5 adds 5 on every side.
  if (const auto* rect = in_obj ? in_obj->get_component<engine::rect_transform>() : nullptr; rect && in_offset > 0.0f) {
    const engine::vec3 scale = in_obj->local_scale();
    inset_x = std::min(in_offset, std::abs(rect->size().x * scale.x) / 4.0f);
    inset_y = std::min(in_offset, std::abs(rect->size().y * scale.y) / 4.0f);
  }
  // The size shrinks by twice the inset, once for each side. An inset of 10 on a 100 x 24 button
  // stays 10 across but is cut to 6 in height, which leaves a hole of 80 x 12.
  return next_step_using_obj(in_obj, inset_x, inset_y, -2.0f * inset_x, -2.0f * inset_y);
}

bool tutorial_mgr::next_step_using_obj(const engine::component* in_obj, float in_offset_x, float in_offset_y,
                                       float in_offset_width, float in_offset_height) {
  return next_step_using_obj(in_obj ? in_obj->owner() : nullptr, in_offset_x, in_offset_y, in_offset_width,
                             in_offset_height);
}

bool tutorial_mgr::next_step_using_obj(const engine::game_object* in_obj, float in_offset_x, float in_offset_y,
                                       float in_offset_width, float in_offset_height) {
  const engine::rect_transform* rect = in_obj ? in_obj->get_component<engine::rect_transform>() : nullptr;
  return next_step_using_obj(rect, in_offset_x, in_offset_y, in_offset_width, in_offset_height);
}

bool tutorial_mgr::next_step_using_obj(const engine::rect_transform* in_rect, float in_offset_x, float in_offset_y,
                                       float in_offset_width, float in_offset_height) {
  // The other overloads all end up here, so a missing component or object arrives as a null
  // rectangle and is refused in this one place.
  if (!in_rect || !in_rect->owner() || !in_rect->owner()->active_self()) return false;
  const engine::vec2 p = top_left_in_root(*in_rect);
  const engine::vec2 size = in_rect->size();
  const engine::vec3 scale = in_rect->owner()->local_scale();
  // The corner's y counts upward and is negative below the canvas's top, while the mask's
  // rectangle counts downward. A corner at y -50 with an offset of 10 gives a top of 60.
  const ns_rect::rect_xy rect(p.x + in_offset_x, in_offset_y - p.y, size.x * scale.x + in_offset_width,
                              size.y * scale.y + in_offset_height);
  pointed_ = in_rect->owner();
  return next_step(NEXT_STEP_DELAY, rect);
}

// --- skipping --------------------------------------------------------------------

bool tutorial_mgr::skip_confirm() {
  if (!is_playing({tutorial_enum::NONE})) return false;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  game_info_mgr& info = game_info_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::index::COMMON_POPUP)) {
    // The back key again while the question shows: a "no".
    info.set_is_pause(false);
    return popups.hide(ns_popup::popup_enum::index::COMMON_POPUP, true);
  }
  // This pause is separate from the one start sets through is_pause_but_time_passed, so lifting it
  // after a "no" leaves the battle frozen for the tutorial.
  info.set_is_pause(true);
  const bool shown = popups.show_common_popup(lang_mgr::instance().get_text("TUTO"), skip_text(), skip_ok_, nullptr,
                                              skip_cancel_, nullptr, true, false);
  // No question on screen means no answer will ever clear the pause.
  if (!shown) info.set_is_pause(false);
  return shown;
}

std::string tutorial_mgr::skip_text() const {
  const lang_mgr& lang = lang_mgr::instance();
  // SOLDIER_BUY and HERO_PICK put a text of their own above this one, parted by a blank line.
  const std::string& common = lang.get_text("SKIP_CONFIRM");
  if (current_index_ == tutorial_enum::SOLDIER_BUY)
    return lang.get_text("TUTO_SKIP_CONFIRM_SOLDIER_BUY") + "\n\n" + common;
  if (current_index_ == tutorial_enum::HERO_PICK) return lang.get_text("TUTO_SKIP_CONFIRM_HERO_PICK") + "\n\n" + common;
  return common;
}

void tutorial_mgr::onSkipOk(const logic::enums::obj_list&) {
  // Lifted before end, so that handlers of event_end no longer find the question's pause.
  game_info_mgr::instance().set_is_pause(false);
  end(true);
}

void tutorial_mgr::onSkipCancel(const logic::enums::obj_list&) { game_info_mgr::instance().set_is_pause(false); }

// --- events ----------------------------------------------------------------------

bool tutorial_mgr::dispatch_state_change(tutorial_enum::state::value in_state, const std::any& in_additional_info) {
  return event_state_change.dispatch(in_state, in_additional_info);
}

bool tutorial_mgr::dispatch_mask_set(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                                     float in_from_alpha, float in_duration) {
  return event_mask_set.dispatch(in_x, in_y, in_width, in_height, in_to_alpha, in_from_alpha, in_duration);
}

bool tutorial_mgr::dispatch_talk_show(const std::string& in_str, tutorial_enum::msg_dir in_dir,
                                      const std::string& in_name, const engine::sprite_ptr& in_pic, bool in_is_tip) {
  if (in_str.empty()) return false;
  return event_talk_show.dispatch(in_str, in_dir, in_name, in_pic, in_is_tip);
}

bool tutorial_mgr::dispatch_msg_show(const std::string& in_str) {
  if (in_str.empty()) return false;
  return event_msg_show.dispatch(in_str);
}

void tutorial_mgr::remove_talk_icons() const {
  const tutorial_links& links = tutorial_links::instance();
  // Checked first because calling an empty std::function throws.
  if (links.remove_talk_icons) links.remove_talk_icons();
}

void tutorial_mgr::reset_for_test() {
  // Unlike end, this only disposes the script: its end is not called, and no analytics or
  // event_end go out. The battle's pause flags and a waiting timer are not touched here.
  retire_script();
  current_state_ = NONE;
  current_index_ = tutorial_enum::NONE;
  prev_index_ = tutorial_enum::NONE;
  current_step_ = -1;
  cinema_intro_camera_pos_x_ = 0.0f;
  pointed_ = nullptr;
}

}  // namespace ns_tutorial
