/*
 * Turns the raw table rows into trophies and reward lists. A trophy builds its ability first and
 * then its name, since a hero trophy is named after the hero its ability targets. Reward lists
 * look their trophies up in the trophy table, so that table has to be loaded before them.
 */
#include "services/trophy_data.h"

#include <string>

#include "combat/converter_unit_tables.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_mgr.h"

namespace ns_trophy {
namespace {

using ns_ability::ability_enum;

std::shared_ptr<const ns_ability::ability_stat_default_data> make_ability(const json_data& in_data) {
  auto ability = std::make_shared<const ns_ability::ability_stat_default_data>(
      static_cast<ability_enum::index>(in_data.ab_i), in_data.ab_r, in_data.ab_p, in_data.ab_c, in_data.ab_d, -1.0f,
      -1.0f, in_data.ab_t_t, -1, static_cast<ability_enum::levelup_type>(in_data.l_t), in_data.l_v);
  // check_exception() returning true means the ability was rejected. The trophy is kept with a
  // null ability, so users must test for it.
  return ability->check_exception() ? nullptr : ability;
}

trophy_enum::type type_of(int32_t in_t) {
  switch (in_t) {
    case trophy_enum::NORMAL: return trophy_enum::NORMAL;
    case trophy_enum::HERO_STAT: return trophy_enum::HERO_STAT;
    // An unknown number becomes NONE instead of an enum value no case handles.
    default: return trophy_enum::NONE;
  }
}

}  // namespace

trophy_data::trophy_data(const json_data& in_data)
    : index_(in_data.i),
      type_(type_of(in_data.t)),
      name_lang_(in_data.n),
      max_lv_(in_data.m_l),
      cost_type_(in_data.c_t),
      cost_index_(in_data.c_i),
      cost_(in_data.c_v),
      cost_inc_(in_data.c_v_i),
      is_buy_enable_(in_data.b_c == 1),
      ability_data_(make_ability(in_data)) {
  // Runs in the body because the name needs type_, name_lang_ and ability_data_ already set.
  reset_str();
}

int32_t trophy_data::hero_index() const {
  if (!ability_data_) return -1;
  return converter_skill_target_type_hero_mgr::instance().get_hero_index(
      ability_data_->ability_data().target_type());
}

void trophy_data::reset_str() {
  if (type_ == trophy_enum::NORMAL) {
    name_ = lang_mgr::instance().get_text(name_lang_);
    return;
  }
  // Every type but NORMAL comes this way; without a target hero the name is empty.
  const int32_t hero = hero_index();
  name_ = hero >= 0 ? ns_unit::hero::hero_mgr::instance().str_name(hero) : std::string();
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  return in_data ? std::make_shared<trophy_data>(*in_data) : nullptr;
}

int local_data::load_complete() {
  // Lookups go by position, so a record whose own index differs from its key would answer for the
  // wrong trophy.
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record " + std::to_string(in_key) + " dropped: it names trophy " + std::to_string(in_index);
  });
  return 1;
}

trophy_reward_list_data::trophy_reward_list_data(const json_reward_list_data& in_data) : index_(in_data.i) {
  // Unset and unknown entries are left out and the rest close up: 4, -1, 9 gives {4, 9} if both
  // trophies exist. Repeats stay.
  for (int32_t trophy : {in_data.l_1, in_data.l_2, in_data.l_3})
    if (trophy >= 0 && local_data::instance().get_data_using_index(trophy)) trophy_index_list_.push_back(trophy);
}

local_reward_list_data& local_reward_list_data::instance() {
  static local_reward_list_data table;
  return table;
}

local_reward_list_data::model_ptr local_reward_list_data::make_data(const json_reward_list_data* in_data) {
  return in_data ? std::make_shared<trophy_reward_list_data>(*in_data) : nullptr;
}

int local_reward_list_data::load_complete() {
  drop_misplaced([](int32_t in_key, int32_t in_index) {
    return "record " + std::to_string(in_key) + " dropped: it names list " + std::to_string(in_index);
  });
  return 1;
}

}  // namespace ns_trophy
