/*
 * Runs the arena's home popup, from the choice of a tab to the request that starts a battle.
 * set_info selects the party set, shows the tab and sends the opening queries. The start buttons,
 * the Enter key, a confirmed paid entry and the game-enter event all end in start_game, which
 * checks the conditions in turn and sends the BATTLE_START query last. Three states steer this:
 * cooltime_wait_ holds starts back until the free-entry answer is in, did_start_ stops a second
 * start, and is_direct_enter_ remembers that paying was confirmed.
 */
#include "arena/screens/pvp_basic_select.h"

#include <any>
#include <string>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/modes/select_part_refresh.h"
#include "combat/global_buff_mgr.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "ui/pic_enums.h"
#include "items/card_equip_info_mgr.h"
#include "network/session.h"
#include "parties/party_enum.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select_tab_party.h"

namespace ns_pvp_basic {
namespace {

constexpr int PARAM_COUNT = 2;
constexpr const char* COST_COLOR = "#FF0000";

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
ns_pvp_basic::pvp_basic_connect_mgr& arena() { return ns_pvp_basic::pvp_basic_connect_mgr::instance(); }

// Ties a tab's type to its button, caption key and panel. The button's name is looked up under
// "contents/tab", the panel's path under "contents", so both must match the popup's template.
struct tab_row {
  pvp_basic_select::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
constexpr tab_row TABS[] = {
    {pvp_basic_select::STAGE, "item_stage", "MAP_STAT_HOLLY", "stage"},
    {pvp_basic_select::PARTY, "item_party", "PARTY_SET2", "party/party_set"},
    {pvp_basic_select::RANKING, "item_ranking", "RANKING", "ranking"},
    {pvp_basic_select::BATTLE_RESULT, "item_battle_result", "BATTLE_RESULT", "battle_result"},
    {pvp_basic_select::HALL_OF_FAME, "item_hall_of_fame", "HOF", "hall_of_fame"},
};

}  // namespace

void pvp_basic_select::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // Without the tab container nothing is wired, start buttons included. Past this line contents is
  // known to be non-null too, since tabs can only come from it.
  if (!tabs) return;
  for (const tab_row& row : TABS) {
    part_base_->add_tab(
        row.type, tabs, row.tab,
        [this, t = row.type] {
          ns_popup::links::play_click_sound();
          set_part(t);
        },
        text_of(row.caption));
  }
  for (const tab_row& row : TABS) part_base_->add_part(row.type, contents, row.panel);
  // Every start button of the popup (the stage panel's, the editor's) starts the battle.
  for (engine::button* btn : owner()->get_components_in_children<engine::button>(true))
    if (btn->owner()->name() == "btn_start") btn->add_on_click([this] { onStartClick(); });
  if (engine::game_object* start = contents->find_child("stage/btn_start"))
    ns_popup::set_text_if(start->find_child("txt") ? start->find_child("txt")->get_component<engine::text>() : nullptr,
                          text_of("START"));
}

bool pvp_basic_select::add_event() {
  // The base class decides first; when it refuses, no listener is added here, so a refused repeat
  // call cannot subscribe twice.
  if (!popup::add_event()) return false;
  listen(ns_pvp::pvp_mgr::instance().event_start_fail, this, &pvp_basic_select::onStartFail);
  listen(pvp_basic_mgr::instance().event_cooltime_packet_receive, this, &pvp_basic_select::onCooltimePacketReceive);
  listen(game_event_mgr::instance().event_game_enter, this, &pvp_basic_select::onGameEnter);
  return true;
}

bool pvp_basic_select::remove_event() { return popup::remove_event(); }

bool pvp_basic_select::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT ||
      game_info_mgr::instance().is_guild_mode())
    return false;
  // The tab and the hero are numbers; anything else is refused, not read as 0.
  for (int i = 0; i < PARAM_COUNT; ++i)
    if (!std::any_cast<int32_t>(&(*in_obj_list)[static_cast<size_t>(i)])) return false;
  const util_mgr& util = util_mgr::instance();
  const auto tab = static_cast<type>(util.convert_to_type<int32_t>(in_obj_list, 0, STAGE));
  // Party and card equipment both go back to set 0 before the tab is shown, so a set picked on an
  // earlier visit does not carry over.
  ns_party::party_info_mgr_my::instance().set_current_set_index(SCENE_INDEX, 0, false, false, false);
  ns_card_equip::card_equip_info_mgr_my::instance().set_current_set_index(SCENE_INDEX, 0, false);
  ns_party::party_mgr& parties = ns_party::party_mgr::instance();
  parties.party_load_pvp_basic_default();
  set_part(tab);
  refresh_tab_party();
  move_camera();
  // The second parameter is required and type-checked for every tab, but its value is used only
  // here.
  if (tab == PARTY) {
    const int32_t hero = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
    parties.dispatch_party_equip_select(hero, ns_party::party_enum::equip_type::FROM_INVEN);
  }
  // The opening test compares the order of these requests: standard, record, free-entry refresh
  // and, last, the season query of type REFRESH.
  arena().standard_get();
  arena().my_record_get();
  send_cooltime_refresh_packet();
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::MY_TEAM, false, -1);
  arena().enable_get(pvp_basic_enum::REFRESH);
  return true;
}

