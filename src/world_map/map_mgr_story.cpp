// The map manager's story after a clear: the reserved story scene and comic,
// played one after the other, and their numbered names.
#include <array>

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/text_fill.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_info_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"

namespace map {
namespace {

using tutorial = ns_tutorial::tutorial_enum;
using scene = ns_scene::scene_enum;

// Ties a tutorial index to the scene that plays it and to an event number counted from 0;
// str_story_event shows that number plus 1.
struct story_row {
  int32_t tutorial_index;
  int32_t scene_index;
  int32_t event_number;
};

// Looked up by tutorial index, so the row order carries no meaning and the event numbers need not
// ascend. Keep the array size equal to the number of rows: unfilled rows would be all zeros and
// would match tutorial index 0.
constexpr std::array<story_row, 9> STORY_ROWS = {{
    {tutorial::STORY_CINEMA_INTRO_1, scene::STORY_CINEMA_INTRO, 0},
    {tutorial::STORY_MORVELANE_1, scene::STORY_MORVELANE_1, 1},
    {tutorial::STORY_MORVELANE_2, scene::STORY_MORVELANE_2, 2},
    {tutorial::STORY_PETER_AS_1, scene::STORY_PETER_AS_1, 3},
    {tutorial::STORY_PETER_AS_2, scene::STORY_PETER_AS_2, 6},
    {tutorial::STORY_NOTE_1_1, scene::STORY_NOTE_1, 5},
    {tutorial::STORY_AS_REVIVAL_BEFORE, scene::STORY_AS_REVIVAL_BEFORE, 7},
    {tutorial::STORY_MOON, scene::STORY_MOON, 4},
    {tutorial::STORY_AS_REVIVAL_AFTER_1, scene::STORY_AS_REVIVAL_AFTER, 8},
}};

// The returned pointer refers to the constant table and stays valid; null means the tutorial has
// no story scene.
const story_row* story_row_of(int32_t in_tutorial_index) {
  for (const story_row& row : STORY_ROWS)
    if (row.tutorial_index == in_tutorial_index) return &row;
  return nullptr;
}

// The comic shown as "13?" before the 13th comic exists.
constexpr int32_t SCENE_13_PREVIEW = 12;
constexpr int32_t SCENE_13 = 13;

// An empty link gives an empty number, and the surrounding text is still built.
std::string story_num(int32_t in_number) {
  const map_mgr_links& links = map_mgr_links::instance();
  return links.str_story_num ? links.str_story_num(in_number) : std::string();
}

std::string numbered(std::string_view in_key, const std::string& in_number) {
  return ns_goods::filled_text(lang_mgr::instance().get_text(in_key), in_number);
}

}  // namespace

int32_t map_mgr::get_story_scene_index(int32_t in_tutorial_index) {
  const story_row* row = story_row_of(in_tutorial_index);
  return row ? row->scene_index : -1;
}

// 0 is a real event number, so a missing row has to be -1.
int32_t map_mgr::get_story_event_index(int32_t in_tutorial_index) {
  const story_row* row = story_row_of(in_tutorial_index);
  return row ? row->event_number : -1;
}

// The scene lookup comes first, so an index without a row, -1 included, is turned away before the
// cast to the tutorial enum.
bool map_mgr::is_story_scene_pending(int32_t in_tutorial_index) const {
  return get_story_scene_index(in_tutorial_index) >= 0 &&
         !ns_tutorial::tutorial_info_mgr::instance().is_exist(static_cast<tutorial::index>(in_tutorial_index));
}

void map_mgr::add_story(const stage_data* in_stage) {
  if (!in_stage) return;
  add_story_event(in_stage->story_event_index());
  add_story_toon(in_stage->story_toon_index());
}

// There is one slot: a later pending scene replaces an earlier one, while an index that is not
// pending leaves the slot as it was.
void map_mgr::add_story_event(int32_t in_tutorial_index) {
  if (is_story_scene_pending(in_tutorial_index)) story_event_reserved_ = in_tutorial_index;
}

void map_mgr::add_story_toon(int32_t in_story_index) {
  if (in_story_index == -1) return;
  const map_mgr_links& links = map_mgr_links::instance();
  // Without the link a comic counts as not seen and is reserved.
  if (links.is_story_seen && links.is_story_seen(in_story_index)) return;
  story_toon_reserved_ = in_story_index;
}

// When the scene starts, the comic is not tried and stays reserved for the next call.
bool map_mgr::do_story() { return do_story_event() || do_story_toon(); }

bool map_mgr::do_story_event() {
  const int32_t reserved = story_event_reserved_;
  if (reserved == -1) return false;
  // Cleared before the start is tried, so a reservation is used up even when it fails and cannot
  // be tried again on each call.
  story_event_reserved_ = -1;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Checked again because the tutorial may have been done between the reservation and now.
  if (!scenes || !is_story_scene_pending(reserved)) return false;
  return scenes->change_scene(get_story_scene_index(reserved), true, true, true) != 0;
}

bool map_mgr::do_story_toon() {
  const int32_t reserved = story_toon_reserved_;
  if (reserved == -1) return false;
  story_toon_reserved_ = -1;
  const map_mgr_links& links = map_mgr_links::instance();
  return links.start_story && links.start_story(reserved);
}

std::string map_mgr::str_story_event(int32_t in_tutorial_index) const {
  const int32_t number = get_story_event_index(in_tutorial_index);
  return number < 0 ? std::string() : numbered("EVENT2", story_num(number + 1));
}

// Up to index 11 the shown number is the index plus 1. Index 12 becomes "13?", and from 13 on the
// index is shown as it is, so 11, 12, 13 and 14 read 12, 13?, 13 and 14.
std::string map_mgr::str_story_toon(int32_t in_story_index) const {
  if (in_story_index < 0) return std::string();
  if (in_story_index == SCENE_13_PREVIEW) return numbered("SCENE", story_num(SCENE_13) + "?");
  return numbered("SCENE", story_num(in_story_index < SCENE_13 ? in_story_index + 1 : in_story_index));
}

}  // namespace map
