/*
 * Runs the stage select popup from its opening parameters to the start of the battle. init builds
 * the tabs and the start rule, set_info stores the stage and fills the chosen tab, and
 * show_complete arms a short timer for auto play. The start button, the Enter key and that timer
 * meet in onStartClick, while the game enter event goes straight to start_game. A start can
 * destroy the popup, so the code takes a life token beforehand and checks it before touching
 * members again.
 */
#include "world_map/stage_select.h"

#include <any>
#include <utility>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "parties/party_enum.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select_buttons.h"

namespace map::stage_select {
namespace {

using T = ns_tutorial::tutorial_enum;
constexpr int32_t SCENE_GAME = ns_scene::scene_enum::GAME;
constexpr int PARAM_COUNT = 4;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_tutorial::tutorial_mgr& tuto() { return ns_tutorial::tutorial_mgr::instance(); }

// Relies on the order of the enum: a value placed between these two counts as auto mode.
bool is_auto_mode_on() {
  const game_enum::auto_type auto_type = battle_mgr::instance().auto_type();
  return auto_type >= game_enum::NEXT_LV_LAST_LV_REPEAT && auto_type <= game_enum::NEXT_STAGE_BRANCH_MOVE;
}

}  // namespace

void stage_select::init() {
  // Comes before the early return below, so a start rule exists even when the tabs are missing.
  set_start_env(start_env::client());
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // Past this line contents is non-null too, since tabs was found under it.
  if (!tabs) return;
  part_base_->add_tab(STAGE, tabs, "item_stage", [this] { onClickTab(STAGE); }, text_of("STAGE"));
  part_base_->add_tab(PARTY, tabs, "item_party", [this] { onClickTab(PARTY); }, text_of("PARTY_SET2"));
  part_base_->add_part(STAGE, contents, "stage");
  // The formation editor sits under "party" as its own "party_set".
  part_base_->add_part(PARTY, contents, "party/party_set");
  // A click on a start button starts the battle, as the Enter key does.
  for (stage::mid::btn_start* start : owner()->get_components_in_children<stage::mid::btn_start>(true))
    if (auto* btn = start->get_component<engine::button>()) btn->add_on_click([this] { onStartClick(); });
}

void stage_select::set_start_env(start_env in_env) {
  // Overwrites the callback in whatever environment is passed, so the empty party question is
  // asked by this popup in tests as well. Since init installs the client's environment, a
  // replacement lasts only when set after init.
  in_env.show_party_empty_popup = [this] { show_party_empty_popup(); };
  start_rule_ = std::make_unique<start_rule>(std::move(in_env));
}

bool stage_select::add_event() {
  if (!popup::add_event()) return false;
  listen(tuto().event_state_change, this, &stage_select::onTutoStateChange);
  listen(map_mgr::instance().event_stage_select_tab_select, this, &stage_select::onTabSelect);
  listen(game_event_mgr::instance().event_game_enter, this, &stage_select::onGameEnter);
  return true;
}

bool stage_select::remove_event() { return popup::remove_event(); }

// Nothing is stored until the checks have passed, so a refused call keeps the previous stage. As
// an example, [12, PARTY, 7, false] opens stage 12 on the formation tab and sends hero 7 out to be
// equipped; on the STAGE tab the hero is not read.
bool stage_select::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || game_info_mgr::instance().is_guild_mode() ||
      static_cast<int>(in_obj_list->size()) < PARAM_COUNT)
    return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t stage_index = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  if (stage_index < 0) return false;
  // Must be set before set_part, which hands stage_index_ to the part it refreshes.
  stage_index_ = stage_index;
  const auto tab = static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 1, STAGE));
  set_part(tab);
  if (tab == PARTY) {
    const int32_t hero = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
    ns_party::party_mgr::instance().dispatch_party_equip_select(hero, ns_party::party_enum::equip_type::FROM_INVEN);
  } else {
    util_tuto_.check_tuto(stage_index_);
  }
  is_auto_play_ = util.convert_to_type<bool>(in_obj_list, 3, false);
  tuto().next_step_if_playing({T::STAGE_FIRST, T::CARD_FREE});
  return true;
}

void stage_select::show_complete() {
  popup::show_complete();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The timer can fire after the popup is gone. The lambda therefore holds its own copy of the
  // life token and reads it before it uses this.
  timers->start_using_sec(
      ns_timer::timer_enum::AUTO_CHECK_DELAY, AUTO_START_DELAY_SEC, true,
      [alive = listener_life().state(), this](const ns_timer::timer_obj_list&) {
        if (*alive) onAutoCheck();
      },
      nullptr, true);
}

