/*
 * Turns a hero index into make data for one battle side. The overloads narrow down to the one
 * taking explicit growth values, which draws the unit id and notes its hero in made_heroes_;
 * has_hero later reads that map to refuse duplicates. init must run before any make data is asked
 * for, since it fetches the factory.
 */
#include "heroes/hero_list_abstract.h"

#include <algorithm>

#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "units/unit_factory.h"
#include "units/unit_revival_data.h"

namespace ns_unit::hero {

namespace {

struct growth {
  int32_t star, awakening, transcedence;
};

// Star by ten levels up to 5, then awakening, then transcendence.
growth growth_of_level(int32_t in_lv) {
  if (in_lv > 70) return {5, 2, 1};
  if (in_lv > 60) return {5, 2, 0};
  if (in_lv > 50) return {5, 1, 0};
  // Rounds up to the next ten: levels 1 to 10 give star 1, level 11 gives (11 + 9) / 10 = 2, and
  // 41 to 50 give 5.
  return {std::min((in_lv + 9) / 10, 5), 0, 0};
}

}  // namespace

hero_list_abstract::hero_list_abstract(team_type in_team, int32_t in_first_unit_id)
    : unit_list_abstract(in_team, in_first_unit_id, unit_enum::HERO) {}

void hero_list_abstract::init() {
  unit_list_abstract::init();
  made_heroes_.clear();
  const auto& make_factory = hero_links::instance().make_factory;
  factory_ = make_factory ? make_factory() : nullptr;
}

std::optional<hero_make_data> hero_list_abstract::make_data(int32_t in_hero_index, int32_t in_lv) {
  if (in_hero_index == hero_enum::NONE || in_lv < 1) return std::nullopt;
  const growth g = growth_of_level(in_lv);
  return make_data(in_hero_index, in_lv, g.awakening, g.transcedence, g.star);
}

std::optional<hero_make_data> hero_list_abstract::make_data(int32_t in_hero_index, int32_t in_lv,
                                                            int32_t in_awakening_lv, int32_t in_transcedence_lv,
                                                            int32_t in_star) {
  if (in_lv < 1 || in_hero_index == hero_enum::NONE || !factory_) return std::nullopt;
  const int32_t id = next_item_id();
  // Noted before any unit exists. That does no harm, as has_hero starts from the units standing in
  // the list and ignores other ids.
  made_heroes_[id] = in_hero_index;
  return hero_make_data(id, in_hero_index, id, in_lv, in_awakening_lv, in_transcedence_lv, in_star, -1.0f, team(),
                        unit_enum::make_type::NORMAL, -1);
}

std::optional<hero_make_data> hero_list_abstract::make_data(int32_t in_hero_index, bool, bool in_is_force,
                                                            int32_t in_lv) {
  if (in_hero_index == hero_enum::NONE || !factory_) return std::nullopt;
  if (!in_is_force && is_full_list()) return std::nullopt;
  // Force lifts the full-list and ownership tests but not this one.
  if (has_hero(in_hero_index)) return std::nullopt;
  const auto info = hero_info_mgr::get_info_mgr(team()).get_item(static_cast<hero_enum::index>(in_hero_index));
  if (!info && !in_is_force) return std::nullopt;
  // Callers pass -1 to take the record's level: a record at 42 gives 42, and a forced hero without
  // a record gives 1.
  const int32_t lv = in_lv >= 1 ? in_lv : (info ? info->lv() : 1);
  if (!info) return make_data(in_hero_index, lv, 0, 0, 1);
  return make_data(in_hero_index, lv, info->awakening(), info->transcedence(), info->star());
}

bool hero_list_abstract::revival(unit_revival_data* io_revival_data) {
  if (io_revival_data == nullptr) return false;
  const auto made = make_revival_data(*io_revival_data);
  // The side's own rule decides first; the pointer refers to a local and is valid only during this
  // call.
  return made && revival_internal(&*made, io_revival_data);
}

bool hero_list_abstract::has_hero(int32_t in_hero_index) const {
  for (int32_t i = 0; i < unit_count(); ++i) {
    const auto it = made_heroes_.find(get_unit_id(i));
    if (it != made_heroes_.end() && it->second == in_hero_index) return true;
  }
  return false;
}

}  // namespace ns_unit::hero
