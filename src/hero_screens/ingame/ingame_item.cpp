/*
 * Drives one slot of the hero bar from a battle unit's numbers. set_info looks the unit up by team
 * and hero, keeps its id rather than a pointer, and hands it to fill_from_unit for the first full
 * display; after that the setters take single changes, and unit() searches by the kept id. Two
 * states, NORMAL and SKILL_READY, decide the x position and the glow, and current_state_ is
 * written before a slide starts because the end of the slide reads it. Widgets are held as refs
 * and tested before use, so a missing one just skips its piece. set_parts has to run before init,
 * which checks them.
 */
#include "hero_screens/ingame/ingame_item.h"

#include <algorithm>

#include "battle/controls/control_helpers.h"
#include "battle/frame/blink.h"
#include "combat/effect_ui.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/team_abstract.h"
#include "hero_screens/ingame/buff_icon_list.h"
#include "hero_screens/ingame/contents.h"
#include "hero_screens/ingame/skill.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/star_list.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::ingame {

namespace {

// Serves as the curse maximum only while the item is filled from the unit; after that set_curse
// takes the maximum its caller passes.
constexpr float MAX_CURSE = 100.0f;

// Both operands become float first, as integer division would turn 30 of 120 into 0 instead of
// 0.25. The callers turn away a maximum below 1 before they get here, which keeps out a zero
// divisor. The clamp holds 130 of 120 at a full gauge and a negative value at empty.
float ratio(int32_t in_value, int32_t in_max) {
  return std::clamp(static_cast<float>(in_value) / static_cast<float>(in_max), 0.0f, 1.0f);
}

void set_visible(engine::game_object* in_obj, bool in_is_visible) {
  if (in_obj != nullptr) in_obj->set_active(in_is_visible);
}

}  // namespace

void ingame_item::set_parts(const parts& in_parts) {
  rect_obj_ = owner();
  contents_ = in_parts.contents_obj != nullptr ? in_parts.contents_obj->get_component<contents>() : nullptr;
  btn_ = in_parts.btn;
  img_pic_ = in_parts.img_pic;
  img_hp_gauge_ = in_parts.img_hp_gauge;
  curse_gauge_ = in_parts.curse_gauge;
  img_curse_gauge_ = in_parts.img_curse_gauge;
  txt_lv_ = in_parts.txt_lv;
  skill_ = in_parts.skill_widget;
  img_arrow_ = in_parts.img_arrow;
  sprite_hp_gauge_normal_ = in_parts.sprite_hp_gauge_normal;
  sprite_hp_gauge_poison_ = in_parts.sprite_hp_gauge_poison;
  buff_icon_ = in_parts.buff_icon;
  obj_bright_ = in_parts.obj_bright;
  skill_effect_ = in_parts.skill_effect;
  blink_ = in_parts.blink;
  star_ = in_parts.star;
}

// Runs once, from awake or from set_info, whichever comes first. current_state_ starts as NONE, so
// the set_state_normal call below is not cut short by its same-state test and really places the
// item.
void ingame_item::init() {
  if (did_init_) return;
  did_init_ = true;
  namespace c = ns_scene_ingame::controls;
  c::check_part(static_cast<bool>(contents_), TAG, "contents");
  c::check_part(static_cast<bool>(btn_), TAG, "btn");
  c::check_part(static_cast<bool>(img_pic_), TAG, "img_pic");
  c::check_part(static_cast<bool>(img_hp_gauge_), TAG, "img_hp_gauge");
  c::check_part(static_cast<bool>(skill_), TAG, "skill");
  c::check_part(static_cast<bool>(buff_icon_), TAG, "buff_icon");
  if (ns_effect::effect_ui* effect = skill_effect_.get()) effect->hide();
  set_state_normal(false);
  set_visible_arrow(false);
}

