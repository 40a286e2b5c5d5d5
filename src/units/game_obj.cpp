/*
 * Sets up a battlefield object from its make data and its table row, then works out its stats.
 * init keeps a copy of the make data and does the one-time setup on first use only. reset_stat
 * depends on that copy and fails without it, so init has to come first. It can be repeated: it
 * clears the stats, sets base values, applies buffs and abilities, and settles the hp last.
 */
#include "units/game_obj.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "units/game_obj_mgr.h"
#include "units/stat_mgr.h"
#include "units/stat_round.h"
#include "units/unit_kind_links.h"

namespace ns_unit::game_obj {

namespace {

// The links may be unset, and calling an empty std::function throws.
void call(const std::function<void(unit&)>& in_link, unit& io_unit) {
  if (in_link) in_link(io_unit);
}

// Rounds to a whole number before going back to float, so summoned objects get whole stats: 200 at
// a ratio of 0.25 gives 50.
float share(int32_t in_value, float in_ratio) {
  return static_cast<float>(round_half_even_int(static_cast<float>(in_value) * in_ratio));
}

}  // namespace

void game_obj::dispose() {
  make_data_.reset();
  unit::dispose();
}

std::string game_obj::file_name() const {
  const auto row = game_obj_mgr::instance().get_data(index());
  return row ? row->filename() : std::string();
}

bool game_obj::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  const auto* made = dynamic_cast<const game_obj_make_data*>(in_make_data);
  // Make data of another kind fails the cast; the old copy is dropped so that reset_stat cannot
  // work from it.
  if (made == nullptr) {
    make_data_.reset();
    return false;
  }
  make_data_ = std::make_unique<game_obj_make_data>(*made);
  // A reused object already has its events, name, base stat and rect, so add_event must not run a
  // second time.
  if (in_is_reuse) return true;
  const auto row = game_obj_mgr::instance().get_data(made->index());
  return row && row->base_stat() != nullptr && init_first_use(*row);
}

bool game_obj::init_first_use(const game_obj_data& in_row) {
  add_event();
  data()->set_name_info(in_row.name(), in_row.name_sub_type());
  data()->set_base_stat_info(in_row.base_stat(), -1);
  set_rect();
  // Comes last because the name, base stat and rect are set by then.
  return init_after();
}

bool game_obj::reset_stat() {
  if (!make_data_ || stat() == nullptr || data() == nullptr) return false;
  const auto row = game_obj_mgr::instance().get_data(index());
  if (!row || row->base_stat() == nullptr) return false;
  unit_stat& own = *stat();
  own.reset();
  own.set_using_base_stat(row->base_stat());
  // Either shares of the summoner's stats or values from the object's own levels, not both.
  if (make_data_->use_stat_ratio())
    set_stat_using_stat_ratio(*row);
  else
    stat_mgr::instance().refresh_stat(unit_enum::GAME_OBJ, &own, row->base_stat(), make_data_->lv(),
                                      make_data_->star(), make_data_->awakening_lv(), make_data_->transcedence_lv());
  add_make_data_buffs();
  refresh_ability();
  // A negative maker id means no maker; an object with one does not get these team-wide buffs
  // here.
  if (make_data_->maker_id() < 0) call(unit_kind_links::instance().add_team_wide_stat_buffs, *this);
  // Read after the buffs and abilities are applied. A subclass may replace the value, and the
  // floor of 1 keeps an object from starting with no hp.
  const int32_t hp = std::max(get_default_hp(own.hp()), 1);
  own.set_origin_value(stat_enum::HP, static_cast<float>(hp));
  data()->set_max_hp(hp);
  data()->set_hp(hp);
  refresh_equipment_sub();
  return true;
}

bool game_obj::set_stat_using_stat_ratio(const game_obj_data& in_row) {
  if (!make_data_ || stat() == nullptr) return false;
  unit_stat& own = *stat();
  const game_obj_make_data& made = *make_data_;
  own.set_origin_value(stat_enum::ATTACK, share(made.unit_attack(), in_row.attack_ratio()));
  own.set_origin_value(stat_enum::SKILL_ATTACK, share(made.unit_skill_attack(), in_row.skill_attack_ratio()));
  own.set_origin_value(stat_enum::DEFENSE, share(made.unit_defense(), in_row.defense_ratio()));
  own.set_origin_value(stat_enum::SKILL_DEFENSE, share(made.unit_skill_defense(), in_row.skill_defense_ratio()));
  own.set_origin_value(stat_enum::HP, share(made.unit_hp(), in_row.hp_ratio()));
  return true;
}

void game_obj::add_make_data_buffs() {
  const game_obj_buff_ratios& ratios = make_data_->buff_ratios();
  const std::pair<stat_enum::index, float> buffs[] = {{stat_enum::ATTACK, ratios.attack},
                                                      {stat_enum::SKILL_ATTACK, ratios.skill_attack},
                                                      {stat_enum::DEFENSE, ratios.defense},
                                                      {stat_enum::SKILL_DEFENSE, ratios.skill_defense},
                                                      {stat_enum::HP, ratios.hp}};
  // All five go in under one buff id, with the object itself as the giver.
  for (const auto& [stat_index, ratio] : buffs)
    stat()->buff_stat(stat_index, ratio, BUFF_ID_MAKE_DATA, stat_enum::DEFAULT, team(), id());
}

void game_obj::refresh_ability() {
  ns_ability::ability_container* abilities = brain() ? brain()->ability_data() : nullptr;
  if (abilities == nullptr) return;
  // Cleared before the links add theirs, so repeated calls do not pile up abilities. Without an
  // ability container neither link runs.
  abilities->reset();
  const unit_kind_links& links = unit_kind_links::instance();
  call(links.add_skill_abilities, *this);
  call(links.add_team_wide_abilities, *this);
}

}  // namespace ns_unit::game_obj
