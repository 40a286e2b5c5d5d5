/*
 * Runs the dungeon select popup from opening to battle start. set_info chooses the viewed dungeon,
 * draws it and requests fresh keys and counts; the listeners from add_event then handle the clicks
 * and the answer. The viewed dungeon is held by dungeon_mgr and not by the popup, so handlers read
 * it through get_scene_index and closing has to reset it. The enter click, the game enter event
 * and the paid confirm all pass through start_game, which is the only way to enter.
 */
#include "arena/dungeon/screens/dungeon_select.h"

#include <string>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_enum.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "arena/dungeon/free_count.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "arena/dungeon/screens/dungeon_stage.h"
#include "arena/modes/select_enter.h"
#include "abilities/tactics_mgr.h"
#include "combat/global_buff_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select_start_rule.h"

namespace ns_dungeon {
namespace {

using S = ns_scene::scene_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
dungeon_mgr& dungeons() { return dungeon_mgr::instance(); }

// A null root, a missing child and a missing component all give null, so callers need a single
// check.
template <class T>
T* component_at(engine::game_object* in_root, std::string_view in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

void on_button(engine::game_object* in_root, std::string_view in_path, std::function<void()> in_action) {
  if (auto* btn = component_at<engine::button>(in_root, in_path)) btn->add_on_click(std::move(in_action));
}

// The first full inventory (equipment, cards, soldiers, reward boxes) shows its popup.
bool is_any_inventory_full() {
  // Asking a check is what opens its popup, so the loop stops at the first true and the later
  // inventories are not asked. Unset entries are skipped.
  for (const std::function<bool()>& full : map::stage_select::start_env::client().inventory_full)
    if (full && full()) return true;
  return false;
}

}  // namespace

// Each part may be missing and stay null, which is why the other methods test it before use.
void dungeon_select::init() {
  engine::game_object* contents = owner()->find_child("contents");
  dungeon_list_ = component_at<select::dungeon_list>(contents, "list");
  part_ = component_at<stage>(contents, "stage");
  free_count_ = component_at<free_count>(contents, "free_count");
  on_button(contents, "btn_party", [this] { onPartyClick(); });
  on_button(contents, "btn_tactics", [this] { onTacticsClick(); });
}

bool dungeon_select::add_event() {
  if (!popup::add_event()) return false;
  dungeon_mgr& mgr = dungeons();
  listen(mgr.event_dungeon_enter, this, &dungeon_select::onDungeonEnter);
  listen(mgr.event_dungeon_select, this, &dungeon_select::onDungeonSelect);
  listen(mgr.event_dungeon_lv_left_click, this, &dungeon_select::onDungeonLvLeftClick);
  listen(mgr.event_dungeon_lv_right_click, this, &dungeon_select::onDungeonLvRightClick);
  listen(mgr.event_refresh_packet_receive, this, &dungeon_select::onRefreshPacketReceive);
  listen(game_event_mgr::instance().event_game_enter, this, &dungeon_select::onGameEnter);
  return true;
}

bool dungeon_select::remove_event() { return popup::remove_event(); }

int32_t dungeon_select::get_scene_index() const { return dungeons().viewing_scene_index(); }

bool dungeon_select::set_info(const obj_list& in_obj_list) {
  if (game_info_mgr::instance().is_guild_mode() || !in_obj_list || in_obj_list->empty()) return false;
  // The fallback S::LOGIN is no dungeon, so set_viewing_scene below refuses it. Only an explicit
  // -1 becomes the slime dungeon.
  int32_t scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, S::LOGIN);
  if (scene == -1) scene = S::DUNGEON_SLIME;
  // The consent to pay belongs to one opening. Left over from an earlier one, it would make
  // check_entry_paid skip the confirm.
  is_direct_enter_ = false;
  if (!dungeons().set_viewing_scene(scene)) return false;
  if (dungeon_list_) dungeon_list_->refresh(scene);
  show_viewed(scene);
  // The clock is reset before the request goes out, so the answer already meets a clock that may
  // ask again.
  if (free_count_) free_count_->reset();
  send_refresh_packet();
  return true;
}

// The stage panel, the map camera and the team-wide buffs follow the viewed dungeon.
void dungeon_select::show_viewed(int32_t in_scene_index) {
  if (part_) part_->refresh(std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene_index, -1}));
  map::map_mgr::instance().dispatch_move_to_stage(dungeons().get_stage_index(in_scene_index), MOVE_CAMERA_SEC);
  ns_global_buff::global_buff_mgr::instance().refresh_all(in_scene_index, ns_team::team_enum::MY_TEAM, false, -1);
}

