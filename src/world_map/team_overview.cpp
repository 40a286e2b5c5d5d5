#include "world_map/team_overview.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/team_overview_enemy_row.h"
#include "world_map/team_overview_left_team.h"

namespace map::stage_select::stage::mid {
namespace {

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
  return land_transform_.get() != nullptr;
}

bool overview_abstract::refresh(const stage_data* in_stage) {
  if (!in_stage) return false;
  scene_index_ = ns_scene::scene_enum::GAME;
  stage_index_ = in_stage->index();
  battle_type_ = in_stage->battle_type();
  if (bg* picture = bg_.get()) picture->set_info(in_stage);
  if (field* picture = field_.get()) picture->set_info(in_stage);
  refresh_left_team(battle_type_, in_stage);
  refresh_right_team_monster(in_stage);
  return true;
}

bool overview_abstract::refresh_left_team(map_enum::battle_type in_type, const stage_data* in_stage) {
  dispose_units(left_team_units_);
  engine::game_object* land = land_transform_.get();
  if (!land) return false;
  const int32_t set = ns_party::party_info_mgr_my::instance().get_current_set_index(scene_index_);
  const float offset = game_info_mgr::instance().is_guild_mode() ? util_left_team::GUILD_OFFSET_X : 0.0f;
  auto made = util_left_team::make(land, scene_index_, set, offset).value_or(std::vector<engine::game_object*>{});
  keep(left_team_units_, made);
  sort_units(left_team_units_);
  if (util_left_team::check_defense_mode(in_type, in_stage)) {
    std::vector<engine::game_object*> objs;
    util_left_team::make_defense_obj(objs, land, offset);
    keep(left_team_units_, objs);
  }
  return true;
}

bool overview_abstract::refresh_right_team_monster(const stage_data* in_stage) {
  dispose_units(right_team_units_);
  engine::game_object* land = land_transform_.get();
  if (!land || !in_stage) return false;
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  for (const auto& place : util_right_team_monster().make(*in_stage, land_width(land))) {
    const bool known = place.entry != nullptr;
    const float s = place.scale;
    ns_unit::unit_ui* ui = units.make_unit_ui(known ? place.entry->data_.type_ : -1,
                                              known ? place.entry->data_.index_ : -1, land, {place.x, place.y},
                                              engine::vec3{s, s, s}, true);
    if (!ui) continue;
    ui->set_dir(ns_unit::unit_enum::dir::LEFT);
    right_team_units_.emplace_back(ui->owner());
  }
  return true;
}

bool overview_abstract::sort_units(units& io_units) {
  auto height = [](const engine::ref<engine::game_object>& in_obj) {
    const engine::game_object* obj = in_obj.get();
    const auto* rect = obj ? obj->get_component<engine::rect_transform>() : nullptr;
    return rect ? rect->anchored_position().y : std::numeric_limits<float>::infinity();
  };
  std::stable_sort(io_units.begin(), io_units.end(),
                   [&height](const auto& a, const auto& b) { return height(a) > height(b); });
  for (const auto& unit : io_units)
    if (engine::game_object* obj = unit.get()) obj->set_parent(obj->parent(), false);
  return true;
}

bool overview_abstract::dispose_units(units& io_units) {
  for (const auto& unit : io_units)
    if (engine::game_object* obj = unit.get()) engine::destroy(obj);
  io_units.clear();
  return true;
}

}  // namespace map::stage_select::stage::mid
