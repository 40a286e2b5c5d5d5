/*
 * Runs one speed choice from waking to being pressed. awake hands the item's speed to init, which
 * checks the parts and makes the two preview units, and bind_click then routes the button to the
 * subclass's onClick. A press ends in choose, which sets the battle speed. set_parts has to come
 * before awake, since both init and bind_click read the parts.
 */
#include "battle/controls/game_speed_item.h"

#include "battle/controls/control_helpers.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"

namespace ns_game_speed {

namespace {

constexpr float PREVIEW_X = 50.0f;
// The hero stands at x -50 and the monster at x 50, so turning them right and left makes them face
// each other.
constexpr float PREVIEW_Y = -50.0f;

}  // namespace

void item_abstract::set_parts(const parts& in_parts) {
  unit_obj_transform_ = in_parts.unit_obj_transform;
  btn_action_ = in_parts.btn_action;
}

void item_abstract::init(float in_speed) {
  ns_scene_ingame::controls::check_part(static_cast<bool>(unit_obj_transform_), TAG, "unit_obj_transform");
  ns_scene_ingame::controls::check_part(static_cast<bool>(btn_action_), TAG, "btn_action");
  init_unit_hero(in_speed);
  init_unit_monster(in_speed);
}

ns_unit::unit_ui* item_abstract::make_preview(int32_t in_type, int32_t in_index, float in_x, const char* in_name,
                                              float in_speed) const {
  engine::game_object* parent = unit_obj_transform_.get();
  // Without a parent no unit is made, and the null goes back to the caller, which then returns
  // false.
  if (parent == nullptr) return nullptr;
  ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
      in_type, in_index, parent, engine::vec2{in_x, PREVIEW_Y}, engine::vec3{UNIT_SCALE, UNIT_SCALE, UNIT_SCALE},
      logic::enums::ANCHOR_PRESET::CENTER_MIDDLE, false);
  if (made == nullptr) return nullptr;
  made->owner()->set_name(in_name);
  made->set_speed(in_speed);
  return made;
}

bool item_abstract::init_unit_hero(float in_speed) {
  ns_unit::unit_ui* made = make_preview(ns_unit::unit_enum::HERO, HERO_INDEX, -PREVIEW_X, "hero", in_speed);
  // Stored even when null, so unit_hero() gives no unit after a failed attempt.
  unit_hero_ = made;
  return made != nullptr && made->set_dir(ns_unit::unit_enum::dir::RIGHT);
}

bool item_abstract::init_unit_monster(float in_speed) {
  ns_unit::unit_ui* made = make_preview(ns_unit::unit_enum::MONSTER, MONSTER_INDEX, PREVIEW_X, "monster", in_speed);
  unit_monster_ = made;
  return made != nullptr && made->set_dir(ns_unit::unit_enum::dir::LEFT);
}

void item_abstract::bind_click() {
  if (engine::button* btn = btn_action_.get()) btn->add_on_click([this] { onClick(); });
}

void item_abstract::choose(float in_speed) {
  if (game_info_mgr::instance().game_speed_battle_set(in_speed))
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::GAME_SPEED, true);
  else
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
}

void item_x2::awake() {
  init(game_enum::GAME_SPEED_2X);
  bind_click();
}

void item_x2::onClick() {
  ns_scene_ingame::controls::click_sound();
  choose(game_enum::GAME_SPEED_2X);
}

void item_x3::awake() {
  init(game_enum::GAME_SPEED_3X);
  bind_click();
}

void item_x3::onClick() {
  ns_scene_ingame::controls::click_sound();
  // The tutorial moves on before the speed is set, so this step does not depend on choose
  // succeeding.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::GAME_SPEED_NEW});
  choose(game_enum::GAME_SPEED_3X);
}

}  // namespace ns_game_speed
