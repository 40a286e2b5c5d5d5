/*
 * Gives the party popup's tabs one set of stateless helpers for placing slots and soldier cells,
 * making and discarding unit models, reading the host's values and finding heroes and party sets.
 * A tab typically reads its set first, fetches the party info for it, then makes items and models
 * and places them. Bad input is answered with null, NONE, -1 or no action, so callers test results
 * instead of catching errors.
 */
#include "parties/party_tab_grid.h"

#include <any>
#include <array>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/logic_enums.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_manage.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_template_kit.h"
#include "parties/party_total_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/part_looks.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"

namespace ns_party {

namespace {

using preset = logic::enums::ANCHOR_PRESET;

// The cells ring the hero; the centre is the hero's own.
constexpr std::array<int32_t, 8> SOLDIER_ANCHORS = {
    preset::LEFT_TOP,    preset::CENTER_TOP,   preset::RIGHT_TOP,     preset::LEFT_MIDDLE,
    preset::RIGHT_MIDDLE, preset::LEFT_BOTTOM, preset::CENTER_BOTTOM, preset::RIGHT_BOTTOM,
};

ns_unit::unit_ui* make_model(int32_t in_type, int32_t in_index, engine::game_object* in_area, float in_scale,
                             int32_t in_preset) {
  // Without an area or with a negative index, such as the -1 of an empty slot, no model is
  // requested.
  if (!in_area || in_index < 0) return nullptr;
  return ns_unit::unit_mgr::instance().make_unit_ui(in_type, in_index, in_area, engine::vec2{0.0f, 0.0f},
                                                    engine::vec3{in_scale, in_scale, in_scale}, in_preset, false);
}

int32_t read_int(const std::any& in_value) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. The stored type has
  // to match exactly, so even another integer width falls through to -1.
  if (const auto* value = std::any_cast<int32_t>(&in_value)) return *value;
  if (const auto* scene = std::any_cast<ns_scene::scene_enum::index>(&in_value)) return *scene;
  return -1;
}

}  // namespace

std::optional<party_tab_grid::shown_set> party_tab_grid::read_shown_set(const logic::enums::obj_list& in_list) {
  // Values after the third are ignored. Three values of the wrong type still give a set, filled
  // with -1, so having a result does not mean its indices are valid.
  if (!in_list || in_list->size() < 3) return std::nullopt;
  return shown_set{read_int((*in_list)[0]), read_int((*in_list)[1]), read_int((*in_list)[2])};
}

// Slots fill row by row: slot COL_COUNT + 1 is column 1 of row 1, one OFFSET_X and one OFFSET_Y
// from the start. The division is done on integers before the cast, otherwise slots would drift
// between rows.
engine::vec2 party_tab_grid::slot_position(int32_t in_slot) {
  using layout = party_manage;
  return {layout::START_X + layout::OFFSET_X * static_cast<float>(in_slot % layout::COL_COUNT),
          layout::START_Y + layout::OFFSET_Y * static_cast<float>(in_slot / layout::COL_COUNT)};
}

void party_tab_grid::place(engine::game_object* in_obj, int32_t in_slot) {
  engine::rect_transform* rect = in_obj ? in_obj->get_component<engine::rect_transform>() : nullptr;
  // A negative slot is left out because its remainder and quotient would put it off the grid.
  if (rect && in_slot >= 0) rect->set_anchored_position(slot_position(in_slot));
}

int32_t party_tab_grid::soldier_anchor_preset(int32_t in_pos_type) {
  // The table runs in reading order without the centre, so cell 3 is LEFT_MIDDLE and cell 4 is
  // already RIGHT_MIDDLE. The range check has to come before the index is used.
  return is_soldier_pos(in_pos_type) ? SOLDIER_ANCHORS[static_cast<size_t>(in_pos_type)] : preset::NONE;
}

void party_tab_grid::place_soldier_cell(engine::game_object& io_cell, int32_t in_pos_type) {
  auto* rect = io_cell.get_component<engine::rect_transform>();
  if (!rect || !is_soldier_pos(in_pos_type)) return;
  const ns_frame::vec2 point = logic::enums::get_anchor_min(soldier_anchor_preset(in_pos_type));
  // Both anchors are set to the same point, so the cell keeps its own size and does not stretch
  // with the area. With the pivot in the middle, the cell's centre lands on that point.
  rect->set_anchor_min({point.x, point.y});
  rect->set_anchor_max({point.x, point.y});
  rect->set_pivot({0.5f, 0.5f});
  // Anchors keep the object's position: it is set again from the new point.
  rect->set_anchored_position({0.0f, 0.0f});
}

void party_tab_grid::show_slot_ground(engine::game_object* in_slot, bool in_holds_hero) {
  engine::image* ground = in_slot ? in_slot->get_component<engine::image>() : nullptr;
  if (!ground) return;
  // Both branches set the look, so a slot item can be reused when its hero comes or goes.
  if (in_holds_hero)
    ground->set_color(tab_template::SLOT_GROUND);
  else
    ns_ui::make_cell(*ground);
}

ns_unit::unit_ui* party_tab_grid::make_hero_model(int32_t in_hero_index, engine::game_object* in_area) {
  return make_model(ns_unit::unit_enum::HERO, in_hero_index, in_area, party_manage::HERO_SCALE, preset::CENTER_BOTTOM);
}

ns_unit::unit_ui* party_tab_grid::make_soldier_model(int32_t in_soldier_index, engine::game_object* in_area,
                                                     int32_t in_anchor_preset, float in_height) {
  // Repeats the guards of make_model because it uses another make_unit_ui overload, one that takes
  // a height and a single scale.
  if (!in_area || in_soldier_index < 0) return nullptr;
  return ns_unit::unit_mgr::instance().make_unit_ui(ns_unit::unit_enum::SOLDIER, in_soldier_index, in_area,
                                                    engine::vec2{0.0f, 0.0f}, in_anchor_preset, false, in_height,
                                                    party_manage::SOLDIER_SCALE);
}

void party_tab_grid::play_attack(ns_unit::unit_ui* in_model) {
  if (in_model) in_model->ani_attack();
}

void party_tab_grid::dispose_model(ns_unit::unit_ui* in_model) {
  // Discards the object that owns the model, not just the component. The pointer must not be used
  // afterwards.
  if (in_model) map::stage_select::party_set::discard(in_model->owner());
}

void party_tab_grid::notice_if_refused(bool in_is_done) {
  // Takes the result of the operation, so callers can wrap the call itself; true does nothing.
  if (!in_is_done) ns_notice::notice_mgr::instance().show_error_notice("");
}

std::shared_ptr<ns_unit::hero::hero_info> party_tab_grid::owned_hero(int32_t in_hero_index) {
  // Tested before the cast, so -1 is never turned into a hero index. Callers that pass on the raw
  // pointer must keep the returned shared pointer alive meanwhile.
  if (in_hero_index < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

party_info_abstract* party_tab_grid::get_party_info(int32_t in_scene, int32_t in_stage, int32_t in_set) {
  // Scene and set are checked here, but the stage goes through as it is, since -1 is a normal
  // value for a set that belongs to no stage.
  if (in_scene == -1 || in_set < 0) return nullptr;
  return party_total_mgr::instance().get_party_info(ns_team::team_enum::MY_TEAM, in_scene, in_stage, in_set);
}

}  // namespace ns_party
