/*
 * Builds and maintains the stage nodes and the connecting lines under two container objects found
 * by name. On waking it looks up its children, subscribes to the map, party and tutorial events
 * and starts a routine that draws the map a frame later. A rebuild throws away the old objects and
 * makes nodes first, then lines, because a line takes its end points from the nodes. Filter and
 * team events update the existing nodes in place, while a map refresh rebuilds everything.
 */
#include "world_map/map_stage_list.h"

#include <algorithm>

#include "engine/templates.h"
#include "engine/tween.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map::stage {

namespace {

using state = ns_tutorial::tutorial_enum::state;

// Null covers both a missing child and a child without the wanted component, and the same name is
// logged for either. Callers keep the null and test it when they use the part.
template <class T>
T* find_ref(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  T* part = found ? found->get_component<T>() : nullptr;
  if (!part) log_mgr::instance().log_error(list::TAG, in_name);
  return part;
}

engine::game_object* find_obj(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(list::TAG, in_name);
  return found;
}

}  // namespace

void list::awake() {
  // The children are looked up before add_event, since the handlers and the rebuild work through
  // these refs.
  transform_stage_list_ = find_obj(owner(), "stage_list");
  transform_line_list_ = find_obj(owner(), "line_list");
  mask_obj_ = find_ref<engine::rect_transform>(owner(), "mask");
  add_event();
  start_routine(init());
}

bool list::add_event() {
  // If the base refuses, nothing below is subscribed and the caller gets false.
  if (!ComponentCustomCallback::add_event()) return false;
  map::map_mgr& maps = map::map_mgr::instance();
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &list::onTutoStateChange);
  listen(maps.event_filter_select, this, &list::onFilterSelect);
  listen(maps.event_map_refresh, this, &list::onMapRefresh);
  listen(maps.event_my_team_unit_refresh, this, &list::onMyTeamUnitRefresh);
  listen(scene_map_events::instance().event_party_item_refresh, this, &list::onPartyItemRefresh);
  return true;
}

engine::routine list::init() {
  co_await engine::next_frame();
  stage_items_.reset();
  line_items_.clear();
  map::map_mgr::instance().refresh_map_filter();
  // In guild mode no node is made here. The nodes appear when event_map_refresh arrives and
  // onMapRefresh rebuilds the map.
  if (!game_info_mgr::instance().is_guild_mode()) {
    refresh();
    co_await engine::next_frame();
    map::map_mgr::instance().dispatch_loaded(false);
  }
  set_mask_enabled(false);
}

bool list::refresh() {
  // Nodes must come first: draw_line asks get_stage_rect_transform for both ends, and that reads
  // stage_items_.
  refresh_stage();
  refresh_line();
  return true;
}

int list::node_count() const { return stage_items_.count(); }

void list::dispose_nodes() {
  // The objects are destroyed while the refs are still listed, because the reset below forgets
  // them. A ref may yield null, so each one is tested.
  for (int32_t key : stage_items_.index_list())
    if (item_abstract* node = stage_items_.get_item(key).get()) engine::destroy(node->owner());
  stage_items_.reset();
}

void list::dispose_lines() {
  for (const engine::ref<line>& drawn : line_items_)
    if (line* l = drawn.get()) engine::destroy(l->owner());
  line_items_.clear();
}

void list::reset() {
  dispose_nodes();
  dispose_lines();
}

