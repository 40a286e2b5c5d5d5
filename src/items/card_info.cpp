/*
 * Keeps one card's numbers in protected form, together with its table row and its rolled stats.
 * The row is found from the card index and can be null, so work that depends on it stops early
 * without one. Monster cards roll summoner ratios and other types roll an ability, and both can
 * also be loaded from the server or cloned. They are stored as base values, and the level is
 * applied only when they are read through the using_level methods.
 */
#include "items/card_info.h"

#include <algorithm>
#include <cstdint>

#include "abilities/ability_links.h"
#include "abilities/ability_mgr.h"
#include "frame/scene_enum.h"
#include "frame/server_range.h"
#include "frame/scene_mgr.h"
#include "items/card_data.h"
#include "items/card_info_mgr.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_util_stat_make.h"
#include "items/protected_int_cache.h"

namespace ns_card {

namespace {

// The intro battle always deals the third ability of a card.
constexpr int32_t INTRO_BATTLE_LIST_INDEX = 2;

bool is_intro_battle() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->get_scene_type(scenes->current_origin_scene_index()) ==
                       ns_scene::scene_enum::type_holder::CINEMA_BATTLE;
}

// Clamps one ratio into its range; true when it moved.
template <class Get, class Set>
bool clamp_ratio(Get in_get, Set in_set, const card_ratio_range& in_range) {
  const float value = in_get();
  // std::clamp is undefined when the lower bound is above the upper one, so the upper bound is
  // raised to at least min. A range of min 5 and max 3 therefore turns every value into 5.
  const float clamped = std::clamp(value, in_range.min, std::max(in_range.min, in_range.max));
  if (clamped == value) return false;
  in_set(clamped);
  return true;
}

}  // namespace

// A card made this way starts at level 0, unlocked and marked as new. It has no ability or
// summoner ratios until they are rolled, loaded or cloned.
card_info::card_info(int32_t in_inventory_index, card_enum::index in_card_index)
    : card_info(in_inventory_index, in_card_index, 0, 0, false, true) {}

card_info::card_info(int32_t in_inventory_index, card_enum::index in_card_index, int32_t in_lv, int32_t in_fail_count,
                     bool in_is_lock, bool in_is_new)
    : inventory_index_e_(ns_items::protected_int(in_inventory_index)),
      card_index_e_(ns_items::protected_int(in_card_index)),
      lv_e_(ns_items::protected_int(in_lv < 0 ? 0 : in_lv)),
      fail_count_e_(ns_items::protected_int(in_fail_count)),
      is_lock_(in_is_lock),
      is_new_(in_is_new) {
  // Reads the card index back from its protected field, so it can run only after the initialisers.
  // An index without a table row leaves card_data_ null, and the card still exists.
  set_data();
}

bool card_info::set_data() {
  card_data_ = local_data::instance().get_data_using_index(card_index());
  return card_data_ != nullptr;
}

// The inventory index, fail count and new flag are not copied, so the target keeps its own place
// in the inventory. set_data has to follow the copied card index, or the row would still be that
// of the old card. The result is false only for a null source, even if no row is found.
bool card_info::clone(const card_info* in_src) {
  if (!in_src) return false;
  card_index_e_ = ns_items::protected_int(in_src->card_index());
  lv_e_ = ns_items::protected_int(in_src->level());
  is_lock_ = in_src->is_lock_;
  clone_ability(*in_src);
  clone_stat_summoner(*in_src);
  set_data();
  return true;
}

bool card_info::clone_ability(const card_info& in_src) {
  // The ability is copied rather than shared, because check_exception_ability passes it on for
  // correction and a shared one would change the source card too. Without an ability the list
  // index goes back to -1.
  ability_ = in_src.ability_ ? std::make_shared<ns_ability::ability_stat_data>(*in_src.ability_) : nullptr;
  ability_list_index_ = in_src.ability_ ? in_src.ability_list_index_ : -1;
  return ability_ != nullptr;
}

