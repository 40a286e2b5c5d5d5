/*
 * Fills the hero and soldier cards of a battle result. Both kinds of set_info blank the card, hand
 * the unit's figures to the shared show_progress and store the unit only if that accepts them.
 * Clicks and growth button refreshes work from the stored unit, so a card that was refused ignores
 * clicks. The unit is held by shared pointer, so a later refresh reads its present state, not a
 * copy from the time the card was filled.
 */
#include "battle/frame/result_unit_cards.h"

#include <algorithm>
#include <string>

#include "battle/frame/battle_frame_links.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_job_change.h"
#include "heroes/soldier_mgr.h"
#include "heroes/unit_level_mgr.h"

namespace ns_scene_ingame::result::unit {

namespace {

// Accepts null, so a card template may leave out parts.
void set_visible(engine::component* in_part, bool in_is_visible) {
  if (in_part != nullptr) in_part->owner()->set_active(in_is_visible);
}

int32_t current_party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

void unit_item_abstract::set_parts(const parts& in_parts) {
  txt_level_up_ = in_parts.txt_level_up;
  txt_exp_ = in_parts.txt_exp;
  img_gauge_bg_ = in_parts.img_gauge_bg;
  img_gauge_ = in_parts.img_gauge;
  btn_grow_ = in_parts.btn_grow;
}

// reset() is virtual, so the derived card's picture and unit are cleared here too. A card filled
// before its awake would lose what it shows.
void unit_item_abstract::awake() {
  init();
  reset();
}

void unit_item_abstract::reset() {
  if (engine::game_object* mark = txt_level_up_.get()) mark->set_active(false);
  if (engine::text* text = txt_exp_.get()) text->set_text("");
  set_visible(btn_grow_.get(), false);
  set_visible(img_gauge_bg_.get(), false);
  set_visible(img_gauge_.get(), false);
}

// Expects a card that was just reset: on false it returns before touching a part, so the blank
// look comes from the caller's reset(). With 156 experience now and 100 before, the gain is 56 and
// goes into "RESULT_EXP". At the cap the gain is not looked at, so a capped unit is shown even if
// it gained nothing.
bool unit_item_abstract::show_progress(const progress& in_progress) {
  const lang_mgr& lang = lang_mgr::instance();
  std::string text;
  if (in_progress.is_lv_max) {
    text = lang.get_text("LV_MAX");
  } else {
    const int32_t gained = in_progress.exp - in_progress.prev_exp;
    if (gained < 1) return false;
    text = ns_goods::filled_text(lang.get_text("RESULT_EXP"), util_mgr::instance().str_num(gained));
  }
  if (engine::text* exp = txt_exp_.get()) exp->set_text(text);
  // Also set at the cap, so a unit that reached its last level in this battle still gets the mark.
  if (engine::game_object* mark = txt_level_up_.get()) mark->set_active(in_progress.prev_lv < in_progress.lv);
  // Stays empty at the cap, which hides the gauge together with its background.
  std::optional<ns_unit::unit_level_data> level;
  if (!in_progress.is_lv_max)
    level = ns_unit::unit_level_mgr::instance().make_data(in_progress.type, in_progress.exp);
  set_visible(img_gauge_bg_.get(), level.has_value());
  set_visible(img_gauge_.get(), level.has_value());
  if (engine::image* gauge = img_gauge_.get(); gauge != nullptr && level)
    gauge->set_fill_amount(std::clamp(level->progress_ratio(), 0.0f, 1.0f));
  return true;
}

// An empty key hides the button and leaves its old text alone.
void unit_item_abstract::set_grow_text(std::string_view in_key) {
  btn_common* button = btn_grow_.get();
  if (button == nullptr) return;
  const bool shown = !in_key.empty();
  set_visible(button, shown);
  if (shown) button->set_text(lang_mgr::instance().get_text(in_key));
}

void hero_item::reset() {
  hero_info_.reset();
  if (ns_pic::pic_hero* picture = pic_.get()) picture->reset();
  unit_item_abstract::reset();
}

bool hero_item::set_info(const hero_ptr& in_hero_info, bool in_use_grow_btn) {
  reset();
  if (!in_hero_info) return false;
  const ns_unit::hero::hero_info& hero = *in_hero_info;
  if (!show_progress({ns_unit::unit_enum::HERO, hero.lv(), hero.prev_lv(), hero.exp(), hero.prev_exp(),
                      hero.is_lv_max()}))
    return false;
  // Stored only after show_progress accepted the hero; until then hero_index() gives -1 and a
  // refresh for a real hero passes this card by.
  hero_info_ = in_hero_info;
  if (ns_pic::pic_hero* picture = pic_.get()) picture->set_info(hero.index(), hero.lv(), hero.team());
  refresh_grow_btn(in_use_grow_btn);
  return true;
}

void hero_item::refresh_grow_btn(bool in_use_grow_btn) {
  const ns_unit::hero::hero_info* hero = hero_info_.get();
  if (!in_use_grow_btn || hero == nullptr || !hero->is_lv_max()) {
    set_grow_text({});
    return;
  }
  // The kinds of growth are offered in a fixed order: a capped hero with stars still to gain reads
  // "STAR_ADD" even if its awakening is unfinished too.
  if (!hero->is_star_max()) set_grow_text("STAR_ADD");
  else if (!hero->is_awakening_max()) set_grow_text("AWAKENING");
  else set_grow_text("TRANSCEDENCE");
}

void hero_item::onClick() {
  if (!hero_info_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().show_manage(current_party_scene(), hero_info_.get());
}

void soldier_item::reset() {
  soldier_info_.reset();
  if (ns_pic::pic_soldier* picture = pic_.get()) picture->reset();
  unit_item_abstract::reset();
}

bool soldier_item::set_info(const soldier_ptr& in_soldier_info, bool in_use_grow_btn) {
  reset();
  if (!in_soldier_info) return false;
  const ns_unit::soldier::soldier_info& soldier = *in_soldier_info;
  if (!show_progress({ns_unit::unit_enum::SOLDIER, soldier.lv(), soldier.prev_lv(), soldier.exp(),
                      soldier.prev_exp(), soldier.is_lv_max()}))
    return false;
  soldier_info_ = in_soldier_info;
  if (ns_pic::pic_soldier* picture = pic_.get()) picture->set_info(soldier.inventory_index(), soldier.team());
  refresh_grow_btn(in_use_grow_btn);
  return true;
}

// Job change is asked first and wins over transcendence. Unlike the hero's button, it is not tied
// to the level cap here; only transcendence is.
void soldier_item::refresh_grow_btn(bool in_use_grow_btn) {
  if (!in_use_grow_btn) {
    set_grow_text({});
    return;
  }
  const ns_unit::soldier::soldier_info* soldier = soldier_info_.get();
  if (soldier == nullptr) return;
  const int32_t index = soldier->soldier_index();
  // Leaves the button as it stands, which right after reset() means hidden.
  if (!ns_unit::soldier::soldier_mgr::instance().get_data(index)) return;
  if (ns_unit::soldier::util_job_change::is_job_change_enable(soldier)) set_grow_text("JOB_CHANGE");
  else if (ns_unit::soldier::soldier_mgr::instance().is_transcedence_enable(index) && soldier->is_lv_max())
    set_grow_text("TRANSCEDENCE");
  else set_grow_text({});
}

void soldier_item::onClick() {
  if (!soldier_info_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The link may be unset; the click then only plays its sound.
  if (const auto& show = battle_frame_links::instance().show_soldier_overview_have)
    show(soldier_info_->inventory_index());
}

}  // namespace ns_scene_ingame::result::unit
