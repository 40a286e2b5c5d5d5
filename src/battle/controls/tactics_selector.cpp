/*
 * Runs a selector's label, title, help button and list for either family. Opening and closing go
 * through tactics_sub_show and tactics_sub_hide, which keep the title and help button in step with
 * the list; a list that closes by itself comes back through event_hide to the same place. The
 * label follows the select event, not the press. The parts must be set before awake, which checks
 * them and listens to the list.
 */
#include "battle/controls/tactics_selector.h"

#include "abilities/tactics_mgr.h"
#include "battle/controls/control_helpers.h"
#include "battle/controls/tactics_family.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame {

template <class Family>
void tactics_selector_base<Family>::set_parts(const parts& in_parts) {
  tactics_sub_ = in_parts.tactics_sub;
  img_check_ = in_parts.img_check;
  txt_title_ = in_parts.txt_title;
  txt_ = in_parts.txt;
  btn_help_ = in_parts.btn_help;
}

template <class Family>
void tactics_selector_base<Family>::awake() {
  init();
  add_event();
  reset();
}

template <class Family>
void tactics_selector_base<Family>::init() {
  controls::check_part(static_cast<bool>(tactics_sub_), TAG, "tactics_sub");
  controls::check_part(static_cast<bool>(img_check_), TAG, "img_check");
  controls::check_part(static_cast<bool>(txt_title_), TAG, "txt_title");
  controls::check_part(static_cast<bool>(txt_), TAG, "txt");
  controls::check_part(static_cast<bool>(btn_help_), TAG, "btn_help");
}

template <class Family>
bool tactics_selector_base<Family>::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_battle_type_set, this, &tactics_selector_base::onBattleTypeSet);
  listen(hub.event_battle_end, this, &tactics_selector_base::onBattleEnd);
  listen(Family::select_event(), this, &tactics_selector_base::onSelect);
  listen(ns_tactics::tactics_mgr::instance().event_game_ui_reset, this, &tactics_selector_base::onReset);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &tactics_selector_base::onTutoStateChange);
  // The list closing by itself (a choice, the background) resets the title and buttons.
  if (sub_t* sub = tactics_sub_.get()) listen(sub->event_hide, this, &tactics_selector_base::onTacticsSubHide);
  return true;
}

template <class Family>
void tactics_selector_base<Family>::reset() {
  // The label is read again from the store, so a reset shows the choice that holds now.
  refresh_type();
  tactics_sub_hide();
  // tactics_sub_hide leaves the help button alone when there is no list, so it is hidden here as
  // well.
  if (engine::game_object* help = btn_help_.get()) help->set_active(false);
}

template <class Family>
bool tactics_selector_base<Family>::set_type(int in_type) {
  // Only the label changes here; the choice itself is stored by the list.
  engine::text* label = txt_.get();
  if (label == nullptr) return false;
  label->set_text(Family::str_name(in_type));
  return true;
}

template <class Family>
void tactics_selector_base<Family>::onClick() {
  controls::click_sound();
  toggle_sub();
  // The tutorial step is offered on closing as well as on opening.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({Family::TUTORIAL});
}

template <class Family>
bool tactics_selector_base<Family>::toggle_sub() {
  sub_t* sub = tactics_sub_.get();
  if (sub == nullptr) return false;
  // The result says whether there was a list to toggle, not which way it went.
  return sub->is_visible() ? tactics_sub_hide() : tactics_sub_show();
}

template <class Family>
void tactics_selector_base<Family>::set_sub_shown(bool in_is_shown) {
  // Title and help button are opposites: an open list has the title off and the help on. The
  // attack family also reports false for the movement selector's visibility, and true again on
  // closing.
  if (engine::text* title = txt_title_.get()) title->owner()->set_active(!in_is_shown);
  if (engine::game_object* help = btn_help_.get()) help->set_active(in_is_shown);
  if constexpr (Family::RAISES_MOVE_VISIBLE) game_event_mgr::instance().dispatch_tactics_move_visible(!in_is_shown);
}

template <class Family>
bool tactics_selector_base<Family>::tactics_sub_show() {
  sub_t* sub = tactics_sub_.get();
  if (sub == nullptr) return false;
  // Showing the list first closes the other one, whose selector restores its own title. Only then
  // does set_sub_shown hide the movement selector, if this is the attack list.
  sub->show();
  set_sub_shown(true);
  return true;
}

template <class Family>
bool tactics_selector_base<Family>::tactics_sub_hide() {
  sub_t* sub = tactics_sub_.get();
  if (sub == nullptr) return false;
  // Closing raises event_hide, which calls this method again from inside. The list is already
  // inactive by then, so the inner call only sets the title and buttons, and set_sub_shown must
  // bear running twice.
  sub->hide();
  set_sub_shown(false);
  return true;
}

template <class Family>
std::string tactics_selector_base<Family>::str_help() {
  std::string help;
  std::string name;
  std::string desc;
  // Every type below TYPE_END is asked for, whatever the battle type offers; a type without a
  // record adds no line.
  for (int type = 0; type < Family::TYPE_END; ++type)
    if (Family::get_record(type, name, desc)) help += "[" + name + "] " + desc + "\n";
  // Drops the break after the last line. The check is needed because pop_back on an empty string
  // is undefined.
  if (!help.empty()) help.pop_back();
  return help;
}

template <class Family>
void tactics_selector_base<Family>::onHelpClick() {
  const lang_mgr& lang = lang_mgr::instance();
  std::string body = lang.get_text("TACTICS_ALL_HELP");
  // The help lines take the place of {0} in the translated text; if the result is empty, no popup
  // opens.
  ns_goods::fill_text(body, "{0}", str_help());
  if (body.empty()) return;
  ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("TACTICS_ALL"), body, {}, {}, {}, {}, true,
                                                        false);
}

template <class Family>
void tactics_selector_base<Family>::onBattleTypeSet(map::map_enum::battle_type in_battle_type) {
  // The store must already hold the new battle type when this event comes, because reset reads the
  // choice from it.
  if (sub_t* sub = tactics_sub_.get()) sub->init_items(in_battle_type);
  reset();
}

template <class Family>
void tactics_selector_base<Family>::onSelect(int in_type, int in_team) {
  // The event is shared by both teams, so an enemy's choice arrives here too.
  if (in_team == ns_team::team_enum::MY_TEAM) set_type(in_type);
}

template <class Family>
void tactics_selector_base<Family>::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state,
                                                      const std::any&) {
  // A selector that is not active is not pointed at, such as the movement one while the attack
  // list hides it.
  if (in_state == Family::STATE_BTN && is_active_and_enabled()) controls::point_at(owner());
}

template class tactics_selector_base<tactics_attack_family>;
template class tactics_selector_base<tactics_move_family>;

}  // namespace ns_scene_ingame