bool ingame_item::set_info(team_type in_team, std::shared_ptr<ns_unit::hero::hero_data> in_hero_data, int32_t in_lv) {
  init();
  if (!in_hero_data || in_team == ns_team::team_enum::NONE || in_lv <= 0) return false;
  team_ = in_team;
  // hero_index() reads hero_data_, so the data has to be stored before the unit search below asks
  // for the index.
  hero_data_ = std::move(in_hero_data);
  // Cleared before the fill because set_hp shows the skill widget according to this flag, and the
  // previous hero's value would otherwise carry over. fill_from_unit sets it again at its end.
  is_skill_exist_ = false;
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team_);
  const ns_unit::unit* found =
      side != nullptr ? side->get_unit_using_type(ns_unit::unit_enum::HERO, hero_index(), -1) : nullptr;
  if (found == nullptr || found->data() == nullptr) return false;
  unit_id_ = found->id();
  squad_id_ = found->squad_id();
  set_lv(in_lv);
  fill_from_unit(*found);
  return true;
}

void ingame_item::fill_from_unit(const ns_unit::unit& in_unit) {
  set_pic(hero_index());
  set_hp(in_unit.hp(), in_unit.max_hp(), in_unit.data()->prev_hp());
  set_hp_gauge(ns_unit::unit_enum::hp_gauge_type::MY_TEAM);
  set_visible_hp_gauge(true);
  set_visible_curse_gauge(false);
  set_curse(in_unit.curse(), static_cast<int32_t>(MAX_CURSE));
  set_star(team_, hero_index());
  reset_buff_icon();
  if (ns_effect::effect_ui* effect = skill_effect_.get()) effect->hide();
  // Without a tween, an item refilled while SKILL_READY jumps straight back to the normal
  // position.
  set_state_normal(false);
  // The widget decides whether there is a skill to show. The answer is kept because set_hp needs
  // it again when a hero returns after set_dead has hidden the widget.
  is_skill_exist_ = reset_skill(in_unit.get_remain_cooltime(ns_unit::cooltime_enum::SKILL), in_unit.skill_cooltime());
  set_visible_skill(is_skill_exist_);
}

void ingame_item::set_lv(int32_t in_lv) {
  if (engine::text* lv = txt_lv_.get()) lv->set_text(ns_unit::unit_mgr::str_lv(in_lv));
}

void ingame_item::set_pic(int32_t in_hero_index) {
  engine::image* pic = img_pic_.get();
  if (pic == nullptr) return;
  pic->set_sprite(ns_unit::hero::hero_mgr::instance().get_pic(in_hero_index));
  pic->owner()->set_active(true);
}

void ingame_item::set_star(team_type in_team, int32_t in_hero_index) {
  ns_pic::star_list* stars = star_.get();
  const ns_unit::hero::hero_info_mgr* heroes = battle_mgr::instance().get_hero_info_mgr(in_team);
  if (stars == nullptr || heroes == nullptr) return;
  if (const auto owned = heroes->get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)))
    stars->set_info(owned->star(), owned->awakening());
}

void ingame_item::set_hp(int32_t in_hp, int32_t in_max, int32_t in_prev) {
  engine::image* gauge = img_hp_gauge_.get();
  if (in_max < 1 || gauge == nullptr) return;
  gauge->set_fill_amount(ratio(in_hp, in_max));
  // Past this line come only heroes that are full or were at 0. With a maximum of 1000, 500 after
  // 700 stops here with just the fill changed, 1000 after 900 gets the white tint and the skill
  // widget but no flip, and 300 after 0 gets tint, widget and flip. A value below 1 stops here
  // too, so a dead hero's grey stays.
  if (in_hp < 1 || (in_hp != in_max && in_prev > 0)) return;
  set_pic_color(ns_scene_ingame::controls::WHITE);
  set_visible_skill(is_skill_exist_);
  if (in_prev <= 0) rotation_ani_start();
}

// Any type other than POISON falls back to the normal sprite.
void ingame_item::set_hp_gauge(ns_unit::unit_enum::hp_gauge_type in_type) {
  if (engine::image* gauge = img_hp_gauge_.get())
    gauge->set_sprite(in_type == ns_unit::unit_enum::hp_gauge_type::POISON ? sprite_hp_gauge_poison_
                                                                          : sprite_hp_gauge_normal_);
}

