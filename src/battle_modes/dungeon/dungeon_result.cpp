/*
 * Fills the clear and fail result popups and wires their buttons. init() finds the widgets by
 * object name and attaches the click handlers; set_info() then checks the parameter list, has
 * read_scene() store the scene, and fills title, rewards, units, help and start button. That order
 * matters, because the title and the start button are built from scene_index_. show_done() follows
 * the filling, so the layout refresh works on the final content. The fill helpers skip a widget
 * that was not found, so the rest of the popup still shows.
 */
#include "battle_modes/dungeon/dungeon_result.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/battle_enums.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "goods/util_overview.h"
#include "ui/layout_refresh.h"
#include "ui/pic_enums.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_scene_dungeon {

namespace {

constexpr int32_t CURRENT_BATTLE_SCENE = -1;
constexpr bool USE_GROW_BUTTONS = true;

}  // namespace

void dungeon_result_base::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", tag_);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", tag_);
  // One name serves two lookups: the dungeon_start component here and the engine button in bind()
  // below, so the object called start_name_ has to carry both.
  start_ = ns_popup::find_widget<ns_dungeon::dungeon_start>(owner(), start_name_, tag_);
  unit_ = ns_popup::find_widget<ns_scene_ingame::result::unit::list>(owner(), "unit", tag_);
  reward_ = ns_popup::find_widget<ns_scene_ingame::result::reward::list>(owner(), "reward", tag_);
  bind(start_name_, [this] { onStartClick(); });
  bind("btn_world", [this] { onWorldMapClick(); });
  bind("btn_battle_stat", [this] { onBattleStatClick(); });
  // With closing by the dark layer off, a stray tap beside the popup cannot dismiss the result.
  set_hide_when_click_dark_layer(false);
}

// False when no button is found under the path. init() ignores the answer, so a layout without
// that button just lacks its action. The handlers given there capture this, so the popup has to
// live as long as its buttons can be clicked.
bool dungeon_result_base::bind(std::string_view in_path, std::function<void()> in_handler) {
  engine::button* btn = ns_popup::find_widget<engine::button>(owner(), in_path, tag_);
  if (btn == nullptr) return false;
  btn->add_on_click(std::move(in_handler));
  return true;
}

// The reset listener is added only after the base accepts. remove_event() names no listener and
// leaves the undoing to popup.
bool dungeon_result_base::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_game_reset, this, &dungeon_result_base::onGameReset);
  return true;
}

bool dungeon_result_base::remove_event() { return popup::remove_event(); }

// When the base refuses to hide, the menu bar stays as show_done() left it.
bool dungeon_result_base::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  game_event_mgr::instance().dispatch_menu_visible(false);
  return true;
}

bool dungeon_result_base::is_joker_used() const {
  const auto* units = unit_.get();
  return units != nullptr && units->is_joker_used();
}

// Common gate of the three buttons: a click that did_click() rules out gets neither sound nor
// action.
bool dungeon_result_base::begin_click() const {
  if (did_click()) return false;
  ns_popup::links::play_click_sound();
  return true;
}

void dungeon_result_base::onStartClick() {
  if (begin_click()) ns_dungeon::dungeon_mgr::instance().show_select_popup(scene_index_);
}

// The popup is hidden without a tween before the scene change is requested, so the menu bar event
// goes out first. Without a scene manager the popup still closes and the scene stays.
void dungeon_result_base::onWorldMapClick() {
  if (!begin_click()) return;
  hide(false);
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, false);
}

void dungeon_result_base::onBattleStatClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BATTLE_STAT, nullptr);
}

// scene_index_ is overwritten even when the answer is false. Callers must stop on false: the fail
// popup dereferences get_item() without a check of its own.
bool dungeon_result_base::read_scene(const obj_list& in_obj_list) {
  scene_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  return ns_dungeon::dungeon_info_mgr::instance().get_item(scene_index_) != nullptr &&
         ns_dungeon::dungeon_mgr::instance().get_data(scene_index_) != nullptr;
}

void dungeon_result_base::set_title(std::string_view in_key, int32_t in_lv) {
  engine::text* title = txt_title_.get();
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(scene_index_);
  if (title == nullptr || data == nullptr) return;
  title->set_text(ns_goods::filled_text(lang_mgr::instance().get_text(std::string(in_key)),
                                        ns_dungeon::dungeon_mgr::str_name_with_lv(data->name(), in_lv)));
}

void dungeon_result_base::set_reward(const reward_list& in_rewards) {
  if (auto* rewards = reward_.get()) rewards->set_info(in_rewards);
}

void dungeon_result_base::set_unit() {
  if (auto* units = unit_.get()) units->set_info(CURRENT_BATTLE_SCENE, USE_GROW_BUTTONS);
}

// Has to run after set_unit(), because the joker answer comes from the unit list. Without a list,
// or without a joker, the whole text object is switched off and its text left alone.
void dungeon_result_base::set_help() {
  engine::text* help = txt_help_.get();
  if (help == nullptr) return;
  const bool joker = is_joker_used();
  help->owner()->set_active(joker);
  if (joker) help->set_text(ns_scene_ingame::result::unit::joker_exp_help());
}

void dungeon_result_base::refresh_start() {
  if (auto* start = start_.get()) start->refresh(scene_index_);
}

void dungeon_result_base::show_done() {
  layout_refresh::dispatch_refresh();
  game_event_mgr::instance().dispatch_menu_visible(true);
}

bool dungeon_result_clear::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t lv = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const reward_list rewards = util.convert_to_type<reward_list>(in_obj_list, 2, reward_list());
  if (!read_scene(in_obj_list)) return false;
  set_title("RESULT_CLEAR_TITLE", lv);
  set_reward(rewards);
  set_unit();
  set_help();
  refresh_start();
  show_done();
  // Comes last, so the overview opens after this popup is filled. Its answer is ignored:
  // set_info() succeeds with or without a story note.
  check_show_story_note(rewards);
  return true;
}

// Null entries are skipped. The first note ends the loop even when show_overview() answers false,
// so a second note is not tried in its place.
bool dungeon_result_clear::check_show_story_note(const reward_list& in_rewards) const {
  for (const auto& each : in_rewards)
    if (each && each->type() == ns_reward::reward_enum::STORY_NOTE)
      return ns_reward::util_overview().show_overview(each->get_reward_data().get(), true);
  return false;
}

bool dungeon_result_fail::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const reward_list rewards = util_mgr::instance().convert_to_type<reward_list>(in_obj_list, 1, reward_list());
  if (!read_scene(in_obj_list)) return false;
  // The parameters carry no level here, unlike in the clear popup, so it is read from the
  // dungeon's progress record.
  set_title("RESULT_FAIL_TITLE", ns_dungeon::dungeon_info_mgr::instance().get_item(scene_index())->last_play_lv());
  set_reward(rewards);
  set_unit();
  set_help();
  refresh_start();
  show_done();
  return true;
}

}  // namespace ns_scene_dungeon
