// Starting a battle from the map in the composed client, by taps: the
// devserver's returning player stands on a stage that can start, so its
// stage select's start begins the battle; where a stage refuses (no cleared
// stage beside it) and the party's own stage refuses too, the refusal's OK
// takes the player to a stage that can start instead of asking again.
#include <gtest/gtest.h>

#include <string>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class stage_start_refusal : public e2e_support::composed_client_test {
 protected:
  static bool is_show(index in_popup) { return ns_popup::popup_mgr::instance().is_show(in_popup); }
  // The stage select of the stage, opened by a tap on its node.
  ::testing::AssertionResult open_stage(int32_t in_stage) {
    if (auto tapped = tap_node(in_stage); !tapped) return tapped;
    if (!run_until([] { return is_show(index::STAGE_SELECT); }, 120, 1))
      return ::testing::AssertionFailure() << "the stage select of stage " << in_stage << " did not show";
    settle(30);
    return ::testing::AssertionSuccess();
  }
  // The start, tapped; true when the battle scene (after a party warning's own start) is reached.
  bool start_reaches_the_battle() {
    if (!tap(index::STAGE_SELECT, "btn_start")) return false;
    run_until([&] { return app_.scene_name() == "game" || is_show(index::PARTY_WARNING) || is_show(index::COMMON_CONFIRM_POPUP); },
              600);
    if (is_show(index::PARTY_WARNING)) {
      settle(30);
      EXPECT_TRUE(tap(index::PARTY_WARNING, "btn_start"));
    }
    return reached_scene("game");
  }
  static std::string desc_of(index in_popup) {
    const engine::game_object* root = shown_root(in_popup);
    const engine::game_object* obj = root ? root->find_child("txt_desc") : nullptr;
    const auto* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : std::string();
  }
};

TEST_F(stage_start_refusal, the_returning_players_own_stage_starts_a_battle) {
  ASSERT_TRUE(to_the_map());
  ASSERT_EQ(map::map_mgr::instance().recent_play_stage_index(), 1);
  ASSERT_TRUE(open_stage(1));
  EXPECT_TRUE(start_reaches_the_battle());
}

TEST_F(stage_start_refusal, when_the_partys_stage_refuses_too_ok_leads_to_a_stage_that_starts) {
  // The party on stage 3, whose neighbours 1 and 4 are not cleared: both refuse.
  ASSERT_TRUE(script_basic_info("|end|1|1|0|1|150|", "|end|3|1|0|1|150|"));
  ASSERT_TRUE(to_the_map());
  ASSERT_EQ(map::map_mgr::instance().recent_play_stage_index(), 3);
  ASSERT_TRUE(open_stage(3));
  ASSERT_TRUE(tap(index::STAGE_SELECT, "btn_start"));
  ASSERT_TRUE(run_until([] { return is_show(index::COMMON_CONFIRM_POPUP); }, 120, 1));
  settle(30);
  const lang_mgr& texts = lang_mgr::instance();
  EXPECT_EQ(desc_of(index::COMMON_CONFIRM_POPUP), texts.get_text("START_FAIL_NOT_CLEAR_PREV") + "\n\n" +
                                                      texts.get_text("MOVE_STARTABLE_STAGE_CONFIRM"));
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  ASSERT_TRUE(run_until([] { return is_show(index::STAGE_SELECT) && !is_show(index::COMMON_CONFIRM_POPUP); }, 300));
  settle(60);
  // The stage it leads to starts: no second refusal.
  EXPECT_TRUE(start_reaches_the_battle());
  EXPECT_FALSE(is_show(index::COMMON_CONFIRM_POPUP));
}

}  // namespace
