// SOLDIER_OVERVIEW_RANGE read from what the window drew, reached by taps
// from the map through the album: every stat line shows its name, its range
// and its per-level range apart, each inside its line.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "painted_checks.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "hero_screens/overview/soldier_panels.h"
#include "services/album.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// The walk starts at the object itself, so the root counts as being under itself; a null object
// gives false.
bool is_under(const engine::game_object* in_obj, const engine::game_object& in_root) {
  for (; in_obj != nullptr; in_obj = in_obj->parent())
    if (in_obj == &in_root) return true;
  return false;
}

class soldier_overview_drawn : public painted_hero_screens_test {
 protected:
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The album's soldier tab, then the entry of that soldier kind, tapped.
  ::testing::AssertionResult open_from_album(int32_t in_soldier, index in_popup) {
    if (auto opened = tap_until("btn_album", [] { return is_show(index::ALBUM); }, 120); !opened) return opened;
    settle(30);
    if (auto tapped = tap(index::ALBUM, "item_soldier"); !tapped) return tapped;
    settle(30);
    // The album's entries are told apart by their component's index, and ones that are inactive or
    // being destroyed are passed over. Once an entry is tapped every path returns, so the loop
    // never resumes over an object list that the tap or the frames after it may have changed.
    for (const auto& obj : app_.world().objects()) {
      const auto* entry = obj->get_component<ns_album::item>();
      if (!entry || !obj->active_in_hierarchy() || obj->is_destroying() || entry->index() != in_soldier) continue;
      if (auto tapped = tap(*obj); !tapped) return tapped;
      if (!run_until([in_popup] { return is_show(in_popup); }, 120)) return ::testing::AssertionFailure() << "no overview";
      settle(30);
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the album shows no entry of soldier " << in_soldier;
  }
};

TEST_F(soldier_overview_drawn, the_range_overviews_stat_lines_show_name_range_and_per_level_range_apart) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(open_from_album(0, index::SOLDIER_OVERVIEW_RANGE));
  const engine::game_object* root = shown_root(index::SOLDIER_OVERVIEW_RANGE);
  ASSERT_NE(root, nullptr);
  const engine::game_object* part = root->find_child("contents/stat");
  ASSERT_NE(part, nullptr);
  // The stat tab is tapped only when its panel is not already open, because the lines counted
  // below must be active in the hierarchy.
  if (!part->active_in_hierarchy()) {
    ASSERT_TRUE(tap(index::SOLDIER_OVERVIEW_RANGE, "item_stat"));
    settle(30);
  }
  // Nothing in the loop below steps the app, so the boxes read from this record and the state of
  // the objects belong to the same moment.
  const frame_record& frame = painted();
  int lines = 0, ranges = 0;
  for (const auto& obj : app_.world().objects()) {
    const auto* line = obj->get_component<ns_soldier_ui::overview_range::stat::stat_item>();
    if (!line || !obj->active_in_hierarchy() || !is_under(obj.get(), *part)) continue;
    ++lines;
    const SDL_FRect row = box_of(*obj);
    // A column's text may break into lines; its lines together are its column.
    std::vector<std::pair<std::string, SDL_FRect>> columns;
    // The names run from left to right as the columns must stand, since each column is compared
    // with those listed before it.
    for (const char* name : {"txt_name", "txt_value", "txt_value_inc"}) {
      const auto* txt = obj->find_child(name)->get_component<engine::text>();
      // A column switched off is left out, so a line without a per-level range ends with fewer
      // than three columns and adds nothing to ranges.
      if (!txt->owner()->active_self()) continue;
      const std::vector<const drawn*> runs = frame.of(txt);
      // This has to hold before runs[0] is read; a failure ends the test here.
      ASSERT_FALSE(runs.empty()) << name << " \"" << txt->get_text() << "\" is not drawn";
      // The column spans from its leftmost to its rightmost run: runs at x 10 with width 30 and at
      // x 12 with width 40 give 10 to 52.
      float x0 = runs[0]->box.x, x1 = runs[0]->box.x + runs[0]->box.w;
      for (const drawn* run : runs) {
        x0 = std::min(x0, run->box.x);
        x1 = std::max(x1, run->box.x + run->box.w);
      }
      EXPECT_TRUE(x0 >= row.x - 1.0f && x1 <= row.x + row.w + 1.0f) << name << " \"" << txt->get_text() << "\" leaves its line";
      // Every earlier column is checked, not just the neighbour. One that starts at 100 and is 20
      // wide ends at 120, so this one must start at 119 or later.
      for (const auto& [left, box] : columns)
        EXPECT_LE(box.x + box.w, x0 + 1.0f) << "\"" << left << "\" runs into \"" << txt->get_text() << "\"";
      // Height comes from the first run alone, which is enough while the checks read only x and
      // width.
      columns.emplace_back(txt->get_text(), SDL_FRect{x0, runs[0]->box.y, x1 - x0, runs[0]->box.h});
    }
    ranges += columns.size() == 3;
  }
  EXPECT_GE(lines, ranges);
  EXPECT_EQ(ranges, 5) << "attack, defence, skill attack, skill defence and HP with their per-level ranges";
}

}  // namespace
}  // namespace window_test
