/*
 * Draws the small battlefield preview: party units on the left, enemies on the right, both under
 * the land object and over two pictures. A refresh first stores scene, stage index and battle
 * type, then sets the pictures and draws the units. That order matters, because the left side is
 * built from the stored scene, and the party event redraws it from all three stored values. Each
 * side keeps its own list of refs, destroyed and emptied before that side is drawn again.
 */
#include "world_map/team_overview.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select_links.h"
#include "world_map/team_overview_enemy_row.h"
#include "world_map/team_overview_left_team.h"

namespace map::stage_select::stage::mid {
namespace {

// Gives 0 when the land or its rect is missing, so callers can ask for placements first and leave
// it to draw_enemies to refuse a missing land.
float land_width(const engine::game_object* in_land) {
  const auto* rect = in_land ? in_land->get_component<engine::rect_transform>() : nullptr;
  return rect ? rect->rect().width : 0.0f;
}

void keep(overview_abstract::units& io_units, const std::vector<engine::game_object*>& in_made) {
  for (engine::game_object* obj : in_made) io_units.emplace_back(obj);
}

}  // namespace

void overview_abstract::awake() {
  init();
  add_event();
}

void overview_abstract::on_destroy() {
  dispose_units(left_team_units_);
  dispose_units(right_team_units_);
  ComponentCustomCallback::on_destroy();
}

bool overview_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_party::party_mgr::instance().event_my_team_remake, this, &overview_abstract::onMyTeamRemake);
  return true;
}

// Events for other scenes are dropped. Only the player's side is redrawn, with the stored battle
// type; the enemies stay as drawn.
void overview_abstract::onMyTeamRemake(int32_t in_scene_index) {
  if (in_scene_index != scene_index_) return;
  // Looked up again: the stage table may have changed since the preview.
  const stage_data_ptr stage = stage_data_mgr::instance().get_item(stage_index_);
  refresh_left_team(battle_type_, stage.get());
}

bool overview_abstract::init() {
  land_transform_ = owner()->find_child("land");
  bg_ = ns_popup::find_widget<bg>(owner(), "bg", TAG);
  field_ = ns_popup::find_widget<field>(owner(), "field", TAG);
  // The land alone decides the result: no unit can be drawn without it, while the two pictures are
  // optional and checked at each use.
  return land_transform_.get() != nullptr;
}

bool overview_abstract::refresh(const stage_data* in_stage) {
  if (!in_stage) return false;
  scene_index_ = ns_scene::scene_enum::GAME;
  stage_index_ = in_stage->index();
  battle_type_ = in_stage->battle_type();
  if (bg* picture = bg_.get()) picture->set_info(in_stage);
  if (field* picture = field_.get()) picture->set_info(in_stage);
  // Must follow the assignments above, since refresh_left_team takes the party and its set from
  // scene_index_. Neither side's result is passed on, so true means only that a stage was given.
  refresh_left_team(battle_type_, in_stage);
  refresh_right_team_monster(in_stage);
  return true;
}

// Stores the place and sets the pictures but draws no units; call it before refresh_left_team,
// which reads the scene stored here. The battle type is the caller's and may differ from the
// stage's own.
void overview_abstract::set_place(int32_t in_scene_index, const stage_data& in_stage, map_enum::battle_type in_type) {
  scene_index_ = in_scene_index;
  stage_index_ = in_stage.index();
  battle_type_ = in_type;
  if (bg* picture = bg_.get()) picture->set_info(&in_stage);
  if (field* picture = field_.get()) picture->set_info(&in_stage);
}

bool overview_abstract::refresh_left_team(map_enum::battle_type in_type, const stage_data* in_stage) {
  // The old units go even when there is no land, so a failed call leaves this side empty rather
  // than stale.
  dispose_units(left_team_units_);
  engine::game_object* land = land_transform_.get();
  if (!land) return false;
  const int32_t set = ns_party::party_info_mgr_my::instance().get_current_set_index(scene_index_);
  const float offset = game_info_mgr::instance().is_guild_mode() ? util_left_team::GUILD_OFFSET_X : 0.0f;
  // A party that cannot be made counts as an empty one, and the defence objects can still follow.
  auto made = util_left_team::make(land, scene_index_, set, offset).value_or(std::vector<engine::game_object*>{});
  keep(left_team_units_, made);
  sort_units(left_team_units_);
  // Added after the sort, so the defence objects take no part in the reordering of the party
  // units.
  if (util_left_team::check_defense_mode(in_type, in_stage)) {
    std::vector<engine::game_object*> objs;
    util_left_team::make_defense_obj(objs, land, offset);
    keep(left_team_units_, objs);
  }
  return true;
}

bool overview_abstract::refresh_right_team_monster(const stage_data* in_stage) {
  // Without a stage the enemies of the previous one are cleared, not kept.
  if (!in_stage) {
    dispose_units(right_team_units_);
    return false;
  }
  return draw_enemies(util_right_team_monster().make(*in_stage, land_width(land_transform_.get())));
}

bool overview_abstract::refresh_right_team_monster_dungeon(int32_t in_scene_index) {
  return draw_enemies(util_right_team_monster::make_dungeon(in_scene_index, land_width(land_transform_.get())));
}

