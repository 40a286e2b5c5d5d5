/*
 * Fills hero, soldier and monster portraits by asking picture_links for sprites, texts and party
 * or ownership facts, then passing the answers to the shared show helpers. A set_info call made
 * before the picture is initialised only stores its arguments; set_info_reserved later replays
 * them through the same set_info and clears the store. Once initialised, set_info runs the single
 * setters in turn, and each of them can also be called alone.
 */
#include "ui/pic_units.h"

#include <string>

#include "frame/sprite_name_common.h"

namespace ns_pic {
namespace {

using ns_unit::unit_enum;

// The fallback -1 applies when no current scene is registered; the party, joker and soldier
// lookups then receive -1 as their scene.
int32_t party_scene() { return ask(ns_ui::picture_links::instance().current_battle_scene_for_party, -1); }

std::string unit_name(unit_enum::unit_type in_type, int32_t in_index) {
  return ask(ns_ui::picture_links::instance().unit_name, std::string(), static_cast<int32_t>(in_type), in_index);
}

std::string level_text(int in_lv) { return ask(ns_ui::picture_links::instance().str_lv, std::string(), in_lv); }

}  // namespace

// --- hero -----------------------------------------------------------------------

bool pic_hero::set_info(hero_index in_hero_index, int in_lv, team_type in_team) {
  // NONE is refused before the reserve step, so it cannot overwrite an earlier reservation, and
  // set_info_reserved can replay an empty reservation without effect.
  if (in_hero_index == hero_index::NONE) return false;
  if (!did_init_) {
    hero_index_reserved_ = in_hero_index;
    lv_reserved_ = in_lv;
    team_reserved_ = in_team;
    return true;
  }
  // The setters' results are ignored: a picture without a mark or star list, or a hero the side
  // does not own, still returns true.
  set_pic(in_hero_index);
  set_lv(in_lv);
  set_equip(in_hero_index, in_team);
  set_name(in_hero_index);
  set_star(in_hero_index, in_team);
  return true;
}

bool pic_hero::set_pic(hero_index in_hero_index) {
  return show_pic_or_empty(ask(links().hero_pic, engine::sprite_ptr(), static_cast<int32_t>(in_hero_index)));
}

bool pic_hero::set_lv(int in_lv) { return show_lv(in_lv, level_text(in_lv)); }

// The result tells whether a mark is now shown, not whether the call was valid.
bool pic_hero::set_equip(hero_index in_hero_index, team_type in_team) {
  if (!img_equip_) return false;
  if (use_equip_ && in_hero_index != hero_index::NONE) {
    const int32_t scene = party_scene();
    // The party is asked before the joker slots, so a hero reported in both gets the party mark.
    if (ask(links().is_party, false, static_cast<int32_t>(in_team), scene, static_cast<int32_t>(in_hero_index)))
      return set_equip_party();
    if (ask(links().is_joker, false, static_cast<int32_t>(in_team), scene, static_cast<int32_t>(in_hero_index)))
      return set_equip_joker();
  }
  // Reached when marks are turned off, the hero is NONE or neither lookup matched; hiding removes
  // a mark left by the hero shown before.
  reset_equip();
  return false;
}

bool pic_hero::set_equip_party() {
  return set_equip_internal(ns_ui::common_sprite(ns_atlas::sprite_name_common::SYMBOL_EQUIP));
}

bool pic_hero::set_equip_joker() {
  return set_equip_internal(ns_ui::common_sprite(ns_atlas::sprite_name_common::SYMBOL_JOKER));
}

bool pic_hero::reset_equip() {
  if (!img_equip_) return false;
  set_visible(img_equip_.get(), false);
  return true;
}

bool pic_hero::set_equip_internal(engine::sprite_ptr in_sprite) {
  engine::image* mark = img_equip_.get();
  if (!mark) return false;
  // A missing sprite hides the mark, since leaving it visible would keep the previous hero's
  // symbol.
  if (!in_sprite) {
    set_visible(mark, false);
    return false;
  }
  mark->set_sprite(std::move(in_sprite));
  set_visible(mark, true);
  return true;
}

bool pic_hero::set_name(hero_index in_hero_index) {
  return show_name(unit_name(unit_enum::HERO, static_cast<int32_t>(in_hero_index)));
}

bool pic_hero::set_star(hero_index in_hero_index, team_type in_team) {
  star_list* stars = star_.get();
  if (!stars) return false;
  // Turned-off stars count as handled, hence true although nothing is shown; the owned-hero lookup
  // is skipped.
  if (!use_star_) {
    set_visible(stars, false);
    return true;
  }
  const std::optional<ns_ui::hero_record> hero = ask(links().owned_hero, std::optional<ns_ui::hero_record>(),
                                                     static_cast<int32_t>(in_team), static_cast<int32_t>(in_hero_index));
  if (!hero) return false;
  stars->set_info(hero->star, hero->awakening);
  set_visible(stars, true);
  return true;
}

bool pic_hero::reset_star() {
  star_list* stars = star_.get();
  return stars && stars->reset();
}

bool pic_hero::reset() {
  pic_abstract::reset();
  reset_equip();
  reset_star();
  return true;
}

bool pic_hero::set_info_reserved() {
  // did_init_ must already be set here: otherwise set_info would only store the same values again
  // and the lines below would erase them.
  set_info(hero_index_reserved_, lv_reserved_, team_reserved_);
  hero_index_reserved_ = hero_index::NONE;
  lv_reserved_ = -1;
  team_reserved_ = team_type::NONE;
  return true;
}

// --- soldier ----------------------------------------------------------------------

bool pic_soldier::set_info(const ns_ui::soldier_record* in_soldier_info) {
  if (in_soldier_info == nullptr) return false;
  if (!did_init_) {
    // The whole record is copied, so the caller's record need not live until the replay.
    soldier_info_reserved_ = *in_soldier_info;
    return true;
  }
  const ns_ui::soldier_record& s = *in_soldier_info;
  // Set only once the picture is initialised, so soldier_index() does not yet report a soldier
  // whose record is merely reserved.
  soldier_index_ = s.soldier_index;
  set_pic(s.soldier_index);
  set_lv(s.lv);
  set_pic_hero(static_cast<team_type>(s.team), s.inventory_index);
  set_lock(s.is_lock);
  set_name(s.soldier_index);
  return true;
}

bool pic_soldier::set_info(int32_t in_soldier_index, int in_lv) {
  if (reserve_index_lv(soldier_index_reserved_, lv_reserved_, in_soldier_index, in_lv)) return true;
  soldier_index_ = in_soldier_index;
  set_pic(in_soldier_index);
  set_lv(in_lv);
  // A table soldier has no owner data, so the lock here and the hero face below are turned off
  // explicitly in case an owned soldier was shown before.
  set_lock(false);
  set_name(in_soldier_index);
  set_visible(img_pic_hero_.get(), false);
  return true;
}

// The record is looked up at the time of the call, even before initialisation; a reservation
// therefore shows the soldier as it was then, not as it is at the replay.
bool pic_soldier::set_info(int32_t in_inventory_index, team_type in_team) {
  if (in_inventory_index < 0) return false;
  const std::optional<ns_ui::soldier_record> s = ask(links().owned_soldier, std::optional<ns_ui::soldier_record>(),
                                                     static_cast<int32_t>(in_team), in_inventory_index);
  if (!s) return false;
  return set_info(&*s);
}

bool pic_soldier::set_pic(int32_t in_soldier_index) {
  return show_pic_or_empty(ask(links().soldier_pic, engine::sprite_ptr(), in_soldier_index));
}

bool pic_soldier::set_lv(int in_lv) { return show_lv(in_lv, level_text(in_lv)); }

bool pic_soldier::set_name(int32_t in_soldier_index) { return show_name(unit_name(unit_enum::SOLDIER, in_soldier_index)); }

bool pic_soldier::set_lock(bool in_is_lock) { return set_visible_if(img_lock_.get(), in_is_lock); }

hero_index pic_soldier::get_equipped_hero_index(team_type in_team, int32_t in_inventory_index) const {
  // A negative inventory index means the soldier is not owned, so no hero can have it and the link
  // is not asked.
  if (in_inventory_index < 0) return hero_index::NONE;
  return static_cast<hero_index>(
      ask(links().soldier_hero, -1, static_cast<int32_t>(in_team), party_scene(), in_inventory_index));
}

bool pic_soldier::set_pic_hero(team_type in_team, int32_t in_inventory_index) {
  if (!img_pic_hero_) return false;
  // With hero faces turned off the lookup is skipped and NONE is passed on, the same value as for
  // a soldier serving nobody.
  const hero_index hero = use_hero_pic_ ? get_equipped_hero_index(in_team, in_inventory_index) : hero_index::NONE;
  return show_hero_pic(img_pic_hero_.get(), hero);
}

bool pic_soldier::reset() {
  pic_abstract::reset();
  set_visible(img_lock_.get(), false);
  set_visible(img_pic_hero_.get(), false);
  soldier_index_ = -1;
  return true;
}

bool pic_soldier::set_info_reserved() {
  // A reserved record wins over a reserved index and level, and with neither present nothing is
  // replayed.
  if (soldier_info_reserved_)
    set_info(&*soldier_info_reserved_);
  else if (soldier_index_reserved_ != -1)
    set_info(soldier_index_reserved_, lv_reserved_);
  // Cleared only after the replay, because set_info reads the record through a pointer into this
  // very member.
  soldier_info_reserved_.reset();
  soldier_index_reserved_ = -1;
  lv_reserved_ = -1;
  return true;
}

// --- monster ----------------------------------------------------------------------

bool pic_monster::set_info(int32_t in_monster_index, int in_lv) {
  // A true result means the index and level were only stored for set_info_reserved, so nothing is
  // drawn yet.
  if (reserve_index_lv(monster_index_reserved_, lv_reserved_, in_monster_index, in_lv)) return true;
  set_pic(in_monster_index);
  set_lv(in_lv);
  set_name(in_monster_index);
  return true;
}

// With the default link, index 12 asks the monster atlas for the sprite "12", and a negative index
// gives a null sprite.
bool pic_monster::set_pic(int32_t in_monster_index) {
  return show_pic_or_empty(ask(links().monster_pic, engine::sprite_ptr(), in_monster_index));
}

bool pic_monster::set_lv(int in_lv) { return show_lv(in_lv, level_text(in_lv)); }

bool pic_monster::set_name(int32_t in_monster_index) { return show_name(unit_name(unit_enum::MONSTER, in_monster_index)); }

bool pic_monster::set_info_reserved() {
  set_info(monster_index_reserved_, lv_reserved_);
  monster_index_reserved_ = -1;
  lv_reserved_ = -1;
  return true;
}

}  // namespace ns_pic
