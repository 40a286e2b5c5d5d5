/*
 * Turns hits and single amounts into running sums in two stores, one per side. A call first has
 * the linked reader fill a unit_view for the unit, then picks the store by the view's team and
 * adds to the unit's row there. A hit makes four additions, a total and a kind for each of the two
 * units, while add_value makes one. The manager keeps no sums itself, so reset_stores has only the
 * two stores to empty.
 */
#include "abilities/battle_stat_mgr.h"

#include "abilities/battle_stat_info_mgr.h"
#include "frame/battle_enums.h"

namespace ns_battle_stat {

namespace {

using bse = battle_stat_enum;

int32_t add_to_side(int32_t in_type, const unit_view& in_unit, int32_t in_value) {
  return battle_stat_info_mgr::get_info_mgr(in_unit.team).add_value(in_type, in_unit, in_value);
}

}  // namespace

battle_stat_mgr& battle_stat_mgr::instance() {
  static battle_stat_mgr mgr;
  return mgr;
}

// The reader is fetched on each call, so a link replaced later takes effect at once. It is never
// called with a null unit.
bool battle_stat_mgr::read(const ns_unit::unit* in_unit, unit_view& out_view) {
  const auto reader = battle_stat_links::instance().read_unit;
  return in_unit && reader && reader(in_unit, out_view);
}

bool battle_stat_mgr::add_attack(int32_t in_attack_type, const ns_unit::unit* in_attack_unit,
                                 const ns_unit::unit* in_hurt_unit, int32_t in_value) {
  // Kinds without a case of their own, such as REFLECT and BOMB, count as ETC.
  switch (in_attack_type) {
    case ns_unit::unit_enum::NORMAL: return add_attack_normal(in_attack_unit, in_hurt_unit, in_value);
    case ns_unit::unit_enum::SKILL: return add_attack_skill(in_attack_unit, in_hurt_unit, in_value);
    default: return add_attack_etc(in_attack_unit, in_hurt_unit, in_value);
  }
}

bool battle_stat_mgr::add_attack_normal(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit,
                                        int32_t in_value) {
  return add_attack_kind(bse::ATTACK_NORMAL, bse::HURT_NORMAL, in_attack_unit, in_hurt_unit, in_value);
}

bool battle_stat_mgr::add_attack_skill(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit,
                                       int32_t in_value) {
  return add_attack_kind(bse::ATTACK_SKILL, bse::HURT_SKILL, in_attack_unit, in_hurt_unit, in_value);
}

bool battle_stat_mgr::add_attack_etc(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit,
                                     int32_t in_value) {
  return add_attack_kind(bse::ATTACK_ETC, bse::HURT_ETC, in_attack_unit, in_hurt_unit, in_value);
}

bool battle_stat_mgr::add_attack_kind(bse::type in_attack_kind, bse::type in_hurt_kind,
                                      const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit,
                                      int32_t in_value) {
  unit_view attacker;
  unit_view hurt;
  // Both units are read before the first addition, so a hit with one unreadable unit leaves no
  // half record.
  if (in_value == 0 || !read(in_attack_unit, attacker) || !read(in_hurt_unit, hurt)) return false;
  // Each unit and its side are looked up once; the four sums go in the fixed order.
  battle_stat_info_mgr& attack_side = battle_stat_info_mgr::get_info_mgr(attacker.team);
  battle_stat_info_mgr& hurt_side = battle_stat_info_mgr::get_info_mgr(hurt.team);
  attack_side.add_value(bse::ATTACK_TOTAL, attacker, in_value);
  attack_side.add_value(in_attack_kind, attacker, in_value);
  hurt_side.add_value(bse::HURT_TOTAL, hurt, in_value);
  hurt_side.add_value(in_hurt_kind, hurt, in_value);
  return true;
}

int32_t battle_stat_mgr::add_value(int32_t in_type, const ns_unit::unit* in_unit, int32_t in_value) {
  unit_view unit;
  if (in_type == bse::NONE || in_value == 0 || !read(in_unit, unit)) return -1;
  return add_to_side(in_type, unit, in_value);
}

void battle_stat_mgr::reset_stores() {
  // Each reset tells whether there was something to clear; that does not matter here.
  battle_stat_info_mgr_my::instance().reset();
  battle_stat_info_mgr_enemy::instance().reset();
}

}  // namespace ns_battle_stat