bool card_info::clone_stat_summoner(const card_info& in_src) {
  stat_summoner_ = in_src.stat_summoner_;
  return stat_summoner_.has_value();
}

bool card_info::check_exception() {
  if (!card_data_) return false;
  // Both results are stored before they are combined. Joining the two calls directly with || would
  // skip the summoner check whenever the ability had changed.
  const bool ability_changed = check_exception_ability();
  const bool summoner_changed = check_exception_stat_summoner();
  return ability_changed || summoner_changed;
}

// Compares the stored ability with the row entry it was rolled from, found by ability_list_index_.
// Without an ability, a row or that entry there is nothing to compare and the result is false.
bool card_info::check_exception_ability() {
  if (!ability_ || !card_data_) return false;
  auto entry = card_data_->get_ability_using_index(ability_list_index_);
  if (!entry) return false;
  return ns_ability::ability_mgr::instance().check_exception(ability_.get(), entry.get());
}

bool card_info::check_exception_stat_summoner() {
  const card_monster_data* row = card_data_ ? card_data_->monster_data() : nullptr;
  if (!stat_summoner_ || !row) return false;
  ns_unit::stat_summoner_data& s = *stat_summoner_;
  // The |= operator does not short-circuit, so all five ratios are clamped even after the first
  // one has moved.
  bool changed = false;
  changed |= clamp_ratio([&] { return s.attack_ratio(); }, [&](float v) { s.set_attack_ratio(v); }, row->attack());
  changed |= clamp_ratio([&] { return s.defense_ratio(); }, [&](float v) { s.set_defense_ratio(v); }, row->defense());
  changed |= clamp_ratio([&] { return s.skill_attack_ratio(); }, [&](float v) { s.set_skill_attack_ratio(v); },
                         row->skill_attack());
  changed |= clamp_ratio([&] { return s.skill_defense_ratio(); }, [&](float v) { s.set_skill_defense_ratio(v); },
                         row->skill_defense());
  changed |= clamp_ratio([&] { return s.hp_ratio(); }, [&](float v) { s.set_hp_ratio(v); }, row->hp());
  return changed;
}

bool card_info::load_from_server(int32_t in_lv, int32_t in_fail_count, bool in_is_lock, bool in_is_new) {
  // The level drives the refund and cost walks level by level: held to its range.
  set_level(server_range::held(TAG, "card level", in_lv, 0, card_enum::MAX_LV_DEFAULT));
  set_reinforcement_fail_count(server_range::held(TAG, "card fail count", in_fail_count, 0, INT32_MAX));
  is_lock_ = in_is_lock;
  is_new_ = in_is_new;
  return true;
}

// Duration comes before cooltime in these parameters, but the ability_stat_data constructor below
// takes cooltime before duration. Both are floats, so a swap would compile unnoticed. On a false
// return the previous ability stays in place.
bool card_info::load_ability_from_server(int32_t in_ability_index, int32_t in_ability_list_index, float in_ratio,
                                         float in_prob, float in_duration, float in_cooltime) {
  if (in_ability_list_index < 0 || in_ability_index == -1 || !card_data_) return false;
  auto entry = card_data_->get_ability_using_index(in_ability_list_index);
  if (!entry) return false;
  const auto* prototype = card_data_->normal_data()->get_prototype(in_ability_list_index);
  if (prototype && prototype->index() == in_ability_index) {
    // The entry's fixed numbers are encoded once per table row; only the rolled ones are written.
    ability_ = std::make_shared<ns_ability::ability_stat_data>(*prototype);
    // These setters work on the card's own copy, so the prototype shared through the table row
    // keeps its values.
    ability_->set_ratio(in_ratio);
    ability_->set_probability(in_prob);
    ability_->set_cooltime(in_cooltime);
    ability_->set_duration(in_duration);
  } else {
    // Used when there is no prototype or it belongs to another ability than the one named by the
    // server. The rolled numbers come from the server, and the range, target and source stat from
    // the row's entry.
    ability_ = std::make_shared<ns_ability::ability_stat_data>(
        static_cast<ns_ability::ability_enum::index>(in_ability_index), in_ratio, in_prob, in_cooltime, in_duration,
        entry->range(), entry->range_circle(), entry->target_type(), entry->src_stat_index());
  }
  ability_list_index_ = in_ability_list_index;
  return true;
}