void ingame_item::set_visible_hp_gauge(bool in_is_visible) {
  if (engine::image* gauge = img_hp_gauge_.get()) set_visible(gauge->owner(), in_is_visible);
}

void ingame_item::set_visible_curse_gauge(bool in_is_visible) { set_visible(curse_gauge_.get(), in_is_visible); }

void ingame_item::set_curse(int32_t in_value, int32_t in_max) {
  engine::image* fill = img_curse_gauge_.get();
  if (in_max < 1 || fill == nullptr) return;
  fill->set_fill_amount(ratio(in_value, in_max));
}

void ingame_item::set_visible_buff_icon(int32_t in_buff_index, bool in_is_visible) {
  buff_icon_list* icons = buff_icon_.get();
  if (icons == nullptr || in_buff_index == -1) return;
  if (in_is_visible)
    icons->add_item(in_buff_index);
  else
    icons->remove_item(in_buff_index);
}

void ingame_item::reset_buff_icon() {
  if (buff_icon_list* icons = buff_icon_.get()) icons->reset();
}

bool ingame_item::reset_skill(float in_remain, float in_full) {
  skill* widget = skill_.get();
  return widget != nullptr && widget->reset(in_remain, in_full);
}

// The state follows the seconds left: with uses remaining, 0 leads to SKILL_READY and 3 to NORMAL.
// When has_enough_skill_count is false, which is also the case if the unit is not found, the
// seconds no longer matter. A missing widget or a refused set_cooltime returns false and leaves
// the state alone.
bool ingame_item::set_skill_cooltime(int32_t in_seconds) {
  skill* widget = skill_.get();
  if (widget == nullptr) return false;
  if (has_enough_skill_count()) {
    // The full cooldown may have grown since the widget read it.
    if (in_seconds > widget->max_cooltime())
      if (const ns_unit::unit* shown = unit()) widget->reset(static_cast<float>(in_seconds), shown->skill_cooltime());
    // With a widget maximum of 10, a value of 12 resets the widget first and is then set here,
    // while 8 comes straight to this line.
    if (!widget->set_cooltime(in_seconds)) return false;
    if (in_seconds < 1) {
      // Returns right after this, since the set_state_normal call at the end would undo the ready
      // state at once.
      set_state_skill_ready();
      return true;
    }
  } else {
    set_visible_skill(false);
  }
  set_state_normal(true);
  return true;
}

void ingame_item::set_state_normal(bool in_use_tween) {
  // Cooldown events can arrive again and again in the same state; without this test each one would
  // stop the running slide and start it over.
  if (current_state_ == state::NORMAL) return;
  current_state_ = state::NORMAL;
  set_pos_x(POS_X_NORMAL, in_use_tween);
  set_visible(obj_bright_.get(), false);
}

void ingame_item::set_state_skill_ready() {
  if (current_state_ == state::SKILL_READY) return;
  // Written before set_pos_x, whose completion callback takes its final position from this field.
  current_state_ = state::SKILL_READY;
  set_pos_x(pos_x_skill(), true);
  set_visible(obj_bright_.get(), true);
}

// The two sides mirror each other around 46: mine moves by +20 to 66, the enemy's by -20 to 26.
float ingame_item::pos_x_skill() const {
  return team_ == ns_team::team_enum::ENEMY_TEAM ? POS_X_SKILL_READY_ENEMY : POS_X_SKILL_READY_MY;
}

float ingame_item::pos_x_of_state() const {
  return current_state_ == state::SKILL_READY ? pos_x_skill() : POS_X_NORMAL;
}

float ingame_item::pos_x() const {
  const auto* rect = owner()->get_component<engine::rect_transform>();
  return rect != nullptr ? rect->anchored_position().x : 0.0f;
}

