/*
 * Turns hero rows, records and plain numbers into display strings. Small helpers fetch a key's
 * text, fill numbered placeholders and color a part; the methods combine them, up to str_info,
 * which stacks the type, level and card lines. Level wording comes through a hook in hero_links,
 * and unlock texts start from a growth row found in grow_. A null row or a list position out of
 * range gives an empty string instead of a failure.
 */
#include "heroes/hero_texts.h"

#include <array>

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/util_grow.h"
#include "units/stat_mgr.h"
#include "units/util_str.h"

namespace ns_unit::hero {

namespace {

const std::string& text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The text of the key at that position of the list; empty outside it.
template <size_t N>
std::string keyed(const std::array<const char*, N>& in_keys, int32_t in_at) {
  // The test for negatives keeps a number such as -1 from becoming a huge index in the size_t
  // cast. With seven keys, 0 to 6 give a text and 7 gives an empty string.
  if (in_at < 0 || in_at >= static_cast<int32_t>(N)) return {};
  return text_of(in_keys[static_cast<size_t>(in_at)]);
}

// Fills the placeholders in list order, each pass working on the result of the one before: "x{0}"
// with the single value "5" becomes "x5". The replace call is fully qualified because the plain
// name util_str finds the class of this namespace first.
std::string fill(std::string in_str, std::initializer_list<std::string> in_values) {
  int32_t at = 0;
  for (const std::string& value : in_values)
    in_str = ns_unit::util_str::replace(in_str, "{" + std::to_string(at++) + "}", value);
  return in_str;
}

// The wording hook may be unset; the test keeps it from being called then, and the level parts
// come out empty.
std::string level_text(hero_level_text in_kind, int32_t in_lv) {
  const auto& str_level = hero_links::instance().str_level;
  return str_level ? str_level(in_kind, in_lv) : std::string();
}

std::string colored(std::string_view in_str, const char* in_color) {
  return util_mgr::instance().str_color(in_str, in_color);
}

}  // namespace

std::string util_str::str_name(int32_t in_index) const {
  const auto row = local_data::instance().get_data_using_index(in_index);
  return row ? row->name() : std::string();
}

std::string util_str::str_name_with_job(const hero_data* in_row) const {
  if (in_row == nullptr) return {};
  return fill(text_of("NAME_WITH_JOB"), {in_row->job(), in_row->name()});
}

std::string util_str::str_type(int32_t in_type) const {
  // The position in the list is the type number, 0 for TYPE_ATTACK up to 6 for TYPE_HEAL, so
  // reordering the keys changes what existing rows show.
  static constexpr std::array<const char*, 7> KEYS = {"TYPE_ATTACK", "TYPE_MAGIC",  "TYPE_DEFENSE", "TYPE_BUFF",
                                                      "TYPE_SUMMON", "TYPE_SPECIAL", "TYPE_HEAL"};
  return keyed(KEYS, in_type);
}

std::string util_str::str_home_type2(int32_t in_home) const {
  static constexpr std::array<const char*, 4> KEYS = {"HOME_EAST", "HOME_WEST", "HOME_SOUTH", "HOME_NORTH"};
  // UNKNOWN has a text of its own outside the template, so it is handled before the range test.
  if (in_home == static_cast<int32_t>(hero_enum::home_type::UNKNOWN)) return text_of("HOME_UNKNOWN");
  // keyed would also give an empty string here, but the template would then be returned with a
  // blank in it.
  if (in_home < 0 || in_home >= static_cast<int32_t>(KEYS.size())) return {};
  return fill(text_of("HOME_TYPE2"), {keyed(KEYS, in_home)});
}

std::string util_str::str_type_detail(const hero_data* in_row) const {
  if (in_row == nullptr || in_row->base_stat() == nullptr) return {};
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  const auto* base = in_row->base_stat();
  // An empty part keeps its slashes, so the line has four places whatever the row holds.
  return fill("{0} / {1} / {2} / {3}",
              {stats.str_pos_type(static_cast<int32_t>(base->pos_type)),
               stats.str_range(static_cast<int32_t>(base->range_type)), str_type(static_cast<int32_t>(in_row->type())),
               str_home_type2(static_cast<int32_t>(in_row->home_type()))});
}

std::string util_str::str_free(int32_t in_pick_type) const {
  static constexpr std::array<const char*, 3> KEYS = {"HERO_FREE_NORMAL", "HERO_FREE_SELECT_NOT_HAVE",
                                                      "HERO_FREE_SELECT"};
  return keyed(KEYS, in_pick_type);
}

std::string util_str::str_soldier_slot_unlock_condition(int32_t in_slot) const {
  // Searches by what the growth step results in, not by its type and level; the row found then
  // tells which kind of level opens the slot. A STAR_ADD row with lv 3 gives the star wording for
  // 3.
  const hero_grow_data* row = grow_.get_item(hero_enum::grow_result::SOLDIER_SLOT_OPEN, in_slot);
  if (row == nullptr) return {};
  switch (row->type()) {
    case hero_enum::grow_type::STAR_ADD: return level_text(hero_level_text::STAR, row->lv());
    case hero_enum::grow_type::AWAKENING: return level_text(hero_level_text::AWAKENING, row->lv());
    case hero_enum::grow_type::TRANSCEDENCE: return level_text(hero_level_text::TRANSCEDENCE, row->lv());
    default: return {};
  }
}

std::string util_str::str_ability_unlock(const hero_data* in_row, hero_enum::grow_type in_type, int32_t in_lv,
                                         int32_t in_skill_attack, bool in_use_brief) const {
  return str_ability_unlock(in_row, grow_.get_item(in_type, in_lv), in_skill_attack, in_use_brief);
}

std::string util_str::str_ability_unlock(const hero_data* in_row, const hero_grow_data* in_grow,
                                         int32_t in_skill_attack, bool in_use_brief) const {
  // The base stat is needed only for the skill index further down, yet a row without one gets no
  // slot text either.
  if (in_row == nullptr || in_grow == nullptr || in_row->base_stat() == nullptr) return {};
  // Slots count from zero in the table and from one on screen: sub_index 0 reads as 1.
  if (in_grow->result() == hero_enum::grow_result::SOLDIER_SLOT_OPEN)
    return fill(text_of("SOLDIER_SLOT_OPEN"), {std::to_string(in_grow->sub_index() + 1)});
  if (in_grow->result() != hero_enum::grow_result::ABILITY) return {};
  const auto* ability = in_row->get_ability_item(in_grow->sub_index());
  if (ability == nullptr) return {};
  return ns_ability::ability_mgr::instance().str_ability_using_data(ability, in_skill_attack,
                                                                    in_row->base_stat()->skill_index, "",
                                                                    in_use_brief, true);
}

std::string util_str::str_lv_info(int32_t in_lv, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                                  int32_t in_transcedence) const {
  // Transcendence is shown before gold awakening, the reverse of the parameter order. Gold
  // awakening shares the awakening color.
  return fill("{0} / {1} / {2} / {3} / {4}",
              {colored(level_text(hero_level_text::LV, in_lv), COLOR_LV),
               colored(level_text(hero_level_text::STAR, in_star), COLOR_STAR),
               colored(level_text(hero_level_text::AWAKENING, in_awakening), COLOR_AWAKENING),
               colored(level_text(hero_level_text::TRANSCEDENCE, in_transcedence), COLOR_TRANSCEDENCE),
               colored(level_text(hero_level_text::GOLD_AWAKENING, in_gold_awakening), COLOR_AWAKENING)});
}

std::string util_str::str_lv_info(const hero_info* in_info) const {
  if (in_info == nullptr) return {};
  return str_lv_info(in_info->lv(), in_info->star(), in_info->awakening(), in_info->gold_awakening(),
                     in_info->transcedence());
}

std::string util_str::str_card(int32_t in_count) const {
  if (in_count < 1) return {};
  return colored(fill(text_of("HERO_CARD_COUNT"), {std::to_string(in_count)}), COLOR_CARD);
}

std::string util_str::str_info(const hero_data* in_row, const hero_info* in_info) const {
  if (in_row == nullptr || in_row->base_stat() == nullptr) return {};
  // Without a record the hero is shown as a fresh one: level 1, star 1, nothing awakened. Its card
  // count of 0 leaves the third line empty, though the line break before it stays.
  const std::string lv = in_info ? str_lv_info(in_info) : str_lv_info(1, 1, 0, 0, 0);
  return fill("{0}\n{1}\n{2}", {str_type_detail(in_row), lv, str_card(in_info ? in_info->card() : 0)});
}

}  // namespace ns_unit::hero
