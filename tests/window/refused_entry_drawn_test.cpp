// A dungeon's node tapped on the map while no stage beside it is cleared, as
// a person sees it: the refusal names the stage to clear in red (no markup
// on the screen) on its panel, and its confirm button leads to that stage's
// select, which draws the stage's name.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "painted_checks.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// The boss dungeon's node.
constexpr int32_t DUNGEON_STAGE = 5;

class refused_entry_drawn : public painted_client_test {};

TEST_F(refused_entry_drawn, a_dungeon_beside_no_cleared_stage_names_the_stage_in_red_and_its_confirm_opens_it) {
  ASSERT_TRUE(to_the_map());
  const map::stage_data_ptr dungeon = map::stage_data_mgr::instance().get_item(DUNGEON_STAGE);
  ASSERT_NE(dungeon, nullptr);
  ASSERT_FALSE(dungeon->stage_index_prev_list().empty());
  // Its neighbours not cleared: level 1 is a stage not yet won.
  for (const auto& links : {dungeon->stage_index_prev_list(), dungeon->stage_index_next_list()})
    for (int32_t stage : links) map::stage_info_mgr::instance().get_item(stage, true)->set_lv(1);
  const map::stage_data_ptr target = map::stage_data_mgr::instance().get_item(dungeon->stage_index_prev_list().front());
  ASSERT_NE(target, nullptr);

  ASSERT_TRUE(tap_node(DUNGEON_STAGE));
  ASSERT_TRUE(run_until([] { return is_show(index::COMMON_CONFIRM_POPUP); }, 120, 1));
  settle(30);
  EXPECT_FALSE(is_show(index::DUNGEON_SELECT)) << "the refused entry opens no select";
  const frame_record& refusal = painted();
  EXPECT_TRUE(no_markup(refusal));
  const std::vector<const drawn*> named = refusal.texts_with(target->name());
  ASSERT_EQ(named.size(), 1u) << "the stage to clear is named once";
  EXPECT_TRUE(named[0]->color.r > 200 && named[0]->color.g < 60 && named[0]->color.b < 60) << "in red";
  const engine::game_object* confirm = shown_root(index::COMMON_CONFIRM_POPUP);
  EXPECT_TRUE(within(named[0]->box, box_of(*confirm->find_child(ns_popup::PANEL_NAME)))) << box_text(named[0]->box);
  EXPECT_TRUE(uncovered(refusal, *named[0]));

  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([] { return is_show(index::STAGE_SELECT) && !is_show(index::COMMON_CONFIRM_POPUP); }, 300));
  settle(60);
  const frame_record& select = painted();
  bool drawn_in_select = false;
  const engine::game_object* root = shown_root(index::STAGE_SELECT);
  for (const drawn* run : select.texts_with(target->name()))
    for (const engine::game_object* o = run->source ? run->source->owner() : nullptr; o != nullptr; o = o->parent())
      drawn_in_select = drawn_in_select || o == root;
  EXPECT_TRUE(drawn_in_select) << "the select of \"" << target->name() << "\" draws its name";
}

}  // namespace
}  // namespace window_test