void stage_select::onAutoCheck() {
  // The conditions are read when the timer fires, not when it is armed, so an auto mode switched
  // off or a tutorial begun during the delay stops the automatic start.
  if (is_auto_play_ && is_auto_mode_on() && !tuto().is_playing({T::NONE})) onStartClick();
}

void stage_select::update() {
  if (is_busy() || !engine::input::key_down(engine::key_code::enter)) return;
  // Under a tutorial's mask the key passes the talk line; pressing the
  // covered start as well would advance the tutorial twice.
  if (tuto().is_playing({T::NONE})) return;
  // This popup is excepted because it is open itself; with another one shown as well, Enter starts
  // nothing.
  if (ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::STAGE_SELECT)) return;
  onStartClick();
}

void stage_select::onStartClick() {
  if (is_busy()) return;
  ns_popup::links::play_click_sound();
  // Taken before start_game, because afterwards this may be destroyed and listener_life() could no
  // longer be called.
  const auto alive = listener_life().state();
  const bool started = start_game(false);
  if (!*alive) return;
  if (started) {
    hide(true);
    return;
  }
  // A start that did not happen ends auto play, so the next press reaches the start rule as a
  // manual one.
  is_auto_play_ = false;
}

// Shared by onStartClick and the game enter event. The start rule decides, and its outcome becomes
// the return value: REFUSED is false, the other two are true.
bool stage_select::start_game(bool in_is_force) {
  if (is_busy() || !start_rule_) return false;
  const auto alive = listener_life().state();
  const start_rule::outcome outcome = start_rule_->start(stage_index_, in_is_force, is_auto_play_);
  // The battle scene may replace the map at once, and this popup with it.
  if (!*alive) return outcome != start_rule::outcome::REFUSED;
  switch (outcome) {
    case start_rule::outcome::RESTARTED:
      hide(true);
      return true;
    case start_rule::outcome::SCENE_CHANGED:
      // Makes is_busy() true for good, which blocks further clicks, Enter presses and enter events
      // while the scene changes. The popup is not hidden here; onStartClick does that when it sees
      // true.
      did_start_ = true;
      return true;
    case start_rule::outcome::REFUSED:
      break;
  }
  return false;
}

// The result is dropped: unlike a click, a refusal here leaves auto play set.
void stage_select::onGameEnter(bool in_is_force) { start_game(in_is_force); }

void stage_select::onTabSelect(int32_t in_type) { set_part(static_cast<type>(in_type)); }

void stage_select::onClickTab(type in_type) {
  ns_popup::links::play_click_sound();
  if (in_type == PARTY) tuto().next_step_if_playing({T::STAGE_FIRST, T::CHEMISTRY});
  set_part(in_type);
}

// Refreshes the part only after the tab change was accepted. The parts expect different lists:
// with stage 12 and party set 2, PARTY receives [GAME, 2, 12] and STAGE receives [GAME, 12].
bool stage_select::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  if (in_type == PARTY) {
    const int32_t set = ns_party::party_info_mgr_my::instance().get_current_set_index(SCENE_GAME);
    return part_base_->refresh_part_using_params(in_type, SCENE_GAME, set, stage_index_);
  }
  return part_base_->refresh_part_using_params(in_type, SCENE_GAME, stage_index_);
}

stage_select::type stage_select::current_type() const { return part_base_ ? part_base_->current_type() : STAGE; }

void stage_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &stage_select::onPartyEmptyOk);
  ns_popup::popup_mgr::instance().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok,
                                                    nullptr, {}, nullptr, true, false);
}

void stage_select::onPartyEmptyOk(const obj_list&) { set_part(PARTY); }

void stage_select::onTutoStateChange(T::state::value in_state, const std::any&) {
  if (!is_active_and_enabled() || in_state != T::state::FIND_PARTY_TAB) return;
  tab_abstract* tab = part_base_ ? part_base_->get_tab(PARTY) : nullptr;
  // When the tab is missing or cannot be highlighted the tutorial is ended, as it would otherwise
  // wait for a step the player is not shown.
  if (!tab || !tuto().next_step_using_obj(tab, PARTY_TAB_HIGHLIGHT_OFFSET)) tuto().end(false);
}

void stage_select::dispose() {
  // Listeners go first, so no event reaches a handler while the parts are being torn down.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace map::stage_select
