/*
 * Runs the popup of one guild battle stage, with a stage tab and a party tab, and decides whether
 * a battle may start there. set_info stores the stage, fills the current part and sends the stage
 * requests, whose waiting display stays up until onStageEachPacketReceive ends it. Start clicks
 * and the Enter key both pass through check_start_game and start_game, where a failed check ends
 * the attempt before the battle request is sent. did_click_ is shared by start, give up and
 * reward: while it is set, further clicks are ignored. hide takes back the viewed stage that
 * set_info announced.
 */
#include "guild/screens/guild_select.h"

#include <any>
#include <string>

#include "combat/global_buff_mgr.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/loading_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/time_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "ui/pic_enums.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/injury_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_guild::select {
namespace {

using start_result = map::map_enum::start_result;
constexpr int PARAM_COUNT = 2;
// Index within the GOODS reward type, used to write the cure price.
constexpr int32_t STAR_STONE = 1;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }

struct tab_row {
  guild_select::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
constexpr tab_row TABS[] = {
    {guild_select::STAGE, "item_stage", "PVP_STAGE", "stage"},
    {guild_select::PARTY, "item_party", "PARTY_SET2", "party/party_set"},  // the region editor under its part
};

int32_t cooltime_remain_sec() { return guild_battle_cooltime_info_mgr::instance().cooltime_remain_sec(); }

// The toast of a cooldown key with the remaining time.
void show_cooltime_notice(std::string_view in_key, int32_t in_remain_sec) {
  notices().show_error_notice_using_str(
      ns_goods::filled_text(text_of(in_key), ns_time::time_mgr::instance().time_to_str_num2(in_remain_sec)));
}

}  // namespace

void guild_select::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (tabs)
    for (const tab_row& row : TABS)
      part_base_->add_tab(
          row.type, tabs, row.tab,
          [this, t = row.type] {
            ns_popup::links::play_click_sound();
            set_part(t);
          },
          text_of(row.caption));
  if (contents)
    for (const tab_row& row : TABS) part_base_->add_part(row.type, contents, row.panel);
  // Every start button of the popup (the region panel's, the party screen's) starts the battle.
  for (engine::button* btn : owner()->get_components_in_children<engine::button>(true)) {
    // Buttons are matched by object name, so a name found in several panels gets the same handler
    // in each, and renaming one in a layout cuts it off without an error.
    const std::string& name = btn->owner()->name();
    if (name == "btn_start") btn->add_on_click([this] { onStartClick(); });
    if (name == "btn_give_up") btn->add_on_click([this] { onGiveupClick(); });
    if (name == "btn_reward_take") btn->add_on_click([this] { onRewardTakeClick(); });
    if (name == "btn_help_guild") btn->add_on_click([this] { onHelpClick(); });
  }
}

bool guild_select::add_event() {
  if (!popup::add_event()) return false;
  listen(map::map_mgr::instance().event_map_refresh, this, &guild_select::onMapRefresh);
  listen(game_event_mgr::instance().event_click_reset, this, &guild_select::onClickReset);
  listen(guild_mgr::instance().event_guild_select_tab_select, this, &guild_select::onTabSelect);
  listen(game_event_mgr::instance().event_game_enter, this, &guild_select::onGameEnter);
  listen(guild_mgr::instance().event_stage_each_packet_receive, this, &guild_select::onStageEachPacketReceive);
  return true;
}

bool guild_select::remove_event() { return popup::remove_event(); }

bool guild_select::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || !game_info_mgr::instance().is_guild_mode() ||
      static_cast<int>(in_obj_list->size()) < PARAM_COUNT)
    return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t stage = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  // Checked on a local so that a refused stage leaves stage_index_ untouched; 0 is a valid stage.
  if (stage < 0) return false;
  stage_index_ = stage;
  // set_part refreshes at once with stage_index_, so the stage must be stored first. STAGE is the
  // fallback passed for the tab.
  set_part(static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 1, STAGE)));
  guild_mgr::instance().set_viewing_stage_index(stage_index_);
  send_stage_each_packet();
  guild_connect_mgr::instance().standard_get();
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::MY_TEAM, false,
                                                          stage_index_);
  return true;
}

bool guild_select::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return refresh_current_part();
}