// The five ratios are base values without the growth per level, which stat_summoner_using_level
// adds. Earlier ratios are replaced.
bool card_info::load_stat_summoer_from_server(float in_attack, float in_defense, float in_skill_attack,
                                              float in_skill_defense, float in_hp) {
  if (!card_data_) return false;
  stat_summoner_.emplace(in_attack, in_defense, in_skill_attack, in_skill_defense, in_hp);
  return true;
}

bool card_info::make_all_stat() {
  if (!card_data_ || card_data_->type() == card_enum::type::MONSTER) return false;
  const util_stat_make& maker = util_stat_make::instance();
  // The draw also tells whether the card has anything to roll, so it comes first even in the intro
  // battle, where its result is then replaced by the fixed index.
  int32_t list_index = maker.make_random_index(card_data_.get());
  if (list_index < 0) return false;
  if (is_intro_battle()) list_index = INTRO_BATTLE_LIST_INDEX;
  auto made = maker.ability_make(card_data_.get(), list_index);
  if (!made) return false;
  // The ability and its list index are assigned together, and only after the roll has succeeded. A
  // failed roll leaves the former pair intact, and the index keeps pointing at the entry that the
  // ability came from.
  ability_ = std::move(made);
  ability_list_index_ = list_index;
  return true;
}

bool card_info::make_stat_summoner() {
  if (!card_data_ || card_data_->type() != card_enum::type::MONSTER) return false;
  stat_summoner_ = util_stat_make::instance().stat_summoner_make(card_data_->monster_data());
  return stat_summoner_.has_value();
}

// The flag is flipped first, so the notice, the save, the refresh and the lock request all work
// with the new state.
bool card_info::toggle_lock() {
  is_lock_ = !is_lock_;
  if (const auto& notice = ns_ability::ability_links::instance().show_lock_notice) notice(is_lock_);
  card_info_mgr_my::instance().save();
  card_mgr::instance().dispatch_item_refresh(inventory_index());
  card_connect_mgr::instance().lock_set(inventory_index(), is_lock_);
  return true;
}

std::string card_info::name() const { return card_data_ ? card_data_->name() : std::string(); }

card_enum::type card_info::type() const { return card_data_ ? card_data_->type() : card_enum::type::NONE; }

// Not const, because reading can change the card: if the stored list index has no entry in the
// row, a new ability is rolled and the entry is looked up again. A card with no ability at all
// gets null and no roll.
std::shared_ptr<const ns_ability::ability_stat_data> card_info::ability_using_level() {
  if (!ability_ || !card_data_) return nullptr;
  auto entry = card_data_->get_ability_using_index(ability_list_index_);
  if (!entry) {
    make_all_stat();
    entry = card_data_->get_ability_using_index(ability_list_index_);
    if (!entry) return nullptr;
  }
  return ns_ability::ability_mgr::instance().calc_ability_stat(ability_, level(), entry->level_up_type(),
                                                               entry->level_up_value());
}

std::optional<ns_unit::stat_summoner_data> card_info::stat_summoner_using_level() const {
  const card_monster_data* row = card_data_ ? card_data_->monster_data() : nullptr;
  if (!stat_summoner_ || !row) return std::nullopt;
  const auto lv = static_cast<float>(level());
  const ns_unit::stat_summoner_data& s = *stat_summoner_;
  return ns_unit::stat_summoner_data(s.attack_ratio() + lv * row->attack().inc,
                                     s.defense_ratio() + lv * row->defense().inc,
                                     s.skill_attack_ratio() + lv * row->skill_attack().inc,
                                     s.skill_defense_ratio() + lv * row->skill_defense().inc,
                                     s.hp_ratio() + lv * row->hp().inc);
}

}  // namespace ns_card