void ingame_item::set_pos_x(float in_x, bool in_use_tween) {
  auto* rect = owner()->get_component<engine::rect_transform>();
  if (rect == nullptr) return;
  // Both modes need this: a slide left running would overwrite the directly set position on its
  // next step.
  engine::stop_tweens(owner());
  if (!in_use_tween) {
    rect->set_anchored_position({in_x, rect->anchored_position().y});
    return;
  }
  // The callbacks run later, when the rect may be gone, so they hold a ref and test it each time
  // instead of keeping the raw pointer.
  const engine::ref<engine::rect_transform> moved(rect);
  engine::tween_params params;
  params.duration = MOVE_TIME;
  params.listener = this;
  // A newer state wins over an older slide.
  params.on_complete = [this, moved] {
    if (engine::rect_transform* r = moved.get()) r->set_anchored_position({pos_x_of_state(), r->anchored_position().y});
  };
  // Starts at the present x rather than at a state's fixed position, so a slide reversed at 56
  // goes back from 56 without a jump. y is read anew at each step and passes through unchanged,
  // which leaves the row's place in the column alone.
  engine::tween_value(owner(), rect->anchored_position().x, in_x, std::move(params), [moved](float in_value) {
    if (engine::rect_transform* r = moved.get()) r->set_anchored_position({in_value, r->anchored_position().y});
  });
}

void ingame_item::show_skill_effect() {
  if (ns_effect::effect_ui* effect = skill_effect_.get()) effect->show();
  show_blink();
}

void ingame_item::show_blink() {
  if (ns_scene_ingame::blink* flash = blink_.get()) flash->set_info(1.0f, 1.0f, 1.0f, 1.0f, BLINK_TIME, 0.0f, 1.0f, true);
}

// The position is kept for a later joker swap, which needs a place for the new hero once the dead
// unit can no longer be found. is_skill_exist_ stays as it was, so set_hp can bring the widget
// back; the hit-point gauge returns through fill_from_unit.
void ingame_item::set_dead(float in_x, float in_y) {
  dead_pos_ = {in_x, in_y};
  reset_buff_icon();
  set_state_normal(true);
  set_visible_hp_gauge(false);
  set_visible_curse_gauge(false);
  set_pic_color(ns_scene_ingame::controls::to_color(game_enum::GRAY_LITTLE_DEEP));
  set_visible_skill(false);
  rotation_ani_start();
}

void ingame_item::rotation_ani_start() {
  if (contents* flipping = contents_.get()) flipping->tween_start();
}

// A unit already in its skill state is left alone, so repeated taps do not ask for a second use.
// The flag goes on to the unit unchanged: the list passes false for a tap and true for automatic
// use.
void ingame_item::check_use_skill(bool in_is_check_auto) {
  ns_unit::unit* shown = unit();
  if (shown == nullptr || shown->is_skill_ing_state()) return;
  shown->check_use_skill(in_is_check_auto);
}

void ingame_item::set_visible_arrow(bool in_is_visible) {
  if (engine::image* arrow = img_arrow_.get()) set_visible(arrow->owner(), in_is_visible);
}

void ingame_item::add_click_listener(std::function<void()> in_action) {
  if (engine::button* btn = btn_.get()) btn->add_on_click(std::move(in_action));
}

// Searches on each call because the unit belongs to the battle side and may be gone between two
// events, so callers must expect null.
ns_unit::unit* ingame_item::unit() const {
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team_);
  return side != nullptr && team_ != ns_team::team_enum::NONE ? side->get_unit_using_id(unit_id_) : nullptr;
}

// -1 marks an item without hero data.
int32_t ingame_item::hero_index() const { return hero_data_ ? hero_data_->hero_index() : -1; }

bool ingame_item::has_enough_skill_count() const {
  const ns_unit::unit* shown = unit();
  return shown != nullptr && shown->data() != nullptr && shown->data()->has_enough_skill_count();
}

void ingame_item::set_pic_color(const engine::color& in_color) {
  if (engine::image* pic = img_pic_.get()) pic->set_color(in_color);
}

void ingame_item::set_visible_skill(bool in_is_visible) {
  if (skill* widget = skill_.get()) widget->set_visible(in_is_visible);
}

}  // namespace ns_hero_ui::ingame