bool guild_select::refresh_current_part() {
  if (!part_base_) return false;
  // The party part takes three parameters, with the current set in the middle; the stage part
  // takes two. The stage index is thus at position 2 for the one and at position 1 for the other.
  if (current_type() == PARTY) {
    const int32_t set = ns_party::party_info_mgr_my::instance().get_current_set_index(SCENE_INDEX);
    return part_base_->refresh_current_part_using_params(SCENE_INDEX, set, stage_index_);
  }
  return part_base_->refresh_current_part_using_params(SCENE_INDEX, stage_index_);
}

// --- waiting display ------------------------------------------------------------------------

void guild_select::send_stage_each_packet() {
  // The flag and the time are reset before the requests go out, so an answer is measured against
  // this sending and not taken for one already handled.
  is_stage_each_packet_receive_ = false;
  stage_each_packet_send_time_ = engine::realtime_since_startup();
  loading_mgr::instance().show_indicator();
  notices().show_notice_load_info_ing();
  const int32_t grade = guild_info_mgr::instance().my_grade();
  guild_connect_mgr& connect = guild_connect_mgr::instance();
  connect.stage_each_get(grade, stage_index_);
  connect.mining_get(grade, stage_index_);
}

void guild_select::onStageEachPacketReceive() {
  if (is_stage_each_packet_receive_) return;
  // Keeps the display up for at least WAIT_MIN_SEC so that it does not just flash. Sent at 10.0
  // and answered at 10.2, the rest is WAIT_MIN_SEC minus 0.2; an answer later than the minimum
  // gives 0 or less and ends the wait at once.
  const double delay = stage_each_packet_send_time_ + WAIT_MIN_SEC - engine::realtime_since_startup();
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (delay <= 0.0 || !timers) {
    onStageEachPacketReceiveComplete();
    return;
  }
  // The popup may be gone before the timer fires, so the callback tests the listener state, held
  // by its own copy, before it touches this.
  timers->start_using_sec(
      ns_timer::timer_enum::POPUP_SHOW_DELAY, static_cast<float>(delay), true,
      [alive = listener_life().state(), this](const ns_timer::timer_obj_list&) {
        if (*alive) onStageEachPacketReceiveComplete();
      },
      nullptr, true);
}

void guild_select::onStageEachPacketReceiveComplete() {
  // Both a second answer during the delay and dispose can lead here again; the flag lets the
  // indicator and the notice be taken down once per sending.
  if (is_stage_each_packet_receive_) return;
  stage_each_packet_send_time_ = 0.0;
  is_stage_each_packet_receive_ = true;
  loading_mgr::instance().hide_indicator();
  notices().hide_notice();
}

void guild_select::onMapRefresh(int32_t in_stage_index) {
  if (in_stage_index != stage_index_) return;
  refresh_current_part();
  guild_mgr::instance().refresh_global_buff_connect(ns_team::team_enum::MY_TEAM, stage_index_, true);
}

// --- start ----------------------------------------------------------------------------------

void guild_select::update() {
  if (did_click_ || !engine::input::key_down(engine::key_code::enter)) return;
  // Enter must not start a battle from behind another popup, such as the injury question this
  // popup opens itself.
  if (popups().is_show_anything_except(ns_popup::popup_enum::index::GUILD_SELECT)) return;
  onStartClick();
}

void guild_select::onStartClick() {
  if (did_click_) return;
  ns_popup::links::play_click_sound();
  check_start_game(true, false);
}

bool guild_select::check_start_game(bool in_is_check_injury, bool in_is_force) {
  // did_click_ is set only after start_game succeeded, so a refused start can be tried again.
  if (did_click_ || !start_game(in_is_check_injury, in_is_force)) return false;
  did_click_ = true;
  hide(true);
  return true;
}

