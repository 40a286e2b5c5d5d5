// GUILD_BATTLE_RESULT_CLEAR and _FAIL on their own: refused without a
// known stage, the region's name in each title, the joker note hidden when
// no joker played, the statistics button until the world map button, which
// takes one tap, and a restart of the battle closing them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle_modes/guild_battle/guild_battle_result.h"
#include "battle_modes/guild_battle/guild_battle_result_templates.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_test_support.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_scene_guild_battle {
namespace {

using popup_test::index;

// Gives each test a freshly filled stage table, in which stage 0 exists and stage 7 does not, with
// the language texts and the popup templates in place. The table is a singleton, so it is emptied
// again afterwards to keep its rows out of other tests.
class guild_battle_result_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().init(true);
    register_guild_battle_result_templates();
    map::stage_data_mgr::instance().reset();
    map::stage_data_mgr::instance().add_item();
  }
  void TearDown() override {
    map::stage_data_mgr::instance().reset();
    popup_fixture::TearDown();
  }
  // Null stands for a refused show, for a popup no longer shown after twelve steps, and for one of
  // another type.
  guild_battle_result* open(index in_index, std::vector<std::any> in_params) {
    if (!show(in_index, std::move(in_params))) return nullptr;
    step(12);
    return mgr().is_show(in_index) ? dynamic_cast<guild_battle_result*>(mgr().get_item(in_index)) : nullptr;
  }
};

TEST_F(guild_battle_result_popup, each_title_names_the_region_and_no_joker_hides_the_note) {
  const struct {
    index popup;
    const char* key;
  } cases[] = {{index::GUILD_BATTLE_RESULT_CLEAR, "GUILD_BATTLE_RESULT_CLEAR_TITLE"},
               {index::GUILD_BATTLE_RESULT_FAIL, "GUILD_BATTLE_RESULT_FAIL_TITLE"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key);
    // An empty parameter list and an unknown index are refused by separate checks in set_info, so
    // both are tried.
    EXPECT_EQ(open(each.popup, {}), nullptr) << "no stage";
    EXPECT_EQ(open(each.popup, {int32_t{7}}), nullptr) << "an unknown stage";
    guild_battle_result* popup = open(each.popup, {int32_t{0}});
    ASSERT_NE(popup, nullptr);
    // The expected title is put together the same way as in set_title, so the test does not depend
    // on the wording of a language.
    EXPECT_EQ(popup->txt_title()->get_text(),
              ns_goods::filled_text(lang_mgr::instance().get_text(each.key), map::map_mgr::instance().str_stage_name(0)));
    // The note's object itself must be inactive; an empty text would not be enough.
    EXPECT_FALSE(popup->txt_help()->owner()->active_self());
    EXPECT_FALSE(popup->is_joker_used());
    // Hidden and stepped before the next case, so that each popup is opened with the other one out
    // of the way.
    mgr().hide(each.popup, false);
    step(3);
  }
}

TEST_F(guild_battle_result_popup, statistics_work_until_the_world_map_button_which_takes_one_tap) {
  guild_battle_result* popup = open(index::GUILD_BATTLE_RESULT_FAIL, {int32_t{0}});
  ASSERT_NE(popup, nullptr);
  popup->onBattleStatClick();
  // The second tap shows that the statistics button does not use up the popup's single click.
  popup->onBattleStatClick();
  EXPECT_FALSE(popup->did_click());
  EXPECT_TRUE(mgr().is_show(index::GUILD_BATTLE_RESULT_FAIL));
  popup->onWorldMapClick();
  EXPECT_TRUE(popup->did_click());
  EXPECT_FALSE(mgr().is_show(index::GUILD_BATTLE_RESULT_FAIL));
  // Ignored now: neither the map again nor the statistics.
  mgr().hide(index::BATTLE_STAT, false);
  // The statistics popup was hidden just above, so if it shows now, this tap opened it. The
  // handler is called directly, although the popup is already closed, to reach its did_click
  // check.
  popup->onBattleStatClick();
  EXPECT_FALSE(mgr().is_show(index::BATTLE_STAT));
}

TEST_F(guild_battle_result_popup, a_restart_of_the_battle_closes_it) {
  ASSERT_NE(open(index::GUILD_BATTLE_RESULT_CLEAR, {int32_t{0}}), nullptr);
  // Reaches onGameReset through the event that add_event listens to, so this covers the connection
  // as well as the hiding.
  game_event_mgr::instance().dispatch_game_reset();
  step(3);
  EXPECT_FALSE(mgr().is_show(index::GUILD_BATTLE_RESULT_CLEAR));
}

}  // namespace
}  // namespace ns_scene_guild_battle
