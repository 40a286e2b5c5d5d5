/*
 * Creates the pictures of the player's side under a land object, at the positions the layout
 * functions give. Both party makers only differ in where the hero list comes from; they then share
 * one loop that places a hero and, right after it, that hero's soldiers. Units that cannot be
 * placed or drawn are skipped one by one, so a party can yield fewer pictures than it has members.
 */
#include <vector>

#include "engine/game_object.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "parties/party_info_mgr.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"
#include "world_map/stage_select_links.h"
#include "world_map/team_overview_left_team.h"

namespace map::stage_select::stage::mid {
namespace {

using U = ns_unit::unit_enum;

// A right-facing, touchable picture at half size; null when the unit has no picture.
engine::game_object* make_picture(U::unit_type in_type, int32_t in_index, engine::game_object* in_land,
                                  engine::vec2 in_pos) {
  const float s = util_left_team::SCALE;
  ns_unit::unit_ui* ui =
      ns_unit::unit_mgr::instance().make_unit_ui(in_type, in_index, in_land, in_pos, engine::vec3{s, s, s}, true);
  if (!ui) return nullptr;
  ui->set_dir(U::dir::RIGHT);
  return ui->owner();
}

void make_soldiers(std::vector<engine::game_object*>& io_list, engine::game_object* in_land, int32_t in_scene_index,
                   int32_t in_hero_index, engine::vec2 in_hero_pos) {
  const auto* placement =
      ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(in_scene_index, in_hero_index, false);
  // No placement for this scene and hero means the hero simply stands alone.
  if (!placement) return;
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (int32_t slot : placement->index_list()) {
    const int32_t inventory_index = placement->get_inventory_index(slot);
    // The slot only identifies the equipment; where the soldier stands comes from its position
    // type. Type 3 beside a hero at (300, -160) gives (270, -160).
    const auto pos = util_left_team::soldier_pos(placement->get_pos_type(slot), in_hero_pos);
    // A negative inventory index marks a slot without a soldier and is not looked up.
    const auto soldier = inventory_index >= 0 ? soldiers.get_item(inventory_index) : nullptr;
    if (!soldier || !pos) continue;
    // The picture goes by the soldier's kind, while the inventory index only names the owned item.
    const auto index = static_cast<int32_t>(soldier->soldier_index());
    if (engine::game_object* made = make_picture(U::SOLDIER, index, in_land, *pos)) io_list.push_back(made);
  }
}

// Each owned hero of the slots (hero per slot) with its soldiers.
std::vector<engine::game_object*> make_party(engine::game_object* in_land, int32_t in_scene_index,
                                             const std::vector<int32_t>& in_heroes, float in_offset_x) {
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  std::vector<engine::game_object*> out;
  // The position in the list is the formation slot, so empty entries must be skipped and not
  // removed: in {7, -1, 12} hero 12 keeps slot 2 and stands at the offset plus 300.
  for (int32_t slot = 0; slot < static_cast<int32_t>(in_heroes.size()); ++slot) {
    const int32_t hero = in_heroes[static_cast<size_t>(slot)];
    // The sign is tested before the cast, so an empty slot never becomes a hero index.
    if (hero < 0 || !owned.get_item(static_cast<ns_unit::hero::hero_enum::index>(hero))) continue;
    if (!ns_unit::hero::hero_mgr::instance().get_data(hero)) continue;
    const int32_t pos_type = ns_unit::unit_mgr::instance().get_unit_pos_type(U::HERO, hero);
    const auto pos = util_left_team::hero_pos(slot, pos_type, in_offset_x);
    if (!pos) continue;
    engine::game_object* made = make_picture(U::HERO, hero, in_land, *pos);
    // A hero without a picture takes its soldiers with it, since they are only made below.
    if (!made) continue;
    out.push_back(made);
    make_soldiers(out, in_land, in_scene_index, hero, *pos);
  }
  return out;
}

}  // namespace

std::optional<std::vector<engine::game_object*>> util_left_team::make(engine::game_object* in_land,
                                                                      int32_t in_scene_index, int32_t in_set_index,
                                                                      float in_offset_x) {
  if (!in_land) return std::nullopt;
  const auto party = ns_party::party_info_mgr_my::instance().get_party_hero_list(in_scene_index, in_set_index);
  // No party gives nullopt, whereas a party whose heroes are all skipped gives an empty list.
  // Callers can tell the two apart.
  if (!party) return std::nullopt;
  return make_party(in_land, in_scene_index, *party, in_offset_x);
}

std::optional<std::vector<engine::game_object*>> util_left_team::make_guild_party(engine::game_object* in_land,
                                                                                  int32_t in_scene_index,
                                                                                  int32_t in_stage_index,
                                                                                  float in_offset_x) {
  const auto& defense_party = stage_select::stage_select_links::instance().guild_defense_party;
  if (!in_land || !defense_party) return std::nullopt;
  const auto party = defense_party(in_stage_index);
  if (!party) return std::nullopt;
  // The shared loop still checks the player's own heroes and soldier placements, so a hero of the
  // defence party that the player does not own is not drawn.
  return make_party(in_land, in_scene_index, *party, in_offset_x);
}

void util_left_team::make_defense_obj(std::vector<engine::game_object*>& io_list, engine::game_object* in_land,
                                      float in_offset_x) {
  for (const defense_obj& obj : defense_objs(in_offset_x))
    if (engine::game_object* made = make_picture(U::GAME_OBJ, obj.index, in_land, obj.pos)) io_list.push_back(made);
}

}  // namespace map::stage_select::stage::mid
