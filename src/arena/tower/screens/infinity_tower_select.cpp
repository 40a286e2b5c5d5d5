/*
 * Shows the tower's entry screen and holds back its input until the player's tower state has come.
 * Opening picks the STAGE tab, moves the camera and sends the state request; the answer passes
 * through info_wait_, which then lets the current part refresh. Tab clicks, the Enter key and a
 * start all read info_wait_ first and do nothing before the answer. A start runs through
 * start_game, whose last step sends the entry check, and is_clicked_ then blocks further starts
 * until the click reset event.
 */
#include "arena/tower/screens/infinity_tower_select.h"

#include <string>

#include "arena/modes/select_part_refresh.h"
#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_cooltime_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "combat/global_buff_mgr.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "network/session.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_infinity_tower::select {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

// One tab: its button's name under "contents/tab", the language key of its caption, and its
// panel's path under "contents".
struct tab_row {
  infinity_tower_select::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
constexpr tab_row TABS[] = {
    {infinity_tower_select::STAGE, "item_stage", "INFINITY_TOWER", "stage"},
    {infinity_tower_select::PARTY, "item_party", "PARTY_SET2", "party/party_set"},
    {infinity_tower_select::RANKING, "item_ranking", "RANKING", "ranking"},
};

}  // namespace

// Without "contents/tab" this returns early: part_base_ exists but has no tabs, and no start
// button is bound.
void infinity_tower_select::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  for (const tab_row& row : TABS)
    part_base_->add_tab(row.type, tabs, row.tab, [this, t = row.type] { onClickTab(t); }, text_of(row.caption));
  for (const tab_row& row : TABS) part_base_->add_part(row.type, contents, row.panel);
  // Every start button of the popup (the stage tab's, the editor's) starts the tower.
  for (engine::button* btn : owner()->get_components_in_children<engine::button>(true))
    if (btn->owner()->name() == "btn_start") btn->add_on_click([this] { onStartClick(); });
}

bool infinity_tower_select::add_event() {
  if (!popup::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_game_enter, this, &infinity_tower_select::onGameEnter);
  listen(hub.event_click_reset, this, &infinity_tower_select::onClickReset);
  listen(infinity_tower_mgr::instance().event_info_packet_receive, this, &infinity_tower_select::onInfoPacketReceive);
  return true;
}

bool infinity_tower_select::remove_event() { return popup::remove_event(); }

// The request comes after the tab and camera steps, so a refusal here leaves both already done;
// only the buff refresh depends on the request having gone out.
bool infinity_tower_select::set_info(const obj_list&) {
  if (game_info_mgr::instance().is_guild_mode()) return false;
  if (part_base_) part_base_->set_type(STAGE, false);
  map::map_mgr::instance().dispatch_move_to_stage(infinity_tower_mgr::instance().stage_index(), MOVE_CAMERA_SEC);
  if (!send_info_packet()) return false;
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::MY_TEAM, false, -1);
  return true;
}

bool infinity_tower_select::send_info_packet() {
  // The wait opens before the request goes out, so the answer finds it already begun.
  info_wait_.begin();
  return infinity_tower_connect_mgr::instance().info_get();
}

void infinity_tower_select::onInfoPacketReceive() {
  // An answer 0.2 s after the request is still held until 0.5 s have passed.
  info_wait_.arrive(listener_life().state(), [this] { onInfoDelayComplete(); });
}

void infinity_tower_select::onInfoDelayComplete() {
  if (info_wait_.end()) refresh_current_part();
}

void infinity_tower_select::onClickTab(type in_type) {
  // A click before the answer is dropped silently, without the sound. set_part itself has no such
  // check.
  if (!info_wait_.received()) return;
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

bool infinity_tower_select::set_part(type in_type) { return ns_modes::set_select_part(part_base_.get(), in_type, SCENE_INDEX); }

bool infinity_tower_select::refresh_current_part() { return ns_modes::refresh_select_part(part_base_.get(), SCENE_INDEX); }

void infinity_tower_select::update() {
  if (is_clicked_ || !info_wait_.received() || !engine::input::key_down(engine::key_code::enter)) return;
  // Enter must not start the tower while another popup, such as the empty party one, is open over
  // this screen.
  if (popups().is_show_anything_except(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT)) return;
  onStartClick();
}

void infinity_tower_select::onStartClick() {
  if (is_clicked_) return;
  ns_popup::links::play_click_sound();
  // The flag is set only when the entry check went out, so a refused start can be tried again at
  // once.
  if (start_game(false)) is_clicked_ = true;
}

bool infinity_tower_select::start_game(bool in_is_force) {
  if (is_clicked_ || !info_wait_.received() || !infinity_tower_mgr::instance().is_play_enable(true)) return false;
  // Force skips only this party warning; the play check above and the empty party check below
  // still hold.
  if (!in_is_force && ns_party::party_mgr::instance().check_show_party_warning(SCENE_INDEX, -1)) return false;
  if (ns_party::party_info_mgr_my::instance().is_party_empty(SCENE_INDEX, -1)) {
    show_party_empty_popup();
    return false;
  }
  return infinity_tower_connect_mgr::instance().enable_get(infinity_tower_enum::START);
}

void infinity_tower_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &infinity_tower_select::onPartyEmptyOk);
  popups().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok, nullptr, {}, nullptr,
                             true, false);
}

bool infinity_tower_select::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  infinity_tower_cooltime_mgr::instance().stop_timer();
  return true;
}

void infinity_tower_select::dispose() {
  // Listeners go first, so no event reaches a half-closed popup. The parts go after the wait has
  // ended, because ending it can refresh the current part.
  remove_event();
  // Closed before the tower state came: nobody else would take the indicator down.
  if (info_wait_.shown()) onInfoDelayComplete();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_infinity_tower::select