void dungeon_select::send_refresh_packet() {
  // The wait begins before the request, because a refused request reports its arrival at once and
  // that arrival needs a running wait.
  refresh_wait_.begin();
  // No playable dungeon: nothing to wait for.
  if (!dungeon_connect_mgr::instance().dungeon_refresh()) onRefreshPacketReceive();
}

void dungeon_select::onRefreshPacketReceive() {
  // The completion can run later than the answer, when the popup may be gone. The life state goes
  // along with the callback because the callback captures this.
  refresh_wait_.arrive(listener_life().state(), [this] { onRefreshPacketReceiveComplete(); });
}

void dungeon_select::onRefreshPacketReceiveComplete() {
  // Only the list is redrawn here; the entry count listens to the counter's own refresh event.
  if (!refresh_wait_.end()) return;
  if (dungeon_list_) dungeon_list_->refresh(get_scene_index());
}

// --- the list and the level chooser ---------------------------------------------

void dungeon_select::onDungeonSelect(int32_t in_scene_index) {
  // A dungeon whose previous stage is not cleared leaves the current view untouched.
  if (in_scene_index == -1 || ignores_input() || !dungeons().check_clear_prev_stage(in_scene_index, true)) return;
  if (!dungeons().set_viewing_scene(in_scene_index)) return;
  show_viewed(in_scene_index);
}

void dungeon_select::onDungeonLvLeftClick(int32_t in_scene_index) { change_lv(in_scene_index, -1); }

void dungeon_select::onDungeonLvRightClick(int32_t in_scene_index) { change_lv(in_scene_index, 1); }

void dungeon_select::change_lv(int32_t in_scene_index, int32_t in_step) {
  // Arrows of a dungeon other than the viewed one are ignored, since the stage panel shows only
  // the viewed one.
  if (ignores_input() || in_scene_index != get_scene_index()) return;
  ns_popup::links::play_click_sound();
  dungeon_info* info = dungeon_info_mgr::instance().get_item(in_scene_index);
  if (!info) return;
  const int32_t last = info->last_play_lv();
  // The level stays between 1 and the dungeon's maximum. With a maximum of 10, a right click at 3
  // asks for 4, while a right click at 10 or a left click at 1 changes nothing. The panel and the
  // list row are redrawn either way.
  if (in_step < 0 && last > 1) info->set_last_play_lv(last - 1);
  // The record never reads above the reached level.
  if (in_step > 0 && last < dungeons().get_max_lv(in_scene_index)) info->set_last_play_lv(last + 1);
  if (part_) part_->refresh(std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene_index, -1}));
  if (dungeon_list_) dungeon_list_->refresh_item(in_scene_index);
}

// --- starting ----------------------------------------------------------------------

void dungeon_select::onDungeonEnter(int32_t in_scene_index) {
  if (in_scene_index == -1 || ignores_input()) return;
  ns_popup::links::play_click_sound();
  // Starting can switch scenes and destroy this popup. The shared flag is taken beforehand and
  // outlives it, so hide is reached only while the popup still exists.
  const std::shared_ptr<const bool> alive = listener_life().state();
  if (start_game(in_scene_index, false) && *alive) hide(true);
}

void dungeon_select::onGameEnter(bool in_is_force) { start_game(get_scene_index(), in_is_force); }

// The order of the checks matters. Nothing starts before the refresh answer, because the keys and
// counts would be old, and payment comes last so that nobody is asked to pay for a battle the
// party check would refuse. Force skips only the inventory and party warnings; an empty party and
// an unpaid entry still stop the start.
bool dungeon_select::start_game(int32_t in_scene_index, bool in_is_force) {
  if (ignores_input() || !refresh_wait_.received()) return false;
  if (!dungeons().get_data(in_scene_index) || !dungeon_info_mgr::instance().get_item(in_scene_index)) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    return false;
  }
  if (!dungeons().check_clear_prev_stage(in_scene_index, true)) return false;
  // Evaluated left to right: once an inventory popup is up, the party warning is not asked, so the
  // two do not stack.
  if (!in_is_force && (is_any_inventory_full() ||
                       ns_party::party_mgr::instance().check_show_party_warning(in_scene_index, -1)))
    return false;
  if (ns_party::party_info_mgr_my::instance().is_party_empty(in_scene_index, -1)) {
    show_party_empty_popup();
    return false;
  }
  if (!check_entry_paid(in_scene_index)) return false;
  // Handed over just before entering, because the popup and its own flag may not survive the scene
  // switch.
  dungeons().set_is_direct_enter(is_direct_enter_);
  return enter(in_scene_index);
}

