/*
 * Runs two compose popups, one to choose how many cards of a hero go in and one to show the
 * reward. The chooser accepts a hero in set_info, passes each button's change through set_count,
 * and on confirm sends hero and count out through hero_mgr, so it needs no pointer to the tab. The
 * builders create the named nodes that the init methods look up, and the registration ties each
 * builder to its popup index.
 */
#include "hero_screens/hero_compose_popups.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "hero_screens/hero_cell.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui {

namespace {

// A missing child or button is passed over silently, so a misspelt name shows up as a button that
// does nothing.
void bind(ns_popup::popup* in_popup, const char* in_name, std::function<void()> in_action) {
  engine::game_object* obj = in_popup->owner()->find_child(in_name);
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_action));
}

engine::text* text_in(ns_popup::popup* in_popup, const char* in_name) {
  engine::game_object* obj = in_popup->owner()->find_child(in_name);
  return obj ? obj->get_component<engine::text>() : nullptr;
}

}  // namespace

namespace compose_select {

void hero_compose_select::init() {
  if (engine::game_object* obj = owner()->find_child("pic")) pic_ = obj->get_component<ns_pic::pic_hero>();
  txt_desc_ = text_in(this, "txt_desc");
  txt_select_count_ = text_in(this, "txt_select_count");
  bind(this, "btn_close", [this] { onCloseClick(); });
  bind(this, "btn_add", [this] { onAddClick(); });
  bind(this, "btn_sub", [this] { onSubClick(); });
  bind(this, "btn_max", [this] { onMaxClick(); });
  bind(this, "btn_confirm", [this] { onConfirmClick(); });
}

// Returns false for an empty list, a hero not owned or one without cards. hero_index_ is set after
// these checks because the methods called next read it.
bool hero_compose_select::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t index = int_at(in_obj_list, 0);
  const ns_unit::hero::hero_info* owned = owned_hero(index);
  if (!owned || owned->card() <= 0) return false;
  hero_index_ = index;
  set_pic();
  set_desc();
  return set_count(1);
}

// Read from the owned hero at each call and not stored, so the limit follows a change while the
// popup is open and falls to 0 if the hero is gone.
int32_t hero_compose_select::cards() const {
  const ns_unit::hero::hero_info* owned = owned_hero(hero_index_);
  return owned ? owned->card() : 0;
}

bool hero_compose_select::set_pic() {
  const ns_unit::hero::hero_info* owned = owned_hero(hero_index_);
  return pic_ && owned &&
         pic_->set_info(static_cast<ns_unit::hero::hero_enum::index>(hero_index_), owned->lv(),
                        ns_team::team_enum::MY_TEAM);
}

bool hero_compose_select::set_desc() {
  if (!txt_desc_) return false;
  txt_desc_->set_text(
      str_key("HERO_CARD_HAVE2", {ns_unit::hero::hero_mgr::instance().str_name(hero_index_), std::to_string(cards())}));
  return true;
}

bool hero_compose_select::set_count(int32_t in_count) {
  // With 3 cards, 4 becomes 3 and -1 becomes 0. The inner max keeps the upper bound from dropping
  // below 0, since std::clamp is undefined when its bounds cross.
  select_count_ = std::clamp(in_count, 0, std::max(0, cards()));
  refresh_count_text();
  return true;
}

void hero_compose_select::refresh_count_text() {
  if (txt_select_count_)
    txt_select_count_->set_text(str_key("HERO_CARD_COUNT2", {util_mgr::instance().str_num(select_count_)}));
}

// True while the buttons must do nothing: did_click() holds, or the hero index is negative and
// there is nothing to count.
bool hero_compose_select::is_idle() const { return did_click() || hero_index_ < 0; }

void hero_compose_select::onAddClick() {
  if (is_idle()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count(select_count_ + 1);
}

void hero_compose_select::onSubClick() {
  if (is_idle()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count(select_count_ - 1);
}

void hero_compose_select::onMaxClick() {
  if (is_idle()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count(cards());
}

void hero_compose_select::onConfirmClick() {
  if (is_idle()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Sent before hiding, while the popup's values are in use. A count of 0 goes out as well, which
  // lets the player take back an earlier choice.
  ns_unit::hero::hero_mgr::instance().dispatch_compose_select(static_cast<ns_unit::hero::hero_enum::index>(hero_index_),
                                                              select_count_);
  hide(true);
}

void build_hero_compose_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_hero_pic(in_root, true);
  text_of(in_root, "txt_desc");
  text_of(in_root, "txt_select_count");
  for (const char* name : {"btn_sub", "btn_add", "btn_max", "btn_confirm", "btn_close"}) button_of(in_root, name);
  // Added after the nodes, which its init looks up by name.
  in_root.add_component<hero_compose_select>();
}

}  // namespace compose_select

namespace compose_result {

void hero_compose_result::init() {
  txt_desc_ = text_in(this, "txt_desc");
  bind(this, "btn_close", [this] { onCloseClick(); });
}

// Ignores its arguments and succeeds even without a text node, so the popup can be shown with an
// empty list.
bool hero_compose_result::set_info(const obj_list&) {
  set_desc();
  return true;
}

bool hero_compose_result::set_desc() {
  if (!txt_desc_) return false;
  // The reward is a fixed kind, HERO_FREE with pick type SELECT, so the text does not depend on
  // which cards were paid.
  const std::string reward = ns_reward::util_str().str_reward(
      ns_reward::reward_enum::HERO_FREE, static_cast<int32_t>(ns_unit::hero::hero_enum::pick_type::SELECT), false);
  txt_desc_->set_text(str_key("GACHA_BOX_TAKE_DESC", {reward}));
  return true;
}

void build_hero_compose_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  text_of(in_root, "txt_desc");
  button_of(in_root, "btn_close");
  in_root.add_component<hero_compose_result>();
}

}  // namespace compose_result

namespace all::compose {

// A popup index without a row here gets no builder from this call, so a further compose popup
// needs its own row.
int register_compose_popup_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_COMPOSE_SELECT, compose_select::build_hero_compose_select},
      {ns_popup::popup_enum::index::HERO_COMPOSE_RESULT, compose_result::build_hero_compose_result}};
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace all::compose

}  // namespace ns_hero_ui
