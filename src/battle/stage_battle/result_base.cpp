/*
 * Common ground for the stage battle's result popups: it finds the widgets, reads the popup's
 * parameters, fills the unit and reward lists and handles the ways out. init_widgets has to come
 * before show_lists, which skips the widgets that were not found. Once the popup is fully shown, a
 * one-shot timer calls onAutoDelayComplete, and can_auto_choose tells whether auto-repeat may act
 * at that moment. Clicks pass through begin_click, and leaving goes through the battle's
 * controller when there is one.
 */
#include "battle/stage_battle/result_base.h"

#include <string>

#include "battle/frame/controller_abstract.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/stage_result_links.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/battle_enums.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/material_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/tween_alpha_ui_image.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {
namespace {

using T = ns_tutorial::tutorial_enum;
// These constants only give names to the plain arguments passed to show_stage_select and to the
// unit list.
constexpr int32_t STAGE_SELECT_TYPE_STAGE = 0;
constexpr int32_t NO_HERO = -1;
constexpr int32_t CURRENT_BATTLE_SCENE = -1;
constexpr bool USE_GROW_BUTTONS = true;

}  // namespace

bool result_base::is_joker_used() const {
  const auto* units = unit_.get();
  return units && units->is_joker_used();
}

// A missing widget leaves its reference empty, and the later uses test for that, so a popup layout
// may lack some of them.
void result_base::init_widgets() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", tag_);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", tag_);
  unit_ = ns_popup::find_widget<ns_scene_ingame::result::unit::list>(owner(), "unit", tag_);
  reward_ = ns_popup::find_widget<ns_scene_ingame::result::reward::list>(owner(), "reward", tag_);
  // The button's object is kept, not the button, since helpers such as set_pulse and set_active
  // work on objects.
  if (engine::button* world = ns_popup::find_widget<engine::button>(owner(), "btn_world", tag_))
    btn_world_ = world->owner();
  bind("btn_world", [this] { onWorldMapClick(); });
  bind("btn_battle_stat", [this] { onBattleStatClick(); });
  set_hide_when_click_dark_layer(false);
}

// False means that the layout has no such button and the handler was dropped.
bool result_base::bind(std::string_view in_path, std::function<void()> in_handler) {
  engine::button* btn = ns_popup::find_widget<engine::button>(owner(), in_path, tag_);
  if (!btn) return false;
  btn->add_on_click(std::move(in_handler));
  return true;
}

bool result_base::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_game_reset, this, &result_base::onGameReset);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &result_base::onTutoStateChange);
  return true;
}

// Expects the stage index first and the rewards second. Both the stage and its record must exist.
// On false the out parameters may already be partly filled, but stage_index_ changes only on
// success.
bool result_base::read_params(const obj_list& in_obj_list, map::stage_data_ptr& out_stage,
                              map::stage_info_ptr& out_record, reward_list& out_rewards) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t stage_index = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  out_rewards = util.convert_to_type<reward_list>(in_obj_list, 1, reward_list());
  out_stage = map::stage_data_mgr::instance().get_item(stage_index);
  out_record = out_stage ? map::stage_info_mgr::instance().get_item(stage_index, false) : nullptr;
  if (!out_stage || !out_record) return false;
  stage_index_ = stage_index;
  return true;
}

void result_base::show_lists(const reward_list& in_rewards) {
  if (auto* rewards = reward_.get()) rewards->set_info(in_rewards);
  if (auto* units = unit_.get()) units->set_info(CURRENT_BATTLE_SCENE, USE_GROW_BUTTONS);
  if (engine::text* help = txt_help_.get()) {
    // Asked after set_info, because the answer comes from the unit list that was just filled.
    const bool joker = is_joker_used();
    help->owner()->set_active(joker);
    if (joker) help->set_text(ns_scene_ingame::result::unit::joker_exp_help());
  }
}

// The menu shown here is hidden again by hide, so the two belong together.
void result_base::show_done() {
  layout_refresh::dispatch_refresh();
  game_event_mgr::instance().dispatch_menu_visible(true);
}

void result_base::show_complete() {
  popup::show_complete();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  timers->start_using_sec(
      ns_timer::timer_enum::AUTO_CHECK_DELAY, AUTO_CHECK_DELAY_SEC, true,
      [alive = listener_life().state(), this](const ns_timer::timer_obj_list&) {
        if (*alive) onAutoDelayComplete();
      },
      nullptr, true);
}

bool result_base::hide(bool in_use_tween) {
  const bool hidden = popup::hide(in_use_tween);
  // Sent whatever popup::hide returned, so the menu also goes when the popup reports that it was
  // not hidden.
  game_event_mgr::instance().dispatch_menu_visible(false);
  return hidden;
}

// Needs auto-repeat switched on, this popup's own flag set and no tutorial running, so that an
// automatic choice does not cut into a tutorial.
bool result_base::can_auto_choose() const {
  return battle_mgr::instance().is_auto_enabled() && is_enable_auto_play_ &&
         !ns_tutorial::tutorial_mgr::instance().is_playing({T::NONE});
}

// On false the caller must drop the click; the sound is played only for an accepted one.
bool result_base::begin_click() const {
  if (did_click()) return false;
  ns_popup::links::play_click_sound();
  return true;
}

void result_base::onBattleStatClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BATTLE_STAT, nullptr);
}

bool result_base::open_stage_select(int32_t in_stage_index) {
  const bool auto_play = is_auto_play_;
  // Cleared before the call, so the flag counts for one opening only: a second call passes false
  // unless it has been set again.
  is_auto_play_ = false;
  return map::map_mgr::instance().show_stage_select(in_stage_index, STAGE_SELECT_TYPE_STAGE, NO_HERO, auto_play);
}

// The popup is hidden first and without a tween, before it is known whether the scene change
// succeeds, so it is closed even when this returns false.
bool result_base::leave_to_world_map() {
  hide(false);
  // The battle's own leave also sends the clears held for a batch.
  engine::game_object* root = engine::find(scene_game::ROOT_NAME);
  const auto* battle = root ? root->get_component<scene_game>() : nullptr;
  if (battle && battle->controller()) return battle->controller()->go_world_map() == 1;
  // Reached only without a battle scene or controller; then the map is opened directly, and there
  // is no controller to send clears or fetch anything.
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true) == 1;
}

void result_base::set_pulse(engine::game_object* in_obj, bool in_is_pulse) {
  auto* tween = in_obj ? in_obj->get_component<tween_alpha_ui_image>() : nullptr;
  if (!tween) return;
  if (in_is_pulse) {
    tween->start(nullptr);
    return;
  }
  tween->stop();
  // The tween can be stopped in the middle of a fade, so full opacity is restored by hand.
  tween->set_alpha(1.0f);
}

// Does nothing for a null object, an object without an image, or when there is no material
// manager.
void result_base::set_gray(engine::game_object* in_obj, bool in_is_gray) {
  const lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  engine::image* img = in_obj ? in_obj->get_component<engine::image>() : nullptr;
  if (materials && img) in_is_gray ? materials->set_gray(img) : materials->set_default(img);
}

void result_base::set_active(engine::game_object* in_obj, bool in_is_active) {
  if (in_obj) in_obj->set_active(in_is_active);
}

}  // namespace ns_scene_game