bool pvp_basic_select::set_part(type in_type) { return ns_modes::set_select_part(part_base_.get(), in_type, SCENE_INDEX); }

bool pvp_basic_select::refresh_current_part() { return ns_modes::refresh_select_part(part_base_.get(), SCENE_INDEX); }

pvp_basic_select::type pvp_basic_select::current_type() const {
  // Before init has made part_base_, the answer is STAGE.
  return part_base_ ? part_base_->current_type() : STAGE;
}

bool pvp_basic_select::refresh_tab_party() {
  // Null when the popup has no parts yet or the tab is of another class; the function then returns
  // false without refreshing.
  auto* tab = part_base_ ? dynamic_cast<map::stage_select::tab_party*>(part_base_->get_tab(PARTY)) : nullptr;
  return tab && tab->refresh(SCENE_INDEX);
}

bool pvp_basic_select::move_camera() {
  // Without data for the arena scene the camera stays put and the result is false. set_info
  // ignores it, so the popup opens either way.
  const auto holly = ns_holly::holly_mgr::instance().get_data(ns_scene::scene_enum::PVP_BASIC);
  return holly && map::map_mgr::instance().dispatch_move_to_stage(holly->stage_index(), MOVE_CAMERA_SEC);
}

void pvp_basic_select::send_cooltime_refresh_packet() {
  // The wait begins before the request is sent, so an answer cannot arrive ahead of it.
  cooltime_wait_.begin();
  arena().cooltime_refresh();
}

void pvp_basic_select::onCooltimePacketReceive() {
  // An answer does not end the wait at once: the indicator has a minimum of 0.5 seconds, and
  // starts stay refused until that has passed. The callback captures this, which is why the
  // listener's life state is passed along.
  cooltime_wait_.arrive(listener_life().state(), [this] { onCooltimeDelayComplete(); });
}

void pvp_basic_select::onCooltimeDelayComplete() { cooltime_wait_.end(); }

void pvp_basic_select::update() {
  if (did_start_ || !engine::input::key_down(engine::key_code::enter)) return;
  // With another popup up, Enter is left alone; otherwise pressing it over a confirmation would
  // start a battle from underneath.
  if (popups().is_show_anything_except(ns_popup::popup_enum::index::PVP_BASIC_SELECT)) return;
  onStartClick();
}

void pvp_basic_select::onStartClick() {
  if (did_start_) return;
  ns_popup::links::play_click_sound();
  // The guard is set only when the query went out. After a refusal, such as an empty party, the
  // button works again at once.
  if (start_game(false)) did_start_ = true;
}

