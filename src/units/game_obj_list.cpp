/*
 * Makes the data that describes new objects of one side and brings dead ones back. Every path ends
 * in the full make_data, which takes the id and the team from the list. The make functions only
 * return the data; revival alone passes it on to the base class.
 */
#include "units/game_obj_list.h"

#include "units/game_obj_factory.h"
#include "units/unit_revival_data.h"

namespace ns_unit::game_obj {

game_obj_list::game_obj_list(team_type in_team, int32_t in_item_default_id)
    : unit_list_abstract(in_team, in_item_default_id, unit_enum::GAME_OBJ) {
  factory_ = std::make_unique<game_obj_factory>();
}

std::unique_ptr<game_obj_make_data> game_obj_list::make_data(int32_t in_index, int32_t in_lv, int32_t in_squad_id) {
  levels plain;
  plain.squad_id = in_squad_id;
  plain.lv = in_lv;
  // The -1 duration means no time limit; whatever is not given keeps the defaults of levels.
  return make_data(in_index, plain, {}, -1.0f, false, {}, nullptr, unit_enum::make_type::NORMAL);
}

std::unique_ptr<game_obj_make_data> game_obj_list::make_data(int32_t in_index, const levels& in_levels,
                                                             const game_obj_buff_ratios& in_buff_ratios,
                                                             float in_live_duration, bool in_use_stat_ratio,
                                                             const game_obj_stat_values& in_unit_stats,
                                                             logic::enums::obj_list in_additional_info_list,
                                                             unit_enum::make_type in_make_type) {
  // Checked before next_item_id is called, so a failed request asks for no id.
  if (!factory_) return nullptr;
  const unit_make_data base(unit_enum::GAME_OBJ, next_item_id(), in_levels.squad_id, in_index, in_levels.lv,
                            in_levels.awakening_lv, in_levels.transcedence_lv, in_levels.star, team(), in_make_type,
                            in_levels.maker_id, in_live_duration);
  return std::make_unique<game_obj_make_data>(base, in_use_stat_ratio, in_unit_stats, in_buff_ratios,
                                              std::move(in_additional_info_list));
}

std::unique_ptr<game_obj_make_data> game_obj_list::make_tower_data(int32_t in_index, int32_t in_lv,
                                                                  int32_t in_tower_id, int32_t in_tower_floor,
                                                                  int32_t in_tower_floor_max) {
  // Refused before an id is asked for; the highest floor is stored as given.
  if (in_tower_floor < 0) return nullptr;
  auto made = make_data(in_index, in_lv, -1);
  if (!made) return nullptr;
  // A root names itself: with id 6000 and tower id -1 it gets tower id 6000, which the caller then
  // passes for the other floors.
  made->set_tower_id(in_tower_id >= 0 ? in_tower_id : made->id());
  made->set_tower_floor(in_tower_floor);
  made->set_tower_floor_max(in_tower_floor_max);
  return made;
}

bool game_obj_list::revival(unit_revival_data* io_revival_data) {
  if (io_revival_data == nullptr || !io_revival_data->is_valid() || io_revival_data->unit_index_ < 0) return false;
  // Filled by position, so the order must match the fields of levels. All six are int32_t, and a
  // swapped pair would still compile.
  const levels dead{io_revival_data->squad_id_,     io_revival_data->maker_id_,        io_revival_data->lv_,
                    io_revival_data->awakening_lv_, io_revival_data->transcedence_lv_, io_revival_data->star_};
  // The revived object gets an id from the list and keeps its levels, maker and make type. Buff
  // ratios, time limit and summoner's shares are not carried over, so its stats come from its
  // levels.
  const auto made = make_data(io_revival_data->unit_index_, dead, {}, -1.0f, false, {}, nullptr,
                              io_revival_data->make_type_);
  // The make data is only lent: it is freed when this function returns.
  return revival_internal(made.get(), io_revival_data);
}

}  // namespace ns_unit::game_obj
