/*
 * Fills the ability tab of a hero overview from one parameter list and answers its help button.
 * build_ability_part makes the named children, init looks the same names up and keeps references,
 * and refresh reads the hero's table row and passes it on to three setters. A child that is
 * missing leaves its reference null, and that setter then returns false while the others still
 * run.
 */
#include "hero_screens/overview_ability.h"

#include "abilities/ability_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/layout_refresh.h"

namespace ns_hero_ui::overview::ui_ability {

namespace {

template <class T>
T* widget(const engine::game_object* in_root, std::string_view in_name) {
  // Null when the child is missing or lacks the component, so callers have to test the result.
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

// Shows the widget when its step succeeded, hides it when it failed.
bool shown_when(engine::component* in_widget, bool in_ok) {
  // Runs on every refresh, so a widget hidden for one hero is shown again once a later hero fills
  // it.
  util_mgr::instance().set_visible_obj(in_widget, in_ok);
  return in_ok;
}

}  // namespace

void ability::init() {
  normal_attack_ = widget<normal_attack>(owner(), "normal_attack");
  skill_ = widget<skill>(owner(), "skill");
  ability_desc_ = widget<ability_desc>(owner(), "ability_desc");
  if (auto* btn = widget<engine::button>(owner(), "btn_help")) btn->add_on_click([this] { onHelpClick(); });
}

bool ability::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t hero_index = int_at(in_obj_list, 0);
  const auto team = static_cast<team_type>(int_at(in_obj_list, 2));
  // Null for a hero that is not owned; the setters then work from the table row instead.
  const auto* info = util.convert_to_type<ns_unit::hero::hero_info*>(in_obj_list, 3, nullptr);
  const auto row = ns_unit::hero::hero_mgr::instance().get_data(hero_index);
  if (!row) return false;
  // The setters' results are dropped on purpose: a hero without a skill still counts as a
  // refreshed part.
  set_normal_attack(row.get(), info);
  set_skill(row.get(), info);
  set_ability_desc(row.get(), team);
  // Comes after the setters, because showing or hiding a widget changes what has to be laid out.
  layout_refresh::dispatch_refresh();
  return true;
}

bool ability::set_normal_attack(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_info* in_info) {
  if (!normal_attack_) return false;
  // An owned hero takes precedence over the table row; the row is used only when in_info is null.
  return shown_when(normal_attack_.get(),
                    in_info ? normal_attack_->set_info(in_info) : normal_attack_->set_info(in_row, -1));
}

bool ability::set_skill(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_info* in_info) {
  if (!skill_) return false;
  return shown_when(skill_.get(), in_info ? skill_->set_info(in_info) : skill_->set_info(in_row, -1, nullptr));
}

bool ability::set_ability_desc(const ns_unit::hero::hero_data* in_row, team_type in_team) {
  return ability_desc_ && ability_desc_->set_info(in_row, in_team, false);
}

void ability::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_ability::ability_mgr::instance().show_ability_help_popup();
}

void build_ability_part(engine::game_object& io_part) {
  const hero_screen_links& links = hero_screen_links::instance();
  // These names must match the ones init searches for, or the widget is never found and its setter
  // does nothing.
  build_with(links.build_normal_attack, *node(io_part, "normal_attack"));
  build_with(links.build_skill, *node(io_part, "skill"));
  build_with(links.build_ability_desc, *node(io_part, "ability_desc"));
  button_of(io_part, "btn_help");
}

}  // namespace ns_hero_ui::overview::ui_ability