bool overview_abstract::refresh_right_team_monster_infinity_tower(int32_t in_floor) {
  return draw_enemies(util_right_team_monster().make_infinity_tower(in_floor, land_width(land_transform_.get())));
}

bool overview_abstract::draw_enemies(const std::vector<util_right_team_monster::placement>& in_placements) {
  dispose_units(right_team_units_);
  engine::game_object* land = land_transform_.get();
  if (!land) return false;
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // The copies of a unit stand 5 apart, each over the one before: only the
  // first takes taps, so the copy drawn over it does not swallow them.
  std::vector<std::pair<int32_t, int32_t>> touchable;
  for (const auto& place : in_placements) {
    const float s = place.scale;
    const std::pair<int32_t, int32_t> kind{place.unit_type, place.unit_index};
    // A kind is the pair of type and index. Placements (1, 7), (1, 7), (2, 7) give true, false,
    // true: the third shares the index but not the type.
    const bool first = std::find(touchable.begin(), touchable.end(), kind) == touchable.end();
    if (first) touchable.push_back(kind);
    ns_unit::unit_ui* ui =
        units.make_unit_ui(place.unit_type, place.unit_index, land, {place.x, place.y}, engine::vec3{s, s, s}, first);
    // A unit that cannot be made is skipped and the rest are still drawn, so true does not promise
    // one unit per placement.
    if (!ui) continue;
    ui->set_dir(ns_unit::unit_enum::dir::LEFT);
    right_team_units_.emplace_back(ui->owner());
  }
  return true;
}

bool overview_abstract::is_guild_battle() const { return game_info_mgr::instance().is_guild_mode(); }

bool overview_abstract::refresh_mode(int32_t in_scene_index, int32_t in_battle_type) {
  scene_index_ = in_scene_index;
  // Drops the index of an earlier stage preview, so a later party event does not look that stage
  // up for this scene.
  stage_index_ = -1;
  battle_type_ = static_cast<map_enum::battle_type>(in_battle_type);
  if (bg* picture = bg_.get()) picture->set_info(in_scene_index);
  if (field* picture = field_.get()) picture->set_info(in_scene_index);
  return refresh_left_team(battle_type_, nullptr);
}

bool overview_abstract::refresh_dungeon(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto& battle_type = stage_select_links::instance().dungeon_battle_type;
  // This check and the one on the type come before refresh_mode, so a refused call leaves the
  // preview and its stored scene untouched.
  if (in_scene_index < 0 || !scenes || !scenes->is_dungeon(in_scene_index) || !battle_type) return false;
  const int32_t type = battle_type(in_scene_index);
  if (type < 0) return false;
  refresh_mode(in_scene_index, type);
  return refresh_right_team_monster_dungeon(in_scene_index);
}

bool overview_abstract::refresh_dark_eye(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || !scenes->is_dark_eye(in_scene_index)) return false;
  return refresh_mode(in_scene_index, map_enum::OFFENSE);
}

bool overview_abstract::refresh_pvp(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const auto& battle_type = stage_select_links::instance().pvp_battle_type;
  if (!scenes || !scenes->is_pvp_scene(in_scene_index) || !battle_type) return false;
  const int32_t type = battle_type(in_scene_index);
  // A negative type stops the expression before refresh_mode runs, so nothing stored or drawn
  // changes.
  return type >= 0 && refresh_mode(in_scene_index, type);
}

bool overview_abstract::refresh_infinity_tower(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  if (in_scene_index != ns_scene::scene_enum::INFINITY_TOWER || !links.infinity_tower_floor ||
      !links.infinity_tower_battle_type)
    return false;
  const int32_t floor = links.infinity_tower_floor();
  // Floors count from 1; 0 or less is refused before anything is redrawn.
  if (floor < 1) return false;
  refresh_mode(in_scene_index, links.infinity_tower_battle_type(floor));
  // The result is that of the enemy side; the player's side was already redrawn above.
  return refresh_right_team_monster_infinity_tower(floor);
}

bool overview_abstract::sort_units(units& io_units) {
  // A ref without an object or rect counts as infinitely high and sorts to the front, which keeps
  // the comparison consistent for such entries.
  auto height = [](const engine::ref<engine::game_object>& in_obj) {
    const engine::game_object* obj = in_obj.get();
    const auto* rect = obj ? obj->get_component<engine::rect_transform>() : nullptr;
    return rect ? rect->anchored_position().y : std::numeric_limits<float>::infinity();
  };
  std::stable_sort(io_units.begin(), io_units.end(),
                   [&height](const auto& a, const auto& b) { return height(a) > height(b); });
  // Setting the same parent again moves the unit behind its siblings in the list. Heights 10, -20,
  // 5 are sorted to 10, 5, -20, so the unit at -20 is moved last and drawn in front.
  for (const auto& unit : io_units)
    if (engine::game_object* obj = unit.get()) obj->set_parent(obj->parent(), false);
  return true;
}

// Refs that yield no object are skipped. The list is emptied as well, so the next draw starts from
// nothing.
bool overview_abstract::dispose_units(units& io_units) {
  for (const auto& unit : io_units)
    if (engine::game_object* obj = unit.get()) engine::destroy(obj);
  io_units.clear();
  return true;
}

}  // namespace map::stage_select::stage::mid
