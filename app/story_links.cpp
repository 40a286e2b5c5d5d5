/*
 * Routes story calls from the login, the world map, the stage store and the rewards to the comics'
 * and notes' singletons. The info managers answer whether an entry is held and take new ones; the
 * other managers start, name and show them. Callers pass plain numbers, which small helpers cast
 * to the matching enum at this boundary. The lambdas look up their targets on each call, so
 * answers follow the stores' current state.
 */
#include "story_links.h"

#include "frame/startup_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "network/basic_info_steps.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/story_startup.h"
#include "world_map/map_mgr_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_info_links.h"

namespace client {
namespace {

using ns_story::story_enum;
using ns_story_note::story_note_enum;

ns_story::story_info_mgr& comics() { return ns_story::story_info_mgr::instance(); }
ns_story_note::story_note_info_mgr& notes() { return ns_story_note::story_note_info_mgr::instance(); }
// The cast checks no range: a number without an enumerator reaches the manager unchanged.
story_enum::index comic(int32_t in_index) { return static_cast<story_enum::index>(in_index); }
story_note_enum::index note(int32_t in_index) { return static_cast<story_note_enum::index>(in_index); }

void connect_comic_links() {
  // A returning player's first comic, saved and reported unless already seen.
  ns_scene_login::startup_links::instance().mark_story_seen = [](int in_story) {
    comics().push_data(comic(in_story), true, true);
  };
  map::map_mgr_links& map = map::map_mgr_links::instance();
  map.is_story_seen = [](int32_t in_index) { return comics().is_exist(comic(in_index)); };
  map.start_story = [](int32_t in_index) { return ns_story::story_mgr::instance().check_start(in_index, false); };
  map.str_story_num = [](int32_t in_number) { return ns_story::story_mgr::str_num(in_number); };
  // The map HUD's story button: the album, on the zv tab.
  ns_scene_map::scene_map_links::instance().story_show_manage = [] {
    ns_story::story_mgr::instance().show_manage(story_enum::ZV);
  };
}

void connect_note_links() {
  map::stage_info_links& stages = map::stage_info_links::instance();
  stages.has_story_note = [](int32_t in_index) { return notes().is_exist(note(in_index)); };
  // A note from a stage is always saved and reported; the reward take below lets its caller choose
  // both flags.
  stages.push_story_note = [](int32_t in_index) { notes().push_data(note(in_index), true, true); };
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  take.story_note_push = [](int32_t in_index, bool in_need_save, bool in_is_send_server) {
    return notes().push_data(note(in_index), in_need_save, in_is_send_server);
  };
  // Asks the same store as has_story_note and is_story_note_owned, so a note gained from a stage
  // also counts as held for rewards.
  take.story_note_has = [](int32_t in_index) { return notes().is_exist(note(in_index)); };
  ns_reward::reward_name_links::instance().story_note_name = [](int32_t in_index) {
    return ns_story_note::story_note_mgr::instance().str_name(note(in_index));
  };
  ns_reward::reward_overview_links& overviews = ns_reward::reward_overview_links::instance();
  overviews.is_story_note_owned = [](int32_t in_index) { return notes().is_exist(note(in_index)); };
  overviews.show_story_note_viewer = [](int32_t in_index) {
    // The viewer takes a story_enum value and the raw note number, while the overview below takes
    // the note's own enum.
    return ns_story_note::story_note_mgr::instance().show_viewer(story_enum::VARO, in_index);
  };
  overviews.show_story_note_overview = [](int32_t in_index) {
    return ns_story_note::story_note_mgr::instance().show_overview(note(in_index));
  };
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.story_note_total_count = [] { return ns_story_note::story_note_mgr::instance().get_total_count(); };
  // The held count comes from the info store and the total from story_note_mgr, so a change to one
  // does not touch the other.
  map.story_note_count = [] { return notes().count(); };
}

}  // namespace

void connect_story_links() {
  connect_comic_links();
  connect_note_links();
  ns_story::plug_basic_info(ns_game::basic_info_registry::instance());
  ns_story::register_all_story_templates();
}

}  // namespace client
