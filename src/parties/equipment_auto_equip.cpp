/*
 * Fills the equipment slots of heroes in one scene with the best items available to them. For each
 * slot the candidates are gathered from the inventory, sorted by weapon kind, grade and stats, and
 * the front one goes to equip_set; the accepted inventory indices collect in a vector passed down
 * through the calls. The single-hero equip_auto can finish with refresh, send and notice itself,
 * while the hero-list overload skips these per hero and refreshes and sends once at the end. What
 * is worn lives in the wear store, which is read again for every slot.
 */
#include "parties/equipment_auto_equip.h"

#include <algorithm>
#include <array>
#include <span>

#include "frame/lang_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_proper_type.h"
#include "ui/notice_mgr.h"

namespace ns_equipment {

namespace {

using ns_unit::stat_enum;
using sub_type = equipment_enum::sub_type;
using type = equipment_enum::type;
using wear_store = ns_equipment_equip::equipment_equip_info_mgr_my;

constexpr std::array<type, 4> SLOT_ORDER = {type::WEAPON, type::SHIELD, type::RING, type::NECKLACE};
// The position is the rank: A is 0, SET is 1 and D is 4. A grade missing here gets 5 from rank_in
// and sorts behind all of them.
constexpr std::array<int32_t, 5> GRADE_ORDER = {equipment_enum::A, equipment_enum::SET, equipment_enum::B,
                                                equipment_enum::C, equipment_enum::D};

// In this and the following stat lists the order is the priority: a later stat counts only when
// the earlier ones did not decide.
constexpr std::array<int, 5> WEAPON_PHYSICAL = {stat_enum::ATTACK, stat_enum::ATTACK_SPEED, stat_enum::SKILL_ATTACK,
                                                stat_enum::CRITICAL_RATIO, stat_enum::CRITICAL_PROB};
constexpr std::array<int, 5> WEAPON_MAGIC = {stat_enum::SKILL_ATTACK, stat_enum::ATTACK, stat_enum::ATTACK_SPEED,
                                             stat_enum::CRITICAL_RATIO, stat_enum::CRITICAL_PROB};
constexpr std::array<int, 5> SHIELD = {stat_enum::DEFENSE, stat_enum::HP, stat_enum::SKILL_DEFENSE,
                                       stat_enum::DODGE_PROB, stat_enum::MOVE_SPEED};
constexpr std::array<int, 9> RING_PHYSICAL = {stat_enum::ATTACK,        stat_enum::DEFENSE,      stat_enum::SKILL_ATTACK,
                                              stat_enum::SKILL_DEFENSE, stat_enum::HP,           stat_enum::ATTACK_SPEED,
                                              stat_enum::CRITICAL_RATIO, stat_enum::CRITICAL_PROB, stat_enum::DODGE_PROB};
constexpr std::array<int, 9> RING_MAGIC = {stat_enum::SKILL_ATTACK,   stat_enum::SKILL_DEFENSE, stat_enum::ATTACK,
                                           stat_enum::DEFENSE,        stat_enum::HP,            stat_enum::ATTACK_SPEED,
                                           stat_enum::CRITICAL_RATIO, stat_enum::CRITICAL_PROB, stat_enum::DODGE_PROB};
constexpr std::array<int, 9> NECKLACE = {
    stat_enum::RESISTANCE_POISON,   stat_enum::RESISTANCE_CURSE,         stat_enum::RESISTANCE_DAZZLE,
    stat_enum::RESISTANCE_STUN,     stat_enum::RESISTANCE_BLEEDING,      stat_enum::RESISTANCE_BLOOD_SUCKING,
    stat_enum::RESISTANCE_SHOCK,    stat_enum::RESISTANCE_KNOCK_BACK,    stat_enum::RESISTANCE_SLOW};

// The weapon kinds in the order a hero of that kind prefers them.
std::array<sub_type, 3> weapon_preference(int32_t in_kind) {
  if (in_kind == static_cast<int32_t>(sub_type::BOW)) return {sub_type::BOW, sub_type::SWORD, sub_type::CANE};
  if (in_kind == static_cast<int32_t>(sub_type::CANE)) return {sub_type::CANE, sub_type::BOW, sub_type::SWORD};
  // Every other kind lands here, a negative one too, but compare_items asks only for kinds from 0
  // up.
  return {sub_type::SWORD, sub_type::BOW, sub_type::CANE};
}

// Without a known weapon kind, weapons and rings get an empty list, so grade alone ranks them.
// Shields and necklaces use the same list for every hero.
std::span<const int> stat_list(type in_type, int32_t in_kind) {
  const bool has_kind = in_kind >= 0;
  const bool is_cane = in_kind == static_cast<int32_t>(sub_type::CANE);
  switch (in_type) {
    // The explicit spans give both branches of the conditional one type; arrays of different
    // lengths would not convert to each other.
    case type::WEAPON: return has_kind ? (is_cane ? std::span<const int>(WEAPON_MAGIC) : WEAPON_PHYSICAL) : std::span<const int>();
    case type::SHIELD: return SHIELD;
    case type::RING: return has_kind ? (is_cane ? std::span<const int>(RING_MAGIC) : RING_PHYSICAL) : std::span<const int>();
    case type::NECKLACE: return NECKLACE;
    default: return {};
  }
}

template <class List>
int rank_in(const List& in_list, auto in_value) {
  // A value that is not found yields the list's size, one past the last rank, so no separate check
  // is needed.
  const auto at = std::find(in_list.begin(), in_list.end(), in_value);
  return static_cast<int>(at - in_list.begin());
}

// Negative when a comes first, positive when b does, 0 when equal.
int compare_items(const equipment_info* a, const equipment_info* b, type in_type, int32_t in_kind) {
  if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
  if (in_type == type::WEAPON && in_kind >= 0) {
    const auto order = weapon_preference(in_kind);
    // The weapon kind outweighs grade. For a bow hero a D sword has rank 1 and an A cane rank 2,
    // so the difference of -1 puts the sword first.
    if (const int d = rank_in(order, a->sub_type()) - rank_in(order, b->sub_type())) return d;
  }
  // Reached when the kinds tie or do not matter. A against B gives 0 - 2 = -2, so A leads whatever
  // the stats are.
  if (const int d = rank_in(GRADE_ORDER, static_cast<int32_t>(a->grade())) -
                    rank_in(GRADE_ORDER, static_cast<int32_t>(b->grade())))
    return d;
  for (int stat : stat_list(in_type, in_kind)) {
    if (!a->get_stat_using_index(stat) || !b->get_stat_using_index(stat)) continue;
    const float va = a->get_stat_value_include_reinforcement_using_index(stat);
    const float vb = b->get_stat_value_include_reinforcement_using_index(stat);
    // The higher value, reinforcement included, comes first, and the first difference ends the
    // comparison.
    if (va != vb) return va > vb ? -1 : 1;
  }
  return 0;
}

}  // namespace

std::vector<auto_equip_rules::info_ptr> auto_equip_rules::get_equipment_info_list(int32_t in_scene_index,
                                                                                int32_t in_hero_index, type in_type,
                                                                                bool in_include_unsuitable) const {
  std::vector<info_ptr> out;
  const equipment_info_struct* group = equipment_info_mgr_my::instance().get_item(in_type);
  if (!group) return out;
  const wear_store& wear = wear_store::instance();
  // The item in this hero's own slot is remembered so that the filter below can let it through.
  const int32_t worn = wear.get_inventory_index(in_scene_index, in_hero_index, static_cast<int32_t>(in_type));
  for (int32_t index : group->index_list()) {
    info_ptr item = group->get_info_using_inventory_index(index);
    if (!item || item->is_hidden()) continue;
    if (!in_include_unsuitable && !proper_type_.is_proper_type(item->base_data().get(), in_hero_index)) continue;
    // Items worn elsewhere in this scene are left out, so no hero is stripped for another. The
    // hero's own item stays in and competes; without it, a worse item could win the slot and
    // replace it.
    if (index != worn && wear.is_equipped(in_scene_index, index)) continue;
    out.push_back(std::move(item));
  }
  return out;
}

void auto_equip_rules::sort_list(std::vector<info_ptr>& io_list, type in_type, int32_t in_weapon_sub_type) const {
  // The stable sort keeps equal items in the inventory group's order, so the same inventory gives
  // the same pick each time.
  std::stable_sort(io_list.begin(), io_list.end(), [in_type, in_weapon_sub_type](const info_ptr& a, const info_ptr& b) {
    return compare_items(a.get(), b.get(), in_type, in_weapon_sub_type) < 0;
  });
}

// Handles one slot and returns true only when a new item went in. A filled slot in empty-only
// mode, no candidates and a refusal by equip_set all leave io_worn untouched.
bool auto_equip_rules::equip_auto_internal(int32_t in_scene_index, int32_t in_hero_index, type in_type,
                                           bool in_include_unsuitable, bool in_empty_only,
                                           std::vector<int32_t>& io_worn) {
  const int32_t slot = static_cast<int32_t>(in_type);
  // Inventory index 0 counts as a worn item; only a negative index means the slot is empty.
  if (in_empty_only && wear_store::instance().get_inventory_index(in_scene_index, in_hero_index, slot) >= 0)
    return false;
  std::vector<info_ptr> candidates =
      get_equipment_info_list(in_scene_index, in_hero_index, in_type, in_include_unsuitable);
  if (candidates.empty()) return false;
  sort_list(candidates, in_type, proper_type_.get_weapon_sub_type(in_hero_index));
  const int32_t best = candidates.front()->inventory_index();
  // The item already in the slot is refused as worn: the slot keeps it, unlisted.
  if (!equip_.equip_set(slot, in_hero_index, best, in_scene_index, false, false, false)) return false;
  // Added only after equip_set accepted it, so the list names actual changes and can be sent as it
  // is.
  io_worn.push_back(best);
  return true;
}

// Appends to out_worn and never clears it, which lets one vector gather the items of several
// heroes. An absent scene, list, hero or equip entry returns 0 before any slot is touched.
int auto_equip_rules::equip_auto(int32_t in_scene_index, int32_t in_hero_index, bool in_include_unsuitable,
                                 bool in_empty_only, bool in_after_process, std::vector<int32_t>* out_worn) {
  if (in_scene_index == -1 || !out_worn) return 0;
  if (!ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index)))
    return 0;
  if (!wear_store::instance().get_equip_info(in_scene_index, in_hero_index, true)) return 0;
  // The caller may pass a list that already has entries, so the size before the loop shows whether
  // this hero gained anything: 2 before and 2 after means no refresh, send or notice.
  const size_t before = out_worn->size();
  for (type slot : SLOT_ORDER)
    equip_auto_internal(in_scene_index, in_hero_index, slot, in_include_unsuitable, in_empty_only, *out_worn);
  // The hero-list overload leaves here, before the per-hero follow-up; it judges by the shared
  // list and ignores this result.
  if (!in_after_process) return out_worn->empty() ? 0 : 1;
  if (out_worn->size() == before) return 0;
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.dispatch_item_unselect();
  mgr.dispatch_refresh();
  refresh_and_send(in_scene_index, *out_worn);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("EQUIP_AUTO_NOTICE"));
  return 1;
}

int auto_equip_rules::equip_auto(int32_t in_scene_index, const std::vector<int32_t>& in_heroes,
                                 bool in_include_unsuitable, bool in_empty_only) {
  if (in_scene_index == -1 || in_heroes.empty()) return 0;
  std::vector<int32_t> worn;
  // Heroes are served in the order given, so an earlier one has first choice of an item that suits
  // several.
  for (int32_t hero : in_heroes) equip_auto(in_scene_index, hero, in_include_unsuitable, in_empty_only, false, &worn);
  if (worn.empty()) return 0;
  // The items are already equipped at this point, so 0 can also mean that auto_set returned false.
  return refresh_and_send(in_scene_index, worn) ? 1 : 0;
}

// Both equip_auto paths end here: the scene's global buff is refreshed first, then the whole list
// goes out in a single auto_set call.
bool auto_equip_rules::refresh_and_send(int32_t in_scene_index, const std::vector<int32_t>& in_worn) {
  wear_store::instance().refresh_global_buff(in_scene_index);
  return ns_equipment_equip::equipment_equip_connect_mgr::instance().auto_set(in_scene_index, &in_worn);
}

}  // namespace ns_equipment
