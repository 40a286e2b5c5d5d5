/*
 * Fills the stage panel's start and stay buttons and handles the taps on the stay button. The
 * start button is only a caption here, set for a stage, a dungeon or the tower; the popup attaches
 * its click. The stay button remembers its stage, checks a tap in a fixed order and sends the
 * request. Its captions are redrawn when the offline mode event arrives.
 */
#include "world_map/stage_select_buttons.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_links.h"

namespace map::stage_select::stage::mid {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

std::string filled(std::string_view in_key, std::string_view in_value) {
  return ns_goods::filled_text(text_of(in_key), in_value);
}

std::string str_percent(float in_ratio) { return util_mgr::instance().str_num(util_mgr::instance().convert_percent(in_ratio)); }

}  // namespace

// --- start ---

void btn_start::awake() {
  // No click handler is added here: stage_select::init finds the start buttons and connects them
  // to its own start.
  btn_ = get_component<engine::button>();
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG);
}

bool btn_start::refresh(const stage_data* in_stage) {
  // The caption is emptied so that the button does not go on naming the previous target.
  if (!in_stage) {
    reset();
    return false;
  }
  return set_text(map_mgr::instance().str_stage_name_with_lv(in_stage, -1));
}

bool btn_start::refresh_dungeon(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  const std::string name = links.dungeon_str_name_with_lv ? links.dungeon_str_name_with_lv(in_scene_index) : "";
  // An unset link or an empty name returns false and leaves the old caption standing, unlike
  // refresh() without a stage. The tower variant below writes an empty caption in that case and
  // returns true.
  return !name.empty() && set_text(name);
}

bool btn_start::refresh_infinity_tower() {
  const stage_select_links& links = stage_select_links::instance();
  set_text(links.infinity_tower_str_name_with_floor ? links.infinity_tower_str_name_with_floor() : "");
  return true;
}

bool btn_start::set_text(const std::string& in_text) { return ns_popup::set_text_if(txt_.get(), in_text); }

// --- stay ---

void btn_stay::awake() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_time_ = ns_popup::find_widget<engine::text>(owner(), "txt_time", TAG);
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  engine::game_object* help = owner()->find_child("btn_help");
  if (auto* btn = help != nullptr ? help->get_component<engine::button>() : nullptr)
    btn->add_on_click([this] { onHelpClick(); });
  add_event();
}

bool btn_stay::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_offline_mode_refresh, this, &btn_stay::onOfflineModeRefresh);
  return true;
}

bool btn_stay::refresh(int32_t in_stage_index) {
  // A negative index changes nothing. This also covers an offline mode event that arrives before
  // the first refresh, while stage_index_ is still -1.
  if (in_stage_index < 0) return false;
  stage_index_ = in_stage_index;
  set_title();
  return set_time();
}

bool btn_stay::set_title() {
  // The first test keeps an unset index of -1 from counting as held should the manager report -1
  // as well.
  const bool is_held = stage_index_ >= 0 && game_info_mgr::instance().offline_mode_stage_index() == stage_index_;
  return ns_popup::set_text_if(txt_title_.get(), text_of(is_held ? "OCCUPYING" : "OCCUPY"));
}

bool btn_stay::set_time() {
  const int32_t clear_time = stage_info_mgr::instance().get_clear_time(stage_index_);
  // A clear time below 1 counts as not cleared and shows the NONE text. A time of 42 becomes "42"
  // followed by the seconds suffix, and the result is put into the CLEAR_TIME text.
  const std::string value =
      clear_time < 1 ? text_of("NONE") : std::to_string(clear_time) + text_of("TIME_SEC_BRIEF");
  return ns_popup::set_text_if(txt_time_.get(), filled("CLEAR_TIME", value));
}

// The first failing check wins: a stage that passes the level check but has no clear time reports
// OCCUPY_ERROR_CLEAR_TIME even if it is already held. The returned views point at string literals,
// so they stay valid after the call.
std::string_view btn_stay::check_stay(int32_t in_stage_index) {
  if (!map_mgr::instance().is_stage_clear_stay_lv(in_stage_index)) return "OCCUPY_ERROR_LV";
  if (stage_info_mgr::instance().get_clear_time(in_stage_index) < 1) return "OCCUPY_ERROR_CLEAR_TIME";
  if (game_info_mgr::instance().offline_mode_stage_index() == in_stage_index) return "OCCUPY_ERROR_ING";
  return {};
}

bool btn_stay::onClick() {
  ns_popup::links::play_click_sound();
  const std::string_view refusal = check_stay(stage_index_);
  if (!refusal.empty()) {
    ns_notice::notice_mgr::instance().show_error_notice(std::string(refusal));
    return false;
  }
  // Neither caption is touched here. The title switches to OCCUPYING when the offline mode event
  // triggers a refresh and the manager names this stage as held.
  return ns_offline_mode::offline_mode_connect_mgr::instance().offline_mode_set(stage_index_, false);
}

// Joins four texts with line breaks; the first is filled with HELP_MAX_HOUR and the last with
// HELP_REWARD_RATIO as a percentage, so the numbers shown follow the constants.
std::string btn_stay::str_help() {
  return filled("OCCUPY_HELP_1", std::to_string(HELP_MAX_HOUR)) + "\n" + text_of("OCCUPY_HELP_2") + "\n" +
         text_of("OCCUPY_HELP_3") + "\n" + filled("OCCUPY_HELP_4", str_percent(HELP_REWARD_RATIO));
}

void btn_stay::onHelpClick() {
  ns_popup::links::play_click_sound();
  ns_popup::popup_mgr::instance().show_common_popup(text_of("OCCUPY"), str_help());
}

// Returns true even if the button was already shown, and hide() does likewise, so the result does
// not tell whether anything changed.
bool btn_stay::show() {
  owner()->set_active(true);
  return true;
}

bool btn_stay::hide() {
  owner()->set_active(false);
  return true;
}

}  // namespace map::stage_select::stage::mid
