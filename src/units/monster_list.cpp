/*
 * The makers here all end in make_data, the one place that takes the next id and fills in the
 * team. make_normal_data feeds it the defaults, and make_tower_data and revival build on
 * make_normal_data, so a change to those defaults reaches tower and revived monsters too.
 */
#include "units/monster_list.h"

#include "units/monster_factory.h"
#include "units/unit_revival_data.h"

namespace ns_unit::monster {

using make_type = unit_enum::make_type;

monster_list_abstract::monster_list_abstract(team_type in_team, int32_t in_item_default_id)
    : unit_list_abstract(in_team, in_item_default_id, unit_enum::MONSTER) {
  // factory_ belongs to the base class, so it is set in the body; an initializer list can't name
  // an inherited member.
  factory_ = std::make_unique<monster_factory>();
}

std::unique_ptr<monster_make_data> monster_list_abstract::make_normal_data(int32_t in_index, int32_t in_lv,
                                                                          int32_t in_ingame_type) {
  return make_data(in_index, -1, in_lv, in_ingame_type, make_type::NORMAL, -1, nullptr, -1.0f, nullptr);
}

std::unique_ptr<monster_make_data> monster_list_abstract::make_data(
    int32_t in_index, int32_t in_squad_id, int32_t in_lv, int32_t in_ingame_type, make_type in_make_type,
    int32_t in_maker_id, std::shared_ptr<const unit_stat> in_stat, float in_live_duration,
    logic::enums::obj_list in_additional_info_list) {
  // Tested before next_item_id(), so a refused index uses up no id.
  if (in_index < 0) return nullptr;
  return std::make_unique<monster_make_data>(next_item_id(), in_squad_id, in_index, in_lv, team(), in_make_type,
                                             in_maker_id, in_live_duration, in_ingame_type, std::move(in_stat),
                                             std::move(in_additional_info_list));
}

std::unique_ptr<monster_make_data> monster_list_abstract::make_tower_data(int32_t in_index, int32_t in_lv,
                                                                         int32_t in_tower_id, int32_t in_tower_floor) {
  // Tested before the make data is built, so a refused tower spends no id either. Floor 0 is
  // accepted.
  if (in_tower_id < 0 || in_tower_floor < 0) return nullptr;
  auto made = make_normal_data(in_index, in_lv, -1);
  if (!made) return nullptr;
  made->set_tower_id(in_tower_id);
  made->set_tower_floor(in_tower_floor);
  return made;
}

bool monster_list_abstract::revival(unit_revival_data* io_revival_data) {
  if (io_revival_data == nullptr || !io_revival_data->is_valid() || io_revival_data->unit_index_ < 0) return false;
  const auto made = make_normal_data(io_revival_data->unit_index_, io_revival_data->lv_, -1);
  // The local made still owns the data and frees it on return, so revival_internal must not hold
  // on to the pointer.
  return revival_internal(made.get(), io_revival_data);
}

}  // namespace ns_unit::monster
