/*
 * Turns a step row into masks, spoken lines and requests on a running script. The table base
 * chooses the row and perform_step dispatches on its kind, while scripts with run-time values call
 * the same helpers directly. A find and the show after it form a pair: the find asks a screen for
 * a control through tutorial_mgr, and the show opens the mask over the rectangle that arrives as
 * step data.
 */
#include "stories/tutorials/script_step.h"

#include <memory>
#include <string>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_tutorial {

bool set_full_mask(tuto_type_abstract& io_script) {
  return io_script.set_mask_all_area(tuto_type_abstract::MASK_KEEP_ALPHA, tuto_type_abstract::MASK_KEEP_ALPHA,
                                     tuto_type_abstract::MASK_FADE_SEC);
}

bool set_busy_mask(tuto_type_abstract& io_script) {
  return io_script.set_mask_all_area(0.0f, tuto_type_abstract::MASK_KEEP_ALPHA, tuto_type_abstract::MASK_FADE_SEC);
}

bool set_show(tuto_type_abstract& io_script, const std::any& in_data) {
  // Without a rectangle the find step's full mask stays; the step still counts.
  io_script.set_mask_and_guide(in_data, tuto_type_abstract::MASK_ALPHA_DEFAULT);
  return true;
}

bool set_find(tuto_type_abstract& io_script, tutorial_enum::state::value in_state, int32_t in_value) {
  // The mask goes up before the request, so it cannot cover anything an answer given during the
  // dispatch puts on screen.
  set_full_mask(io_script);
  // A screen that is not open does not answer; the mask stays until a skip.
  const std::any value = in_value < 0 ? std::any() : std::any(in_value);
  tutorial_mgr::instance().dispatch_state_change(in_state, value);
  return true;
}

bool set_find(tuto_type_abstract& io_script, tutorial_enum::state::value in_state, std::span<const int32_t> in_values) {
  set_full_mask(io_script);
  // Each number is copied into its own std::any as an int32_t, in order, so the list does not
  // depend on the caller's span.
  auto list = std::make_shared<std::vector<std::any>>(in_values.begin(), in_values.end());
  tutorial_mgr::instance().dispatch_state_change(in_state, logic::enums::obj_list(list));
  return true;
}

bool set_line(tuto_type_abstract& io_script, std::string_view in_key, speaker in_who, tutorial_enum::msg_dir in_side) {
  return set_line_text(io_script, lang_mgr::instance().get_text(in_key), in_who, in_side);
}

bool set_line_text(tuto_type_abstract& io_script, const std::string& in_text, speaker in_who,
                   tutorial_enum::msg_dir in_side) {
  // A hero is identified by unit type and index; a story speaker has no unit here and needs a name
  // and picture looked up instead.
  if (in_who.of == speaker::HERO)
    return io_script.set_talk(in_text, true, true, in_side, ns_unit::unit_enum::HERO, in_who.index, false);
  return io_script.set_talk(in_text, true, true, in_side, tuto_type_story::str_name(in_who.index),
                            tuto_type_story::get_pic(in_who.index), false);
}

void hide_real_popups() { ns_popup::popup_mgr::instance().hide_all(true); }

void hide_goods_bar() { game_event_mgr::instance().dispatch_goods_visible(false); }

void click_bg() { game_event_mgr::instance().dispatch_click_bg_click(); }

void map_focus_stage(int32_t in_stage_index, float in_zoom) {
  const map::map_mgr& map = map::map_mgr::instance();
  map.dispatch_zoom_set(in_zoom);
  // A duration of 0 places the map at once, unlike the timed camera move of the place tutorials.
  map.dispatch_move_to_stage(in_stage_index, 0.0f);
}

// OPEN, TIMED and MSG schedule their own advance; TALK, FIND, SHOW and WAIT leave it to a tap or
// another part of the game. A kind without a case falls through to false, which fails the step.
bool perform_step(tuto_type_abstract& io_script, const step_row& in_row, const std::any& in_data) {
  switch (in_row.kind) {
    case step_kind::OPEN:
    case step_kind::TIMED:
      set_full_mask(io_script);
      return io_script.next_step(in_row.delay);
    case step_kind::TALK: return set_line(io_script, in_row.key, in_row.who, in_row.side);
    case step_kind::FIND:
      // A list takes precedence: when values is filled, the single value is ignored.
      return in_row.values.empty() ? set_find(io_script, in_row.state, in_row.value)
                                   : set_find(io_script, in_row.state, in_row.values);
    case step_kind::SHOW: return set_show(io_script, in_data);
    case step_kind::SHOW_GOODS_HIDDEN:
      hide_goods_bar();
      return set_show(io_script, in_data);
    case step_kind::WAIT:
      set_full_mask(io_script);
      return true;
    case step_kind::BUSY:
      set_busy_mask(io_script);
      // With a delay of 0 the step succeeds but schedules nothing, so it lasts until something
      // else advances the script.
      return in_row.delay > 0.0f ? io_script.next_step(in_row.delay) : true;
    case step_kind::MSG:
      io_script.set_msg(lang_mgr::instance().get_text(in_row.key), false, true, 0.0f);
      return io_script.next_step(in_row.delay);
  }
  return false;
}

}  // namespace ns_tutorial