// A free key or an entry count pays the entry; else 200 star stones after the confirm.
bool dungeon_select::check_entry_paid(int32_t in_scene_index) {
  // With 1 free key and a count of 0 the entry is free; with 0 and 0 the goods are needed. The
  // first pass then opens the confirm and returns false, and the second pass, coming from
  // onDirectEnter, goes on to compare the goods.
  const dungeon_info* info = dungeon_info_mgr::instance().get_item(in_scene_index);
  if ((info && info->free_key() >= 1) || dungeon_cooltime_mgr::instance().count() >= 1) return true;
  if (!is_direct_enter_) {
    show_direct_enter_popup(in_scene_index);
    return false;
  }
  constexpr auto TYPE = dungeon_enum::DIRECT_ENTER_GOODS_TYPE;
  constexpr int64_t COST = dungeon_enum::DIRECT_ENTER_GOODS_VALUE;
  // This only tests the balance; nothing is taken from it here.
  if (ns_user::user_info_mgr::instance().has_goods(TYPE, COST)) return true;
  ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::GOODS, TYPE, COST);
  return false;
}

bool dungeon_select::enter(int32_t in_scene_index) {
  // is_clicked_ goes along as the mark of a scene switch; from then on the handlers ignore input.
  return ns_modes::enter_battle_scene(*this, is_clicked_, in_scene_index, ns_modes::running_dungeon());
}

void dungeon_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &dungeon_select::onPartyEmptyOk);
  popups().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok, nullptr, {}, nullptr,
                             true, false);
}

void dungeon_select::onPartyEmptyOk(const obj_list&) {
  // The dungeon is read when OK is pressed, not when the notice was opened.
  if (!is_clicked_) ns_party::party_mgr::instance().show_manage_dungeon(get_scene_index());
}

// The name carries the level chosen with the arrows. It serves uncoloured as the title and
// coloured as {0} in the message, with the cost as {1}.
void dungeon_select::show_direct_enter_popup(int32_t in_scene_index) {
  const util_mgr& util = util_mgr::instance();
  const std::string name =
      dungeons().str_name_with_lv(in_scene_index, dungeon_info_mgr::instance().get_last_play_lv(in_scene_index));
  const std::string cost = ns_goods::goods_mgr::instance().str_cost(dungeon_enum::DIRECT_ENTER_GOODS_TYPE,
                                                                     dungeon_enum::DIRECT_ENTER_GOODS_VALUE, true);
  std::string message = text_of("DUNGEON_ENTER_DIRECT_CONFIRM");
  ns_goods::fill_text(message, "{0}", util.str_color(name, COST_COLOR));
  ns_goods::fill_text(message, "{1}", util.str_color(cost, COST_COLOR));
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &dungeon_select::onDirectEnter);
  popups().show_common_confirm_popup(name, message, on_ok, nullptr, {}, nullptr, text_of("DUNGEON_START"), true);
}

void dungeon_select::onDirectEnter(const obj_list&) {
  // The confirm can be answered after the view has ended, so a missing dungeon is refused here.
  const int32_t scene = get_scene_index();
  if (ignores_input() || scene == -1) return;
  // Set before start_game, or check_entry_paid would open the same confirm again. The start is
  // forced because the first pass already went through the warnings.
  is_direct_enter_ = true;
  const std::shared_ptr<const bool> alive = listener_life().state();
  if (start_game(scene, true) && *alive) hide(true);
}

// --- the party and tactics buttons ---------------------------------------------------

void dungeon_select::onPartyClick() {
  if (ignores_input()) return;
  ns_popup::links::play_click_sound();
  const int32_t scene = get_scene_index();
  if (dungeons().check_clear_prev_stage(scene, true)) ns_party::party_mgr::instance().show_manage_dungeon(scene);
}

// Unlike the party button, this one opens without asking for the previous stage to be cleared.
void dungeon_select::onTacticsClick() {
  if (ignores_input()) return;
  ns_popup::links::play_click_sound();
  ns_tactics::tactics_mgr::instance().show_manage(get_scene_index(), -1);
}

bool dungeon_select::hide(bool in_use_tween) {
  // When the base refuses to hide, the popup stays open and keeps its viewed dungeon.
  if (!popup::hide(in_use_tween)) return false;
  dungeons().reset_viewing_scene();
  return true;
}

void dungeon_select::dispose() {
  // The listeners go first so that no event reaches a popup that is being taken apart; the base is
  // disposed last.
  remove_event();
  // Closed before the answer: nobody else would take the indicator down.
  if (refresh_wait_.shown()) refresh_wait_.end();
  // Destroyed without hiding (a scene switch): the viewed dungeon ends with it.
  dungeons().reset_viewing_scene();
  popup::dispose();
}

}  // namespace ns_dungeon
