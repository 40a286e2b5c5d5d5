/*
 * Moves the widgets of one joker slot between empty, filled, picked and used. reset and set_info
 * both undo the used and picked looks first, so a slot can be refilled from any state. Only the
 * hero index is stored here; whether the slot is picked, used or tappable is read back from the
 * widgets. A setter whose widget is missing does nothing, and the matching query answers false.
 */
#include "battle/controls/joker_item.h"

#include "battle/controls/control_helpers.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/part_looks.h"
#include "units/unit_mgr.h"

namespace ns_scene_ingame {

void joker_item::set_parts(const parts& in_parts) {
  btn_ = in_parts.btn;
  img_pic_ = in_parts.img_pic;
  btn_cancel_ = in_parts.btn_cancel;
  txt_lv_ = in_parts.txt_lv;
  txt_used_ = in_parts.txt_used;
  star_ = in_parts.star;
}

void joker_item::init() {
  controls::check_part(static_cast<bool>(btn_), TAG, "btn");
  controls::check_part(static_cast<bool>(img_pic_), TAG, "img_pic");
  controls::check_part(static_cast<bool>(btn_cancel_), TAG, "btn_cancel");
  controls::check_part(static_cast<bool>(txt_lv_), TAG, "txt_lv");
  controls::check_part(static_cast<bool>(txt_used_), TAG, "txt_used");
  controls::check_part(static_cast<bool>(star_), TAG, "star");
}

void joker_item::add_click_listener(std::function<void()> in_action) {
  // Later calls are ignored even with a different action. The flag is raised whether or not the
  // buttons exist, so set_parts has to come first.
  if (did_add_click_listener_) return;
  did_add_click_listener_ = true;
  if (engine::button* btn = btn_.get()) btn->add_on_click(in_action);
  // Both buttons run the same action, so the listener has to tell a pick from a cancel by itself.
  if (engine::button* cancel = btn_cancel_.get()) cancel->add_on_click(in_action);
}

void joker_item::reset() {
  hero_index_ = -1;
  // Has to precede reset_pic: it paints the picture white, which would otherwise overwrite the
  // cell's colour.
  set_unused();
  set_visible_cancel(false);
  reset_pic();
  reset_lv();
  reset_star();
  set_interactable(false);
}

void joker_item::set_info(const ns_unit::hero::hero_info& in_hero) {
  hero_index_ = in_hero.index();
  // Removes the grey and the label that set_used may have left from the slot's previous hero.
  set_unused();
  set_visible_cancel(false);
  set_pic(hero_index_);
  set_lv(in_hero.lv());
  set_star(in_hero.star(), in_hero.awakening());
  // This also lifts an earlier lock, so a slot that should stay locked must be locked again after
  // a refill.
  set_interactable(true);
}

void joker_item::set_unused() {
  set_pic_color(controls::WHITE);
  set_visible_used(false);
}

void joker_item::set_used() {
  // hero_index_ is left alone, so a used slot still tells which hero it held.
  set_interactable(false);
  set_pic_color(controls::to_color(game_enum::GRAY_LITTLE_DEEP));
  set_visible_used(true);
  set_visible_cancel(false);
}

void joker_item::set_visible_cancel(bool in_is_visible) {
  if (engine::button* cancel = btn_cancel_.get()) cancel->owner()->set_active(in_is_visible);
}

void joker_item::set_visible_used(bool in_is_visible) {
  if (engine::text* used = txt_used_.get()) used->owner()->set_active(in_is_visible);
}

void joker_item::set_pic(int32_t in_hero_index) {
  if (engine::image* pic = img_pic_.get()) pic->set_sprite(ns_unit::hero::hero_mgr::instance().get_pic(in_hero_index));
}

void joker_item::set_lv(int32_t in_lv) {
  engine::text* lv = txt_lv_.get();
  if (lv == nullptr) return;
  lv->set_text(ns_unit::unit_mgr::str_lv(in_lv));
  // reset_lv hides the label's object, so new text alone would not bring it back.
  lv->owner()->set_active(true);
}

void joker_item::set_star(int32_t in_star, int32_t in_awakening) {
  if (ns_pic::star_list* stars = star_.get()) stars->set_info(in_star, in_awakening);
}

void joker_item::reset_pic() {
  // A slot without a joker looks like every empty cell, not like a picture of one.
  if (engine::image* pic = img_pic_.get()) ns_ui::make_cell(*pic);
}

void joker_item::reset_lv() {
  if (engine::text* lv = txt_lv_.get()) lv->owner()->set_active(false);
}

void joker_item::reset_star() {
  if (ns_pic::star_list* stars = star_.get()) stars->reset();
}

bool joker_item::interactable() const {
  const engine::button* btn = btn_.get();
  return btn != nullptr && btn->interactable();
}

void joker_item::set_interactable(bool in_interactable) {
  if (engine::button* btn = btn_.get()) btn->set_interactable(in_interactable);
}

bool joker_item::is_cancel_visible() const {
  const engine::button* cancel = btn_cancel_.get();
  return cancel != nullptr && cancel->owner()->active_self();
}

bool joker_item::is_used_visible() const {
  const engine::text* used = txt_used_.get();
  return used != nullptr && used->owner()->active_self();
}

void joker_item::set_pic_color(const engine::color& in_color) {
  if (engine::image* pic = img_pic_.get()) pic->set_color(in_color);
}

}  // namespace ns_scene_ingame
