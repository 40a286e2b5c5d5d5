/*
 * Answers questions about monster kinds and prepares summons. Questions by index look up the table
 * row first and treat a missing row as no or as empty text, while the kind families compare the
 * index alone and need no table. The random picks draw from lists that local_data filters, and
 * those filters call back into is_summon_enable, so a change to that rule shifts the picks as
 * well. Both summon makers only fill a request; util_make_data_ turns it into make data.
 */
#include "units/monster_mgr.h"

#include <any>
#include <array>

#include "engine/random.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"
#include "units/monster_list.h"
#include "units/monster_local_data.h"
#include "units/unit.h"
#include "units/util_str.h"

namespace ns_unit::monster {

namespace {

using type = monster_enum::type;

bool is_monster(const unit* in_unit) { return in_unit != nullptr && in_unit->unit_type() == unit_enum::MONSTER; }

int32_t draw_one(const std::vector<int32_t>& in_list) {
  // An empty list ends here, so range is not asked to draw from an empty span.
  if (in_list.empty()) return monster_enum::NONE;
  // The upper bound has to be exclusive: with three entries the drawn position must be 0, 1 or 2.
  return in_list[static_cast<std::size_t>(engine::logic_random().range(0, static_cast<int32_t>(in_list.size())))];
}

}  // namespace

monster_mgr& monster_mgr::instance() {
  static monster_mgr mgr;
  return mgr;
}

std::shared_ptr<monster_data> monster_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

bool monster_mgr::is_boss(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row && is_boss(row->type());
}

bool monster_mgr::is_knock_back_enable(int32_t in_index) const {
  const auto row = get_data(in_index);
  if (!row) return false;
  // Names the three types instead of asking is_boss, so a change to the boss group does not change
  // who can be knocked back.
  return row->type() != type::BIG_BOSS && row->type() != type::SUPER_BIG_BOSS && row->type() != type::SPECIAL_BOSS;
}

bool monster_mgr::is_defense_mode_boss(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row && is_defense_mode_boss(row->type());
}

bool monster_mgr::is_dwarf(int32_t in_index) {
  return in_index == e::DWARF || in_index == e::DWARF_DARK || in_index == e::DWARF_RED;
}

// The unit type is checked first because index() means a monster kind only for a monster; another
// sort of unit could carry the same number.
bool monster_mgr::is_dwarf(const unit* in_unit) { return is_monster(in_unit) && is_dwarf(in_unit->index()); }

bool monster_mgr::is_slime(int32_t in_index) {
  // A closed list: a new slime kind counts as a slime only once it is added here.
  switch (in_index) {
    case e::SLIME_DARK: case e::SLIME: case e::SLIME_HEDGEHOG: case e::SLIME_GOLD: case e::SLIME_KING:
    case e::SLIME_BIG: case e::SLIME_BIG_DUNGEON:
      return true;
    default:
      return false;
  }
}

bool monster_mgr::is_slime(const unit* in_unit) { return is_monster(in_unit) && is_slime(in_unit->index()); }

bool monster_mgr::is_martin(int32_t in_index) {
  return in_index == e::MARTIN || in_index == e::MARTIN_KING || in_index == e::MARTIN_MINI ||
         in_index == e::MARTIN_BALL || in_index == e::MARTIN_BALL_BIG;
}

bool monster_mgr::is_bomb_type(int32_t in_index) {
  // Overlaps is_martin without matching it: MARTIN and MARTIN_KING are martins but not bombs, and
  // SKELETON_BOMB is a bomb but not a martin.
  return in_index == e::MARTIN_MINI || in_index == e::SKELETON_BOMB || in_index == e::MARTIN_BALL ||
         in_index == e::MARTIN_BALL_BIG;
}

bool monster_mgr::is_summon_enable(const monster_data* in_row) {
  if (in_row == nullptr) return false;
  // The type is refused before the kind is looked at, so a row of these types stays out whatever
  // its index.
  if (in_row->type() == type::BIG_BOSS || in_row->type() == type::SUPER_BIG_BOSS ||
      in_row->type() == type::SPECIAL_BOSS)
    return false;
  // Kinds not listed are summonable by default, so a new kind that must not be summoned has to be
  // added here; otherwise the random picks can draw it.
  switch (in_row->monster_index()) {
    case e::SLIME_GOLD: case e::SLIME_KING: case e::SLIME_BIG: case e::DEUS: case e::MARTIN_KING:
    case e::DURION_BALL: case e::ADOON: case e::DEKOO: case e::DARK_MOMO: case e::DROOBY: case e::DROOBY_HORN:
      return false;
    default:
      return true;
  }
}

int32_t monster_mgr::get_monster_sub_type(const unit* in_unit) {
  return is_monster(in_unit) && in_unit->data() != nullptr ? in_unit->data()->unit_sub_type() : -1;
}

engine::sprite_ptr monster_mgr::get_pic(int32_t in_index) const {
  if (in_index == e::NONE) return nullptr;
  // The sprite's name in the atlas is the bare index as text, so index 12 asks for "12".
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::MONSTER_PIC, std::to_string(in_index));
}

