/*
 * Lets the player view the dark eye stages, prepare a party and start a battle. The viewed stage
 * is kept in dark_eye_mgr, so the list, the stage panel and the buttons work on one value, which
 * is reset when the popup closes. set_info shows a stage at once from the known state and asks the
 * server for the current one; until that answer has been taken in, no start is possible. Events
 * from dark_eye_mgr bring in the player's selection, the start and the answer.
 */
#include "arena/dark_eye/screens/dark_eye_select.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "abilities/tactics_mgr.h"
#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/modes/mode_scene.h"
#include "arena/modes/select_enter.h"
#include "combat/global_buff_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_dark_eye::select {
namespace {

using S = ns_scene::scene_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
dark_eye_mgr& mgr() { return dark_eye_mgr::instance(); }
dark_eye_info_mgr& state() { return dark_eye_info_mgr::instance(); }

// Null for a missing root, child or component, so a widget absent from the prefab leaves a null
// member that the callers test for.
template <class T>
T* component_at(engine::game_object* in_root, std::string_view in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

void on_button(engine::game_object* in_root, std::string_view in_path, std::function<void()> in_action) {
  if (auto* btn = component_at<engine::button>(in_root, in_path)) btn->add_on_click(std::move(in_action));
}

void show_one_button_popup(const std::string& in_desc) { popups().show_common_popup(text_of("DARK_EYE"), in_desc); }

}  // namespace

void dark_eye_select::init() {
  engine::game_object* contents = owner()->find_child("contents");
  scene_list_ = component_at<scene::scene_list>(contents, "list");
  part_ = component_at<stage>(contents, "stage");
  on_button(contents, "btn_party", [this] { onPartyClick(); });
  on_button(contents, "btn_tactics", [this] { onTacticsClick(); });
  on_button(contents, "btn_reward_standard", [this] { onRewardStandardClick(); });
}

bool dark_eye_select::add_event() {
  // If the base class refuses, no listener is added at all.
  if (!popup::add_event()) return false;
  listen(mgr().event_dark_eye_enter, this, &dark_eye_select::onDarkEyeEnter);
  listen(mgr().event_dark_eye_select, this, &dark_eye_select::onDarkEyeSelect);
  listen(mgr().event_info_packet_receive, this, &dark_eye_select::onInfoPacketReceive);
  listen(game_event_mgr::instance().event_game_enter, this, &dark_eye_select::onGameEnter);
  return true;
}

int32_t dark_eye_select::get_scene_index() const { return mgr().viewing_scene_index(); }

// The stage asked for wins, then the period's play stage, then the fixed first choice. A popup
// opened with -1 can therefore give another answer once the play stage is known.
int32_t dark_eye_select::find_default_scene_index() const {
  if (default_scene_index_ != -1) return default_scene_index_;
  const int32_t play = state().play_scene_index();
  return play != -1 ? play : S::DARK_EYE_EQUIPMENT_FREE_LOW;
}

bool dark_eye_select::set_info(const obj_list& in_obj_list) {
  if (game_info_mgr::instance().is_guild_mode() || !in_obj_list || in_obj_list->empty()) return false;
  // Kept for the second refresh, when the answer has come.
  default_scene_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, S::LOGIN);
  refresh(find_default_scene_index());
  // The wait begins before the requests go out, so an answer always finds it open.
  info_wait_.begin();
  dark_eye_connect_mgr& requests = dark_eye_connect_mgr::instance();
  requests.dark_eye_get();
  requests.info_get();
  return true;
}

bool dark_eye_select::refresh(int32_t in_scene_index) {
  // A stage that dark_eye_mgr won't view leaves the panel, the camera, the buffs and the list
  // unchanged.
  if (!mgr().set_viewing_scene(in_scene_index)) return false;
  show_viewed(in_scene_index);
  if (scene_list_) scene_list_->refresh(in_scene_index, true);
  return true;
}

// The stage panel, the map camera and the team-wide buffs follow the viewed stage.
void dark_eye_select::show_viewed(int32_t in_scene_index) {
  // The panel takes its input as a shared list of std::any: the stage first, then -1.
  if (part_) part_->refresh(std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene_index, -1}));
  map::map_mgr::instance().dispatch_move_to_stage(mgr().get_stage_index(in_scene_index), MOVE_CAMERA_SEC);
  ns_global_buff::global_buff_mgr::instance().refresh_all(in_scene_index, ns_team::team_enum::MY_TEAM, false, -1);
}

// Later answers are ignored once one has been received. The life state goes along with the
// callback, which captures this and must not run on a popup that is gone.
void dark_eye_select::onInfoPacketReceive() {
  if (info_wait_.received()) return;
  info_wait_.arrive(listener_life().state(), [this] { onInfoPacketReceiveComplete(); });
}

void dark_eye_select::onInfoPacketReceiveComplete() {
  if (!info_wait_.end()) return;
  // A play stage learned from the answer becomes the viewed stage of a -1 opening.
  refresh(find_default_scene_index());
}

void dark_eye_select::onDarkEyeSelect(int32_t in_scene_index) {
  // The stage before must be cleared for a stage to be viewed by selection. refresh makes no such
  // check, so an opening can show a stage that could not be selected.
  if (in_scene_index == -1 || ignores_input() || !mgr().check_clear_prev_stage(in_scene_index, true)) return;
  if (!mgr().set_viewing_scene(in_scene_index)) return;
  show_viewed(in_scene_index);
}