bool list::refresh_stage() {
  dispose_nodes();
  map::map_mgr& maps = map::map_mgr::instance();
  // The former current stage was one of the nodes just disposed of. Clearing it here also leaves
  // it null when no index matches below.
  maps.set_transform_current_stage(nullptr);
  engine::game_object* parent = transform_stage_list_.get();
  if (!parent) return false;
  const game_info_mgr& info = game_info_mgr::instance();
  const bool guild = info.is_guild_mode();
  const map::map_enum::filter_type filter = info.map_filter_type();
  // Read once before the loop, so all nodes of one rebuild are compared with the same party level.
  const int32_t highest = get_party_hero_highest_lv();
  // Guild mode has no current stage; -1 is the value get_stage also treats as no stage.
  const int32_t current = guild ? -1 : maps.recent_play_stage_index();
  const map::stage_data_mgr& table = map::stage_data_mgr::instance();
  for (int32_t index : table.index_list()) {
    const map::stage_data_ptr stage = table.get_item(index);
    engine::game_object* made = stage ? engine::instantiate(get_prefab_item(guild), parent) : nullptr;
    item_abstract* node = made ? made->get_component<item_abstract>() : nullptr;
    auto* rect = made ? made->get_component<engine::rect_transform>() : nullptr;
    // A node without its item component or rect can't be placed, so it is dropped and the loop
    // goes on with the next stage.
    if (!node || !rect) {
      engine::destroy(made);
      continue;
    }
    // The data goes in first, as refresh and set_filter work on a node that has its stage. The
    // filter is applied on each rebuild because new nodes know nothing of the earlier selection.
    node->set_data(stage);
    rect->set_anchored_position(stage->pos());
    stage_items_.add(index, node);
    node->refresh();
    node->set_filter(filter, highest);
    if (index == current) {
      node->set_my_team();
      maps.set_transform_current_stage(made);
    }
  }
  return true;
}

line_kind list::decide(const map::stage_data& in_source, const map::stage_data& in_dest) const {
  if (game_info_mgr::instance().is_guild_mode()) {
    // With the link unset both owners are -1, meaning no team, the value is_guild_conflict never
    // counts as a conflict.
    const auto& owner_of = scene_map_links::instance().guild_region_owner;
    return decide_line_guild(owner_of ? owner_of(in_source.index()) : -1, owner_of ? owner_of(in_dest.index()) : -1);
  }
  map::stage_info_mgr& progress = map::stage_info_mgr::instance();
  return decide_line(in_source, progress.get_lv(in_source.index(), false, false), in_dest,
                     progress.get_lv(in_dest.index(), false, false));
}

bool list::refresh_line() {
  dispose_lines();
  const map::stage_data_mgr& table = map::stage_data_mgr::instance();
  for (int32_t index : table.index_list()) {
    const map::stage_data_ptr source = table.get_item(index);
    if (!source) continue;
    for (int32_t next : source->stage_index_next_list()) {
      // A negative or unknown next index gives null and draws no line. With stages 0..5, a link to
      // 9 is skipped.
      const map::stage_data_ptr dest = next >= 0 ? table.get_item(next) : nullptr;
      if (dest) draw_line(*source, *dest);
    }
  }
  return true;
}

bool list::draw_line(const map::stage_data& in_source, const map::stage_data& in_dest) {
  engine::game_object* parent = transform_line_list_.get();
  engine::game_object* made = parent ? engine::instantiate(PATH_LINE, parent) : nullptr;
  line* drawn = made ? made->get_component<line>() : nullptr;
  // An object whose draw fails is destroyed at once and never listed, so line_items_ holds only
  // lines that were drawn.
  if (!drawn || !drawn->draw(get_stage_rect_transform(in_source.index()), get_stage_rect_transform(in_dest.index()),
                             decide(in_source, in_dest))) {
    engine::destroy(made);
    return false;
  }
  line_items_.emplace_back(drawn);
  return true;
}

item_abstract* list::get_stage(int32_t in_stage_index) const {
  return in_stage_index < 0 ? nullptr : stage_items_.get_item(in_stage_index).get();
}

engine::rect_transform* list::get_stage_rect_transform(int32_t in_stage_index) const {
  const item_abstract* node = get_stage(in_stage_index);
  return node ? node->get_component<engine::rect_transform>() : nullptr;
}

