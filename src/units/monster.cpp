/*
 * Carries a battle monster from its make data to its fighting values. init stores a copy of the
 * make data and, on first use, takes type, boss flag, name and base stats from the table row.
 * reset_stat later rebuilds stats, abilities and hp in that order, and refuses to run until that
 * copy exists. Work that belongs to skills or to the team is reached through function links, and a
 * link that is not set is skipped.
 */
#include "units/monster.h"

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_stat_data.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "units/monster_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_kind_links.h"
#include "units/unit_mgr.h"

namespace ns_unit::monster {

namespace {

using make_type = unit_enum::make_type;
using ability = ns_ability::ability_enum;

bool is_miguel_kind(const unit& in_unit) { return monster_mgr::is_miguel(in_unit.index()); }

// Calling an empty std::function throws std::bad_function_call, so an unset link has to be
// filtered here.
void call(const std::function<void(unit&)>& in_link, unit& io_unit) {
  if (in_link) in_link(io_unit);
}

}  // namespace

// With the make data gone, reset_stat returns false until another init succeeds.
void monster::dispose() {
  ani_stop();
  type_ = monster_enum::type::NONE;
  make_data_.reset();
  unit::dispose();
}

std::string monster::file_name() const {
  const auto row = monster_mgr::instance().get_data(index());
  return row ? row->filename() : std::string();
}

// False when the base init fails, the make data is not a monster's, or, on first use, the row or
// its base stats are missing.
bool monster::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  const auto* made = dynamic_cast<const monster_make_data*>(in_make_data);
  // The old copy is dropped too, so a reused unit cannot rebuild its stats from the make data of
  // its previous life.
  if (made == nullptr) {
    make_data_.reset();
    return false;
  }
  // A copy of its own: the caller may destroy its make data once init returns.
  make_data_ = std::make_unique<monster_make_data>(*made);
  if (!in_is_reuse) {
    const auto row = monster_mgr::instance().get_data(made->index());
    if (!row || row->base_stat() == nullptr || !init_first_use(*row)) return false;
  }
  // Runs for reused units as well, which is where the special kinds replace the values of a
  // previous life. The result is ignored, so a list that is too short does not fail init.
  set_unit_info(made->additional_info_list());
  return true;
}

// The type goes first because the boss flag and the base stat info are both derived from it.
bool monster::init_first_use(const monster_data& in_row) {
  type_ = in_row.type();
  is_boss_ = monster_mgr::is_boss(type_);
  add_event();
  data()->set_name_info(in_row.name(), in_row.name_sub_type());
  data()->set_base_stat_info(in_row.base_stat(), static_cast<int32_t>(type_));
  set_rect();
  return init_after();
}

bool monster::reset(bool in_need_reset_detail) {
  if (!unit::reset(in_need_reset_detail)) return false;
  if (in_need_reset_detail && is_boss_ && team() == ns_team::team_enum::ENEMY_TEAM &&
      !battle_mgr::instance().in_pvp_scene())
    battle_mgr::instance().dispatch_boss_gauge_init(this);
  return true;
}

// refresh_stat wipes the stats, so it has to come before the abilities and the team buffs. Hp is
// read after them and so includes whatever they changed.
bool monster::reset_stat() {
  if (ns_scene::scene_mgr::instance() == nullptr || !make_data_ || stat() == nullptr || data() == nullptr)
    return false;
  const auto row = monster_mgr::instance().get_data(index());
  if (!row || !refresh_stat(*row)) return false;
  // The result is not checked: a monster without an ability container still gets its hp.
  refresh_ability(*row);
  // A negative maker id means nobody summoned this monster; summoned ones do not take the
  // team-wide stat buffs.
  if (make_data_->maker_id() < 0) call(unit_kind_links::instance().add_team_wide_stat_buffs, *this);
  data()->set_max_hp(stat()->hp());
  data()->set_hp(stat()->hp());
  refresh_equipment_sub();
  return true;
}

// Stats carried by the make data are cloned as they stand, without using the level: a summon made
// with 450 hp gets 450. Otherwise, and for DROOBY even when it carries stats, they are worked out
// from the row with level, star and the awakening values.
bool monster::refresh_stat(const monster_data& in_row) {
  unit_stat& own = *stat();
  own.reset();
  if (make_data_->make_type() != make_type::DROOBY && make_data_->stat() != nullptr)
    return own.clone(make_data_->stat()) == 1;
  own.set_using_base_stat(in_row.base_stat());
  return stat_mgr::instance().refresh_stat(unit_enum::MONSTER, &own, in_row.base_stat(), make_data_->lv(),
                                           make_data_->star(), make_data_->awakening_lv(),
                                           make_data_->transcedence_lv()) == 1;
}

bool monster::refresh_ability(const monster_data& in_row) {
  ns_ability::ability_container* abilities = brain() ? brain()->ability_data() : nullptr;
  if (abilities == nullptr || ns_scene::scene_mgr::instance() == nullptr) return false;
  // Emptied before refilling, so a second refresh does not stack on the first.
  abilities->reset();
  const unit_kind_links& links = unit_kind_links::instance();
  call(links.add_skill_abilities, *this);
  refresh_ability_using_passive_skill(in_row, *abilities);
  call(links.add_team_wide_abilities, *this);
  check_invincible_martin_mini_martin_ball_after_summon();
  return true;
}

bool monster::refresh_ability_using_passive_skill(const monster_data& in_row,
                                                  ns_ability::ability_container& io_abilities) {
  const unit_kind_links& links = unit_kind_links::instance();
  // A negative index means the row has no passive skill; the caller takes the false as normal.
  if (in_row.passive_skill_index() < 0 || !links.passive_ability_of_skill) return false;
  const int32_t ability_index = links.passive_ability_of_skill(in_row.passive_skill_index());
  if (ability_index < 0) return false;
  const ns_ability::ability_stat_data entry(static_cast<ability::index>(ability_index), in_row.passive_skill_ratio(),
                                            in_row.passive_skill_probability(), -1.0f,
                                            in_row.passive_skill_duration(), -1.0f, -1.0f,
                                            in_row.passive_skill_target_type(), -1);
  return io_abilities.refresh_ability(&entry, false, stat_enum::HERO, this);
}

// True means the maker carries the shield ability, even if the link that applies it is unset.
bool monster::check_invincible_martin_mini_martin_ball_after_summon() {
  const int32_t kind = index();
  if (kind != monster_enum::MARTIN_MINI && kind != monster_enum::MARTIN_BALL && kind != monster_enum::MARTIN_BALL_BIG)
    return false;
  if (maker_id() < 0) return false;
  // The maker may no longer be found or may have no brain, so each step down to its abilities is
  // checked for null.
  unit* maker = unit_mgr::instance().get_maker(this);
  const auto* maker_abilities = maker && maker->brain() ? maker->brain()->ability_data() : nullptr;
  const int32_t shield = static_cast<int32_t>(ability::INVINCIBLE_MARTIN_MINI_MARTIN_BALL_AFTER_SUMMON);
  if (maker_abilities == nullptr || !maker_abilities->has_ability_bool(shield)) return false;
  const unit_kind_links& links = unit_kind_links::instance();
  if (links.use_ability_skill) links.use_ability_skill(*maker, *this, shield);
  return true;
}

// For a miguel the base call is skipped altogether and success is reported.
bool monster::clocking() { return is_miguel_kind(*this) ? true : unit::clocking(); }

bool monster::is_clocking_and_no_motion() const { return is_miguel_kind(*this) && is_clocking(); }

bool monster::set_unit_info(const logic::enums::obj_list&) { return true; }

}  // namespace ns_unit::monster
