/*
 * Keeps the intro's props, the children of the owner, hidden until a tutorial state change calls
 * for them. The state's payload is read as a position, the position picks a child, and the child
 * is switched on with an appear effect if one is linked. Results are 0 or 1, and a 0 from a
 * tutorial step makes its handler end the tutorial.
 */
#include "world_map/map_intro.h"

#include <algorithm>

#include "engine/ui_rect_transform.h"
#include "ui/tutorial_mgr.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map::intro {

namespace {

using tuto = ns_tutorial::tutorial_enum;

// The pointer form of any_cast gives null instead of throwing, so an empty payload or one of
// another type becomes -1.
int32_t position_of(const std::any& in_info) {
  if (const auto* pos = std::any_cast<int32_t>(&in_info)) return *pos;
  return -1;
}

void end_tutorial() { ns_tutorial::tutorial_mgr::instance().end(false); }

}  // namespace

// Children are collected before reset(), which hides what items_ holds. Their order here fixes
// each prop's position.
void intro_props::awake() {
  for (engine::game_object* child : owner()->children()) items_.emplace_back(child);
  reset();
  add_event();
}

int intro_props::reset() {
  if (items_.empty()) return 0;
  for (const auto& item : items_)
    if (engine::game_object* obj = item.get()) obj->set_active(false);
  return 1;
}

engine::game_object* intro_props::get_item(int32_t in_pos) const {
  if (in_pos < 0 || in_pos >= item_count()) return nullptr;
  return items_[static_cast<size_t>(in_pos)].get();
}

int intro_props::show_item_internal(engine::game_object* in_item) {
  if (!in_item) return 0;
  in_item->set_active(true);
  const auto& particle = scene_map_links::instance().show_particle_appear;
  if (particle) particle(in_item->position());
  return 1;
}

// --- crystals ------------------------------------------------------------------------------

bool crystal::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &crystal::onTutoStateChange);
  return true;
}

int crystal::show_item(int32_t in_pos) { return show_item_internal(get_item(in_pos)); }

// Shows nothing: it hands the item's anchored position to the next tutorial step. A missing item,
// one without a rect_transform and a refused step all give 0.
int crystal::find_item_pos(int32_t in_pos) {
  const engine::game_object* item = get_item(in_pos);
  const auto* rect = item ? item->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return 0;
  return ns_tutorial::tutorial_mgr::instance().next_step(FIND_DELAY, rect->anchored_position()) ? 1 : 0;
}

void crystal::onTutoStateChange(tuto::state::value in_state, const std::any& in_info) {
  if (!is_active_and_enabled()) return;
  // in_state is a copy, so moving the tutorial on from here cannot make the second test true in
  // the same call.
  if (in_state == tuto::state::FIND_CRYSTAL_POS && find_item_pos(position_of(in_info)) == 0) end_tutorial();
  if (in_state == tuto::state::CRYSTAL_SHOW && show_item(position_of(in_info)) == 0) end_tutorial();
}

// --- hero pictures ---------------------------------------------------------------------------------

bool unit_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &unit_list::onTutoStateChange);
  listen(scene_map_events::instance().event_talk_icon_show, this, &unit_list::onTalkIconShow);
  return true;
}

// A negative position means every picture, so a payload that is no int32_t shows them all, where
// crystal::show_item fails on it.
int unit_list::show_item(int32_t in_pos) {
  if (in_pos < 0) return show_item_all();
  return show_item_internal(get_item(in_pos));
}

int unit_list::show_item_all() {
  if (items_.empty()) return 0;
  for (const auto& item : items_) show_item_internal(item.get());
  return 1;
}

// A picture's position is its hero's place in the intro order: with an order of {7, 3, 9}, hero 3
// gives position 1, the second child. A place past the last picture gives null through get_item().
engine::game_object* unit_list::get_hero(int32_t in_hero_index) const {
  const auto& heroes = scene_map_links::instance().cinema_intro_heroes;
  if (in_hero_index < 0 || !heroes) return nullptr;
  const std::vector<int32_t> order = heroes();
  const auto found = std::find(order.begin(), order.end(), in_hero_index);
  return found == order.end() ? nullptr : get_item(static_cast<int32_t>(found - order.begin()));
}

void unit_list::onTutoStateChange(tuto::state::value in_state, const std::any& in_info) {
  if (is_active_and_enabled() && in_state == tuto::state::UNIT_SHOW && show_item(position_of(in_info)) == 0)
    end_tutorial();
}

void unit_list::onTalkIconShow(int32_t in_unit_type, int32_t in_unit_index) {
  if (!ns_tutorial::tutorial_mgr::instance().is_playing({tuto::STORY_MAP_INTRO})) return;
  if (in_unit_type != UNIT_TYPE_HERO || in_unit_index < 0) return;
  const engine::game_object* picture = get_hero(in_unit_index);
  const auto& icon = scene_map_links::instance().make_talk_icon;
  if (!picture || !icon) return;
  const engine::vec3 pos = picture->position();
  icon({pos.x, pos.y + TALK_ICON_OFFSET_Y, pos.z});
}

}  // namespace ns_scene_map::intro