std::string monster_mgr::get_ui_path(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row ? get_ui_path(row->filename()) : std::string();
}

std::string monster_mgr::get_ui_path(const std::string& in_filename) {
  // Without this an empty name would give a path that stops at the folder.
  if (in_filename.empty()) return {};
  return util_str::replace(UI_PATH, "{0}", in_filename);
}

std::string monster_mgr::str_name(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row ? row->name() : std::string();
}

std::string monster_mgr::str_type(monster_enum::type in_type) {
  // Boss types are tested first and share one text. A type that is neither boss, ELITE nor NORMAL
  // gives an empty string.
  if (is_boss(in_type)) return lang_mgr::instance().get_text("BOSS");
  if (in_type == type::ELITE) return lang_mgr::instance().get_text("ELITE");
  if (in_type == type::NORMAL) return lang_mgr::instance().get_text("NORMAL");
  return {};
}

int monster_mgr::show_overview(int32_t in_index, int32_t in_lv) const {
  if (in_index == e::NONE) return 0;
  // The order is index, then level. Both are held as int32_t, and std::any_cast succeeds only with
  // that exact type, so the reader must ask for int32_t.
  const std::array<std::any, 2> params{std::any(in_index), std::any(in_lv)};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::MONSTER_OVERVIEW, params) ? 1 : 0;
}

int32_t monster_mgr::get_random_normal_monster_index() const {
  return draw_one(local_data::instance().get_normal_index_list_for_summon(-1, -1));
}

int32_t monster_mgr::get_random_boss_index(bool in_is_include_passive) const {
  // The summon test is on and MARTIN_KING gets no exemption, so it is not drawn here.
  return draw_one(local_data::instance().get_boss_index_list(true, false, in_is_include_passive));
}

std::unique_ptr<monster_make_data> monster_mgr::make_data_using_summon(
    int32_t in_index, const unit* in_summoner, monster_list_abstract* in_list,
    const util_make_data::ratios& in_add_ratios, float in_live_duration, bool in_use_summoner_stat,
    logic::enums::obj_list in_additional_info_list, unit_enum::make_type in_make_type) const {
  if (in_summoner == nullptr) return nullptr;
  util_make_data::summon_request request;
  request.monster_index = in_index;
  request.list = in_list;
  request.summoner_stat = in_summoner->stat();
  // A summoner without a brain passes on null abilities instead of being refused.
  request.summoner_abilities = in_summoner->brain() ? in_summoner->brain()->ability_data() : nullptr;
  request.make_type = in_make_type;
  request.squad_id = in_summoner->squad_id();
  request.summoner_lv = in_summoner->lv();
  request.add_ratios = in_add_ratios;
  request.summoner_id = in_summoner->id();
  request.live_duration = in_live_duration;
  request.use_summoner_stat = in_use_summoner_stat;
  request.additional_info_list = std::move(in_additional_info_list);
  return make_data_using_summon(request);
}

std::unique_ptr<monster_make_data> monster_mgr::make_data_using_monster_card(
    int32_t in_index, const unit_stat* in_summoner_stat, monster_list_abstract* in_list,
    const stat_summoner_data& in_card_ratios) const {
  // A card has no summoning unit, only a stat, so squad, level, summoner id, live duration and
  // added ratios keep the request's own defaults.
  util_make_data::summon_request request;
  request.monster_index = in_index;
  request.list = in_list;
  request.summoner_stat = in_summoner_stat;
  request.make_type = unit_enum::make_type::MONSTER_CARD;
  // Filled by position: attack, skill attack, defense, skill defense, hp. Swapping two would still
  // compile and give the monster the wrong stats.
  request.base_ratios = {in_card_ratios.attack_ratio(), in_card_ratios.skill_attack_ratio(),
                         in_card_ratios.defense_ratio(), in_card_ratios.skill_defense_ratio(),
                         in_card_ratios.hp_ratio()};
  return make_data_using_summon(request);
}

}  // namespace ns_unit::monster