// --- starting ----------------------------------------------------------------------

void dark_eye_select::onDarkEyeEnter(int32_t in_scene_index) {
  if (in_scene_index == -1 || ignores_input()) return;
  ns_popup::links::play_click_sound();
  // The start may bring the popup down, so the flag is held in a shared pointer of its own and can
  // be read even after the popup is gone; hide is called only while it is still true.
  const std::shared_ptr<const bool> alive = listener_life().state();
  if (start_game(in_scene_index, false) && *alive) hide(true);
}

// The checks run from the cheapest refusal to the ones that open a popup, and the first that fails
// ends the start. Nothing is entered until each has passed.
bool dark_eye_select::start_game(int32_t in_scene_index, bool in_is_force) {
  // Refused without any notice: play stage, time and reward are not known before the answer.
  if (ignores_input() || !info_wait_.received()) return false;
  if (!mgr().get_data(in_scene_index) || !state().get_item(in_scene_index)) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    return false;
  }
  if (!mgr().check_clear_prev_stage(in_scene_index, true)) return false;
  if (!check_period(in_scene_index)) return false;
  // A true answer means a warning has taken over, so this start ends here. A forced start skips
  // this line only.
  if (!in_is_force && ns_party::party_mgr::instance().check_show_party_warning(in_scene_index, -1)) return false;
  if (ns_party::party_info_mgr_my::instance().is_party_empty(in_scene_index, -1)) {
    show_party_empty_popup();
    return false;
  }
  return enter(in_scene_index);
}

// One stage a period, while its time lasts and its reward is not taken.
bool dark_eye_select::check_period(int32_t in_scene_index) const {
  // Tested first, so a taken reward blocks every stage, whatever the play stage or the time left.
  if (state().did_reward_take()) {
    show_one_button_popup(text_of("ERROR_ALREADY_COMPLETE"));
    return false;
  }
  const int32_t play = state().play_scene_index();
  // No stage has been played yet, so any stage may begin the period and the time is not looked at.
  if (play == -1) return true;
  // With play stage 24, asking for 23 ends here with a popup that names stage 24.
  if (in_scene_index != play) {
    std::string playing = text_of("DARK_EYE_PLAYING_STAGE");
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    ns_goods::fill_text(playing, "{0}", scenes ? scenes->str_name(play) : std::string());
    show_one_button_popup(text_of("DARK_EYE_HELP_2") + "\n\n" + playing);
    return false;
  }
  // 0 seconds left is refused, 1 second still passes.
  if (dark_eye_cooltime_mgr::instance().remain_sec_period() < 1) {
    ns_notice::notice_mgr::instance().show_error_notice("DARK_EYE_TIME_END");
    return false;
  }
  return true;
}

bool dark_eye_select::enter(int32_t in_scene_index) {
  // The answer becomes that of start_game, and onDarkEyeEnter hides the popup only when it is
  // true.
  return ns_modes::enter_battle_scene(*this, is_clicked_, in_scene_index, ns_modes::running_dark_eye());
}

void dark_eye_select::show_party_empty_popup() {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &dark_eye_select::onPartyEmptyOk);
  popups().show_common_popup(text_of("MENU_PARTY"), text_of("START_FAIL_PARTY_EMPTY"), on_ok, nullptr, {}, nullptr,
                             true, false);
}

void dark_eye_select::onPartyEmptyOk(const obj_list&) {
  // Opens the party of the stage viewed when OK is pressed, which is read anew and not carried
  // over from the refused start.
  if (!is_clicked_) ns_party::party_mgr::instance().show_manage_dark_eye(get_scene_index());
}

// --- the buttons -----------------------------------------------------------------------

void dark_eye_select::onPartyClick() {
  if (ignores_input()) return;
  ns_popup::links::play_click_sound();
  const int32_t scene = get_scene_index();
  // Party management needs the previous stage cleared, the same condition as a start; tactics
  // below has no such condition.
  if (mgr().check_clear_prev_stage(scene, true)) ns_party::party_mgr::instance().show_manage_dark_eye(scene);
}

void dark_eye_select::onTacticsClick() {
  if (ignores_input()) return;
  ns_popup::links::play_click_sound();
  ns_tactics::tactics_mgr::instance().show_manage(get_scene_index(), -1);
}

void dark_eye_select::onRewardStandardClick() {
  if (ignores_input()) return;
  ns_popup::links::play_click_sound();
  mgr().show_reward_standard(get_scene_index());
}

bool dark_eye_select::hide(bool in_use_tween) {
  // When the base class refuses to hide, the popup is still up and needs its viewed stage.
  if (!popup::hide(in_use_tween)) return false;
  mgr().reset_viewing_scene();
  return true;
}

void dark_eye_select::dispose() {
  // The listeners go first, so no event reaches the popup while it is being taken down.
  remove_event();
  // Closed before the answer: nobody else would take the indicator down.
  if (info_wait_.shown()) info_wait_.end();
  // Repeated from hide, because a popup can be disposed of without having been hidden.
  mgr().reset_viewing_scene();
  popup::dispose();
}

}  // namespace ns_dark_eye::select
