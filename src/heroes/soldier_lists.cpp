/*
 * Builds the make data from which soldier battle units are created, for both sides.
 * make_normal_data and make_tower_data fill in defaults and end in make_data, which stamps the
 * list's team and next id; revival takes the same path with the values kept from the dead unit.
 */
#include "heroes/soldier_lists.h"

#include "heroes/soldier_mgr_links.h"
#include "units/unit_factory.h"
#include "units/unit_revival_data.h"

namespace ns_unit::soldier {

using make_type = unit_enum::make_type;

soldier_list_abstract::soldier_list_abstract(team_type in_team, int32_t in_item_default_id)
    : unit_list_abstract(in_team, in_item_default_id, unit_enum::SOLDIER) {}

// The list constructors in the header call this, so the factory link must be set before a list is
// created. The link is read here once per init; a later change to it does not reach this list.
void soldier_list_abstract::init() {
  unit_list_abstract::init();
  const auto& make_factory = soldier_mgr_links::instance().make_factory;
  factory_ = make_factory ? make_factory() : nullptr;
}

std::optional<soldier_make_data> soldier_list_abstract::make_data(
    int32_t in_index, int32_t in_inventory_index, int32_t in_squad_id, int32_t in_lv, int32_t in_transcedence_lv,
    make_type in_make_type, int32_t in_maker_id, float in_live_duration, float in_attack_hurt_damage_reduce_summon,
    pos_type in_pos_type_along_hero, std::any in_additional_info) {
  // Tested before next_item_id is called, so a refused request uses up no id.
  if (in_index < 0 || !factory_) return std::nullopt;
  return soldier_make_data(next_item_id(), in_index, in_inventory_index, in_squad_id, in_lv, in_transcedence_lv, team(),
                           in_live_duration, in_attack_hurt_damage_reduce_summon, in_make_type, in_maker_id,
                           in_pos_type_along_hero, std::move(in_additional_info));
}

std::optional<soldier_make_data> soldier_list_abstract::make_normal_data(int32_t in_index, int32_t in_inventory_index,
                                                                         int32_t in_squad_id, int32_t in_lv,
                                                                         int32_t in_transcedence_lv,
                                                                         make_type in_make_type, int32_t in_maker_id,
                                                                         pos_type in_pos_type_along_hero) {
  return make_data(in_index, in_inventory_index, in_squad_id, in_lv, in_transcedence_lv, in_make_type, in_maker_id,
                   -1.0f, 0.0f, in_pos_type_along_hero, {});
}

// Tower soldiers belong to nobody's inventory or squad, hence the two -1 values, and start without
// transcedence. Tower id and floor are set afterwards because the constructor does not take them.
std::optional<soldier_make_data> soldier_list_abstract::make_tower_data(int32_t in_index, int32_t in_lv,
                                                                        int32_t in_tower_id, int32_t in_tower_floor) {
  if (in_tower_id < 0 || in_tower_floor < 0) return std::nullopt;
  auto made = make_normal_data(in_index, -1, -1, in_lv, 0, make_type::NORMAL, -1, pos_type::NONE);
  if (!made) return std::nullopt;
  made->set_tower_id(in_tower_id);
  made->set_tower_floor(in_tower_floor);
  return made;
}

// Squad, level, transcedence and maker carry over, but the cell around the hero does not: the new
// unit gets pos_type::NONE. The live duration, summon reduction and additional info also return to
// the defaults of make_normal_data.
bool soldier_list_abstract::revival(unit_revival_data* io_revival_data) {
  if (io_revival_data == nullptr || !io_revival_data->is_valid() || io_revival_data->unit_index_ < 0) return false;
  const auto made = make_normal_data(io_revival_data->unit_index_, io_revival_data->inventory_index_,
                                     io_revival_data->squad_id_, io_revival_data->lv_,
                                     io_revival_data->transcedence_lv_, io_revival_data->make_type_,
                                     io_revival_data->maker_id_, pos_type::NONE);
  // The pointer refers to a local value and is valid only during this call.
  return made && revival_internal(&*made, io_revival_data);
}

}  // namespace ns_unit::soldier
