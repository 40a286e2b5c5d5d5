/*
 * Walks the current set's party slots, then its joker slots, and offers each hero found there
 * experience, followed by that hero's soldiers. Gains are collected on the way, and the stores are
 * saved once at the end.
 */
#include "parties/util_exp.h"

#include <algorithm>

#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "units/stat_round.h"

namespace ns_party {

// The float product is rounded with halves going to the even number: 5 gives 3.5 and so 4, while
// 15 gives 10.5 and so 10.
int32_t util_exp::joker_exp(int32_t in_exp) {
  const float share = static_cast<float>(in_exp) * 0.7f;
  return std::max(1, ns_unit::round_half_even_int(share));
}

void util_exp::add_hero(int32_t in_scene, int32_t in_hero_index, int32_t in_exp, exp_gains& io_gains) const {
  const int32_t gain = ns_unit::hero::hero_info_mgr_my::instance().add_exp(
      static_cast<ns_unit::hero::hero_enum::index>(in_hero_index), in_exp, false, -1, -1, 0, false);
  // A hero who gains nothing is left out of the result, but the soldiers below are still offered
  // the full in_exp, not the hero's actual gain.
  if (gain > 0) io_gains.heroes.emplace_back(in_hero_index, gain);
  const party_links& links = party_links::instance();
  if (!links.soldier_slots || !links.soldier_add_exp) return;
  for (const party_links::soldier_slot& s : links.soldier_slots(in_scene, in_hero_index)) {
    if (s.inventory_index < 0) continue;
    if (const int32_t soldier_gain = links.soldier_add_exp(s.inventory_index, in_exp); soldier_gain > 0)
      io_gains.soldiers.emplace_back(s.inventory_index, soldier_gain);
  }
}

std::optional<exp_gains> util_exp::add_exp(int32_t in_scene, int32_t in_exp) const {
  if (in_exp < 1) return std::nullopt;
  const party_info* set = party_info_mgr_my::instance().get_party_info(in_scene, -1);
  if (!set || set->party_index_list().empty()) return std::nullopt;
  // From here on the result has a value, even if both lists stay empty because nobody gained.
  exp_gains gains;
  for (int32_t slot : set->party_index_list())
    if (const int32_t hero = set->get_party_hero_index(slot); hero != -1) add_hero(in_scene, hero, in_exp, gains);
  const int32_t joker = joker_exp(in_exp);
  for (int32_t slot : set->joker_index_list())
    if (const int32_t hero = set->get_joker_hero_index(slot); hero != -1) add_hero(in_scene, hero, joker, gains);
  ns_unit::hero::hero_info_mgr_my::instance().save();
  if (const auto& save = party_links::instance().soldier_save) save();
  return gains;
}

}  // namespace ns_party