// The first failing test names the notice, so the order matters: a region the player's team
// already holds reports FAIL_SAME_GUILD even when the region limit is reached too.
map::map_enum::start_result guild_select::check_region() const {
  if (!map::stage_data_mgr::instance().get_item(stage_index_)) return start_result::FAIL;
  guild_stage_info_mgr& regions = guild_stage_info_mgr::instance();
  const guild_stage_info_ptr item = regions.get_item(stage_index_, false);
  if (!item) return start_result::FAIL;
  if (item->guild_type() == guild_info_mgr::instance().my_team()) return start_result::FAIL_SAME_GUILD;
  // With MAX_REGION_COUNT regions held the answer is already no, because this battle is for one
  // more.
  if (regions.my_region_count() >= guild_enum::MAX_REGION_COUNT) return start_result::FAIL_REGION_MAX;
  // Level 1 or lower counts as not cleared; level 2 is the first that passes.
  if (map::stage_info_mgr::instance().get_lv(stage_index_, false, false) <= 1) return start_result::FAIL_NOT_CLEAR;
  if (has_my_region_near(stage_index_)) return start_result::FAIL_MY_REGION_NEAR;
  return start_result::OK;
}

bool guild_select::has_my_region_near(int32_t in_stage_index) const {
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  if (!stage) return false;
  const guild_stage_info_mgr& regions = guild_stage_info_mgr::instance();
  // Links are stored by direction, so both lists are searched; negative entries are skipped as no
  // stage.
  for (const auto* links : {&stage->stage_index_next_list(), &stage->stage_index_prev_list()})
    for (const int32_t near : *links)
      if (near >= 0 && regions.is_guild_my_region(near)) return true;
  return false;
}

bool guild_select::show_fail_notice(map::map_enum::start_result in_result) {
  switch (in_result) {
    case start_result::FAIL: return notices().show_error_notice("ERROR_NONE");
    case start_result::FAIL_SAME_GUILD: return notices().show_error_notice("ERROR_SAME_GUILD");
    case start_result::FAIL_REGION_MAX:
      return notices().show_error_notice_using_str(
          ns_goods::filled_text(text_of("ERROR_MAX_REGION"), std::to_string(guild_enum::MAX_REGION_COUNT)));
    case start_result::FAIL_NOT_CLEAR: return notices().show_error_notice("ERROR_NOT_CLEAR_SINGLE");
    case start_result::FAIL_MY_REGION_NEAR: return notices().show_error_notice("GUILD_BATTLE_ERROR_NEAR");
    default: return false;
  }
}

// The checks run ahead of the request so that nothing is sent for a battle that cannot start.
// in_is_force skips the party warning alone, and a false in_is_check_injury skips the injury
// question; region, cooldown and empty party are tested whatever the flags say.
bool guild_select::start_game(bool in_is_check_injury, bool in_is_force) {
  if (did_click_) return false;
  if (const start_result result = check_region(); result != start_result::OK) {
    show_fail_notice(result);
    return false;
  }
  // Counts whole seconds: 1 still blocks, 0 or less lets the start go on.
  if (const int32_t remain = cooltime_remain_sec(); remain >= 1) {
    show_cooltime_notice("GUILD_ATTACK_COOLTIME_NOTICE", remain);
    return false;
  }
  if (!in_is_force && ns_party::party_mgr::instance().check_show_party_warning(SCENE_INDEX, -1)) return false;
  if (ns_party::party_info_mgr_my::instance().is_party_empty(SCENE_INDEX, -1)) {
    show_party_empty_popup();
    return false;
  }
  if (in_is_check_injury && check_injury()) return false;
  // Comes last because it sends; the loading display is shown only once this call reported
  // success.
  if (!guild_connect_mgr::instance().enable_get(guild_enum::ENABLE_SEND_TYPE::BATTLE_START, stage_index_))
    return false;
  loading_mgr::instance().show_loading(true);
  return true;
}

void guild_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &guild_select::onPartyPopupShow);
  popups().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok, nullptr, {}, nullptr,
                             true, false);
}

// --- injuries -------------------------------------------------------------------------------

