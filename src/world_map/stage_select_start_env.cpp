/*
 * Connects the stage select's start rule to the live managers. `start_env::client()` fills an
 * environment with callables that look up their singletons when called, so it can be built before
 * any check is asked. The not-cleared refusal does more than report: it picks a stage that can
 * start and offers to move the map there. The chosen index waits in a static object between the
 * popup's opening and its OK.
 */
#include <string>

#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/reward_box_mgr.h"
#include "heroes/soldier_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select_start_rule.h"

namespace map::stage_select {
namespace {

constexpr int32_t SCENE_GAME = ns_scene::scene_enum::GAME;
constexpr float MOVE_TO_STAGE_SEC = 1.5f;
constexpr int32_t STAGE_SELECT_TYPE_STAGE = 0;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Where the not-cleared confirm's OK goes: the stage the party stands on
// when it can start, else the first normal stage of the table that can (the
// start stage always can), so OK never leads back to a refusal; -1 when
// no stage can start.
int32_t startable_stage() {
  const map_mgr& maps = map_mgr::instance();
  // Both conditions are needed: a stage that may be played but is not a normal one is passed over,
  // even when the party stands on it.
  const auto can_start = [&maps](int32_t in_index) {
    return maps.is_normal_stage(in_index) && maps.check_play_enable(in_index) == map_enum::start_result::OK;
  };
  const int32_t own = maps.recent_play_stage_index();
  if (own >= 0 && can_start(own)) return own;
  // The table's order decides: if 1 and 2 can start and 0 cannot, the answer is 1.
  for (int32_t index : stage_data_mgr::instance().index_list())
    if (can_start(index)) return index;
  return -1;
}

// The not-cleared confirm's OK: the stage select on the stage it names, and the map moves there.
struct not_clear_prev_popup {
  int32_t target = -1;
  void onOk(const logic::enums::obj_list&) {
    if (target < 0) return;
    map_mgr& maps = map_mgr::instance();
    maps.show_stage_select(target, STAGE_SELECT_TYPE_STAGE, -1, false);
    maps.dispatch_move_to_stage(target, MOVE_TO_STAGE_SEC);
  }
  // One shared object, so the address given to the callback stays valid after
  // open_not_clear_prev_popup returns; a second opening overwrites the first one's target.
  static not_clear_prev_popup& instance() {
    static not_clear_prev_popup popup;
    return popup;
  }
};

void open_not_clear_prev_popup() {
  not_clear_prev_popup& popup = not_clear_prev_popup::instance();
  // Chosen at opening and not at the tap, so OK goes to the stage the message was worded for.
  popup.target = startable_stage();
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  const std::string& refused = text_of("START_FAIL_NOT_CLEAR_PREV");
  // With nowhere to move, a plain popup is shown and onOk is not subscribed.
  if (popup.target < 0) {
    popups.show_common_popup(text_of("STAGE"), refused + "\n\n" + text_of("NO_STAGE_CAN_START"));
    return;
  }
  // Picks the wording. If the recent stage 7 can start, the target is 7 and the current stage text
  // is used; if 7 is refused and the table gives 0, the other text is.
  const bool own = popup.target == map_mgr::instance().recent_play_stage_index();
  const std::string message = refused + "\n\n" + text_of(own ? "MOVE_CURRENT_STAGE_CONFIRM" : "MOVE_STARTABLE_STAGE_CONFIRM");
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(&popup, &not_clear_prev_popup::onOk);
  popups.show_common_confirm_popup(text_of("STAGE"), message, on_ok, nullptr, {}, nullptr, text_of("CONFIRM"), true);
}

void notify_fail(map_enum::start_result in_result) {
  using R = map_enum::start_result;
  const char* key = in_result == R::FAIL                  ? "ERROR_NONE"
                    : in_result == R::FAIL_NOT_CLEAR_PREV ? "START_FAIL_NOT_CLEAR_PREV"
                    : in_result == R::FAIL_BETA           ? "COMING_SOON"
                                                          : nullptr;
  // Results outside the three above, OK among them, leave the key null and show nothing.
  if (key) ns_notice::notice_mgr::instance().show_error_notice(key);
}

bool is_game_party_empty() {
  const ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  const ns_party::party_info* party = parties.get_party_info(SCENE_GAME, parties.get_current_set_index(SCENE_GAME));
  // A missing party answers false, so only a party that exists is reported as empty.
  return party && party->is_party_empty();
}

bool in_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the answer is false, which sends start_rule::go to the scene change,
  // and that refuses too.
  return scenes && scenes->is_current_scene_battle();
}

bool go_to_stage_battle() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Only an answer of exactly 1 counts as accepted; go() turns the rest into REFUSED.
  return scenes && scenes->change_scene(SCENE_GAME, true, false, true) == 1;
}

}  // namespace

start_env start_env::client() {
  start_env env;
  env.tuto_next_battle_start = [] {
    using T = ns_tutorial::tutorial_enum;
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({T::BATTLE_START, T::CARD_FREE});
  };
  env.has_stage = [](int32_t in_index) { return stage_data_mgr::instance().get_item(in_index) != nullptr; };
  env.check_play_enable = [](int32_t in_index) { return map_mgr::instance().check_play_enable(in_index); };
  // The order decides which popup the player sees when several stores are full: equipment, cards,
  // soldiers, then reward boxes.
  env.inventory_full = {
      [] { return ns_equipment::equipment_mgr::instance().check_inventory_max(0, true) == 1; },
      [] { return ns_card::card_mgr::instance().check_inventory_max(0, true); },
      [] { return ns_unit::soldier::soldier_mgr::instance().check_inventory_max(0, true); },
      [] { return ns_reward_box::reward_box_mgr::instance().check_inventory_max(0, true); },
  };
  env.party_warning = [](int32_t in_index) {
    return ns_party::party_mgr::instance().check_show_party_warning(SCENE_GAME, in_index);
  };
  env.is_party_empty = is_game_party_empty;
  env.set_last_played = [](int32_t in_index) { map_mgr::instance().set_last_played_stage_index_game(in_index); };
  env.is_battle_scene = in_battle_scene;
  env.game_reset = [] { return game_event_mgr::instance().dispatch_game_reset(); };
  env.change_scene_game = go_to_stage_battle;
  env.show_fail_notice = notify_fail;
  env.show_not_clear_prev_popup = open_not_clear_prev_popup;
  return env;
}

}  // namespace map::stage_select