// Runs the checks from cheapest to costliest for the player: guard and wait, season, party
// warning, empty party, then payment. A refusal returns false and leaves did_start_ unchanged;
// setting it is up to the caller.
bool pvp_basic_select::start_game(bool in_is_force) {
  if (did_start_ || !cooltime_wait_.received()) return false;
  if (!pvp_basic_mgr::is_play_enable(true)) return false;
  ns_party::party_mgr& parties = ns_party::party_mgr::instance();
  // in_is_force skips this warning alone. The checks for an empty party, a free entry and the cost
  // still apply.
  if (!in_is_force && parties.check_show_party_warning(SCENE_INDEX, -1)) return false;
  if (ns_party::party_info_mgr_my::instance().is_party_empty(SCENE_INDEX, -1)) {
    show_party_empty_popup();
    return false;
  }
  ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  // A start is paid only while no free entry is left; the kept confirmation
  // only spares asking twice.
  const bool is_paid = pvp.get_cooltime_count(SCENE_INDEX) < 1;
  // With no free entry the first attempt ends in the question. Once that is confirmed, later
  // attempts pass straight on to the cost check.
  if (is_paid && !is_direct_enter_) {
    show_direct_enter_confirm();
    return false;
  }
  if (is_paid) {
    // For a cost of 200 with 150 held, the shortage popup is shown and nothing is sent.
    // is_direct_enter_ stays set, so the next press does not ask again.
    const auto cost = pvp.get_direct_enter_data(SCENE_INDEX);
    if (cost && !ns_user::user_info_mgr::instance().has_goods(cost->type(), cost->value())) {
      ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, cost->type(), cost->value());
      return false;
    }
  }
  // Written on every start, false as well as true, and before the query: a value left from an
  // earlier paid start would otherwise mark a free one as paid.
  pvp.set_is_direct_enter(is_paid);
  return arena().enable_get(pvp_basic_enum::BATTLE_START);
}

void pvp_basic_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &pvp_basic_select::onPartyEmptyOk);
  popups().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok, nullptr, {}, nullptr,
                             true, false);
}

void pvp_basic_select::show_direct_enter_confirm() {
  const util_mgr& util = util_mgr::instance();
  std::string message = text_of("DUNGEON_ENTER_DIRECT_CONFIRM");
  ns_goods::fill_text(message, "{0}", util.str_color("", COST_COLOR));
  const auto cost = ns_pvp::pvp_mgr::instance().get_direct_enter_data(SCENE_INDEX);
  const std::string str_cost = cost ? ns_goods::goods_mgr::instance().str_cost(cost->type(), cost->value(), true) : "";
  ns_goods::fill_text(message, "{1}", util.str_color(str_cost, COST_COLOR));
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &pvp_basic_select::onDirectEnterConfirm);
  popups().show_common_confirm_popup("", message, on_ok, nullptr, {}, nullptr, text_of("ENTER"), true);
}

void pvp_basic_select::onDirectEnterConfirm(const obj_list&) {
  // Checked again because the question stays open for a while, and a start may have gone out by
  // the time it is answered.
  if (did_start_) return;
  // Must be set before start_game, which would otherwise show the same question again. Forcing
  // skips the party warning, which the attempt that led here has already passed.
  is_direct_enter_ = true;
  if (start_game(true)) did_start_ = true;
}

bool pvp_basic_select::hide(bool in_use_tween) {
  // The season timer is stopped only when the base class really hides the popup.
  if (!popup::hide(in_use_tween)) return false;
  pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  return true;
}

void pvp_basic_select::dispose() {
  // Listeners go first, so that no event reaches the popup while its parts are being taken down.
  remove_event();
  // Closed before the free-entry answer: nobody else would take the indicator down.
  if (cooltime_wait_.shown()) onCooltimeDelayComplete();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_pvp_basic