bool guild_select::check_injury() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && !scenes->is_use_injury_scene(SCENE_INDEX)) return false;
  const ns_party::party_info_mgr_my& parties = ns_party::party_info_mgr_my::instance();
  const ns_party::party_info* party = parties.get_party_info(SCENE_INDEX, parties.get_current_set_index(SCENE_INDEX));
  if (!party) return false;
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  // 0 not owned, 1 owned and well, 2 owned and injured.
  auto state_of = [&heroes](int32_t in_hero) {
    const auto hero = in_hero < 0 ? nullptr : heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero));
    return !hero ? 0 : hero->is_injury() ? 2 : 1;
  };
  int32_t count = 0, injured_count = 0;
  // Empty slots and heroes not owned enter neither count. Slots holding 4, -1 and 7, with both
  // heroes owned and injured, give 2 of 2 and the popup for all; with only hero 4 injured, 1 of 2
  // gives the popup for a part.
  for (const int32_t slot : party->party_index_list()) {
    const int state = state_of(party->get_party_hero_index(slot));
    count += state > 0 ? 1 : 0;
    injured_count += state == 2 ? 1 : 0;
  }
  if (injured_count > 0) {
    if (injured_count == count) show_injury_all_popup();
    else show_injury_part_popup();
    return true;
  }
  // Reached only when no party hero is injured. An injured joker does not make the whole party
  // injured, so it leads to the popup for a part, and one is enough.
  for (const int32_t slot : party->joker_index_list())
    if (state_of(party->get_joker_hero_index(slot)) == 2) {
      show_injury_part_popup();
      return true;
    }
  return false;
}

bool guild_select::show_injury_all_popup() {
  const int32_t cost = ns_injury::injury_mgr::instance().calc_cure_cost_all(SCENE_INDEX);
  if (cost < 1) return false;
  const std::string price =
      ns_reward::util_str().str_reward(ns_reward::reward_enum::GOODS, STAR_STONE, cost, false, true);
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &guild_select::onEnterAfterCureObj);
  return popups().show_common_confirm_popup(text_of("ENTER"), ns_goods::filled_text(text_of("INJURY_ALL"), price),
                                            on_ok, nullptr, {}, nullptr, text_of("ENTER_AFTER_CURE"), true);
}

bool guild_select::show_injury_part_popup() {
  const int32_t cost = ns_injury::injury_mgr::instance().calc_cure_cost_all(SCENE_INDEX);
  if (cost < 1) return false;
  logic::enums::callback cure, enter;
  cure.subscribe(this, &guild_select::onEnterAfterCure);
  enter.subscribe(this, &guild_select::onEnter);
  // Passed by position: the cost, then the callback that cures and starts, then onEnter.
  const std::vector<std::any> params{cost, cure, enter};
  return popups().show_using_params(ns_popup::popup_enum::index::ENTER_AFTER_CURE_POPUP, params);
}

void guild_select::onEnterAfterCure() {
  // Starts only if the cure reported success. The injury check is off because the cure just dealt
  // with it, and force skips the party warning already passed on the way here; region and cooldown
  // are tested again, since both can change while the popup is open.
  if (ns_injury::injury_mgr::instance().cure_all(SCENE_INDEX, false)) check_start_game(false, true);
}

// --- give up, reward, help, hide ------------------------------------------------------------

void guild_select::onGiveupClick() {
  if (did_click_) return;
  ns_popup::links::play_click_sound();
  // Giving up reads the same cooldown as the attack but has its own notice key.
  if (const int32_t remain = cooltime_remain_sec(); remain >= 1) {
    show_cooltime_notice("GUILD_RETREAT_COOLTIME_NOTICE", remain);
    return;
  }
  if (guild_mgr::instance().show_give_up_confirm(stage_index_)) did_click_ = true;
}

void guild_select::onRewardTakeClick() {
  if (did_click_) return;
  ns_popup::links::play_click_sound();
  if (guild_mgr::instance().take_stage_reward(stage_index_)) did_click_ = true;
}

void guild_select::onHelpClick() {
  if (did_click_) return;
  ns_popup::links::play_click_sound();
  guild_mgr::instance().show_battle_help_popup();
}

bool guild_select::hide(bool in_use_tween) {
  // When the base refuses to hide, the popup is still viewing the stage, so nothing is reset.
  if (!popup::hide(in_use_tween)) return false;
  guild_mgr::instance().set_viewing_stage_index(-1);
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::MY_TEAM, false, -1);
  return true;
}

void guild_select::dispose() {
  remove_event();
  // Closed before the region answer: nobody else would take the waiting display down.
  if (!is_stage_each_packet_receive_ && stage_each_packet_send_time_ > 0.0) onStageEachPacketReceiveComplete();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_guild::select
