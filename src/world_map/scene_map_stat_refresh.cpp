// The four map stats the world map scene fills when it starts.
#include <functional>
#include <vector>

#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/scene_map.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map {

namespace {

using stat_type = map::map_enum::stat_type;

// Both counts are stored before the refresh is dispatched, so a listener that reads the record
// finds the new pair. Without a record of that type nothing is dispatched and 0 comes back.
int write_stat(stat_type in_type, int32_t in_total, int32_t in_have) {
  const auto record = map::map_stat_info_mgr::instance().get_item(in_type);
  if (!record) return 0;
  record->set_total_count(in_total);
  record->set_have_count(in_have);
  map::map_mgr::instance().dispatch_map_stat_refresh(in_type);
  return 1;
}

// Counts the scenes that have data and, among them, those whose preceding
// stage is cleared; nothing is written for a missing or empty list.
int write_scene_stat(stat_type in_type, const std::vector<int32_t>& in_scenes,
                     const std::function<bool(int32_t)>& in_has_data,
                     const std::function<bool(int32_t)>& in_is_open) {
  // Only an empty list stops here: a list whose scenes all lack data still writes 0 of 0. With
  // five scenes, four of them with data and two of those open, the stat becomes 2 of 4.
  if (in_scenes.empty()) return 0;
  int32_t total = 0;
  int32_t have = 0;
  for (int32_t scene : in_scenes) {
    if (!in_has_data(scene)) continue;
    ++total;
    if (in_is_open(scene)) ++have;
  }
  return write_stat(in_type, total, have);
}

}  // namespace

int refresh_map_stat_story_note() {
  const scene_map_links& l = scene_map_links::instance();
  // Both links are tested before either is called, because calling an empty std::function throws.
  if (!l.story_note_total_count || !l.story_note_count) return 0;
  return write_stat(stat_type::STORY_NOTE, l.story_note_total_count(), l.story_note_count());
}

int refresh_map_stat_dungeon() {
  const scene_map_links& l = scene_map_links::instance();
  if (!l.dungeon_index_list || !l.dungeon_check_clear_prev_stage) return 0;
  // Every listed scene counts toward the total here. The false keeps the unlock check from showing
  // its popup while the scenes are merely counted.
  return write_scene_stat(
      stat_type::DUNGEON, l.dungeon_index_list(), [](int32_t) { return true; },
      [&l](int32_t s) { return l.dungeon_check_clear_prev_stage(s, false); });
}

int refresh_map_stat_holly() {
  const ns_holly::holly_mgr& holly = ns_holly::holly_mgr::instance();
  std::vector<int32_t> scenes;
  for (auto scene : holly.index_list()) scenes.push_back(static_cast<int32_t>(scene));
  using scene_index = ns_scene::scene_enum::index;
  // Here the data test is a real one: a listed scene without data is left out of both counts, so
  // it cannot hold the total above what can be opened.
  return write_scene_stat(
      stat_type::HOLLY, scenes, [&holly](int32_t s) { return holly.get_data(static_cast<scene_index>(s)) != nullptr; },
      [&holly](int32_t s) { return holly.check_clear_prev_stage(static_cast<scene_index>(s), false); });
}

int refresh_map_stat_dark_eye() {
  const scene_map_links& l = scene_map_links::instance();
  if (!l.dark_eye_index_list || !l.dark_eye_check_clear_prev_stage) return 0;
  return write_scene_stat(
      stat_type::DARK_EYE, l.dark_eye_index_list(), [](int32_t) { return true; },
      [&l](int32_t s) { return l.dark_eye_check_clear_prev_stage(s, false); });
}

}  // namespace ns_scene_map