int32_t list::get_party_hero_highest_lv() const {
  const auto& highest = scene_map_links::instance().party_hero_highest_lv;
  // The level is at least 1, both when the link is unset and when it reports 0 or less.
  return std::max(1, highest ? highest() : 1);
}

// --- the tutorials' mask -------------------------------------------------------------------

bool list::set_mask_enabled(bool in_enabled) {
  engine::rect_transform* mask = mask_obj_.get();
  if (!mask) return false;
  mask->owner()->set_active(in_enabled);
  return true;
}

// Only the width changes; the current height is read back and kept. A negative width is refused.
bool list::set_mask_width(float in_width) {
  engine::rect_transform* mask = mask_obj_.get();
  if (!mask || in_width < 0.0f) return false;
  mask->set_size({in_width, mask->size().y});
  return true;
}

// Opens the mask from width 0 to MASK_WIDTH over the given time. A time below MASK_TWEEN_MIN
// returns false before the mask is touched.
bool list::set_mask_tween(float in_time) {
  engine::rect_transform* mask = mask_obj_.get();
  if (!mask || in_time < MASK_TWEEN_MIN) return false;
  set_mask_enabled(true);
  set_mask_width(0.0f);
  engine::tween_params params;
  params.duration = in_time;
  params.listener = this;
  // Sets the exact final width, so the end state doesn't depend on the last step's value.
  params.on_complete = [this] { set_mask_width(MASK_WIDTH); };
  return engine::tween_value(mask->owner(), 0.0f, MASK_WIDTH, params,
                             [alive = listener_life().state(), this](float in_width) {
                               if (*alive) set_mask_width(in_width);
                             }) > 0;
}

// --- events ------------------------------------------------------------------------------------

void list::onTutoStateChange(state::value in_state, const std::any& in_info) {
  if (!is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  switch (in_state) {
    case state::STAGE_MASK_ENABLE:
      // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
      // event with another payload type is ignored. The type must match exactly: an int sent for
      // the float time below does nothing.
      if (const bool* on = std::any_cast<bool>(&in_info)) set_mask_enabled(*on);
      return;
    case state::STAGE_MASK_TWEEN:
      if (const float* time = std::any_cast<float>(&in_info)) set_mask_tween(*time);
      return;
    case state::FIND_STAGE: {
      const int32_t* index = std::any_cast<int32_t>(&in_info);
      const item_abstract* node = index ? get_stage(*index) : nullptr;
      // A wrong payload, an index without a node and a failed step all end the tutorial, so it
      // can't wait for a stage that isn't there.
      if (!node || !tutorials.next_step_using_obj(node->owner(), FIND_STAGE_MARGIN)) tutorials.end(false);
      return;
    }
    default:
      return;
  }
}

void list::onFilterSelect(map::map_enum::filter_type in_type) {
  const int32_t highest = get_party_hero_highest_lv();
  for (int32_t key : stage_items_.index_list())
    if (item_abstract* node = stage_items_.get_item(key).get()) node->set_filter(in_type, highest);
}

// The index is ignored: any map refresh replaces all nodes and lines, so node pointers taken
// earlier must be fetched again.
void list::onMapRefresh(int32_t) { refresh(); }

// Counts only in guild mode, where it is handled like a team unit refresh.
void list::onPartyItemRefresh(int32_t in_stage_index) {
  if (game_info_mgr::instance().is_guild_mode()) onMyTeamUnitRefresh(in_stage_index);
}

// A negative index means every node. An index of 0 or more touches that node alone, and does
// nothing if there is none.
void list::onMyTeamUnitRefresh(int32_t in_stage_index) {
  if (in_stage_index >= 0) {
    if (item_abstract* node = get_stage(in_stage_index)) node->set_my_team();
    return;
  }
  for (int32_t key : stage_items_.index_list())
    if (item_abstract* node = stage_items_.get_item(key).get()) node->set_my_team();
}

}  // namespace ns_scene_map::stage
