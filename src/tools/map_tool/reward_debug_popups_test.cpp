/*
 * Opens each summary popup through the popup manager and compares its whole text with lines built
 * by the same reward naming code, so the tests do not depend on the wording of names. The fixture
 * starts an editor, gives its stages empty region data, and each test then writes only the values
 * it needs. Popups are shown after the table is written, because their text is a snapshot taken on
 * opening or on a choice.
 */
#include "tools/map_tool/reward_debug_popups.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "goods/reward_util_str.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"
#include "units/stat_mgr.h"

namespace ns_map_tool {
namespace {

using r = ns_reward::reward_enum;
using index = ns_popup::popup_enum::index;

// The editor with stages 0..4, rewards and region data written per test.
class reward_debug_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(4);
    // The tests write through guild_data() without a null check, so each stage needs an object
    // first.
    for (int32_t i = 0; i <= 4; ++i) table().get_item(i)->set_guild_data(std::make_shared<::map::stage_guild_data>());
  }
  static std::string gold(int64_t in_value) {
    const ns_reward::reward_data reward(r::GOODS, 0, in_value);
    return ns_reward::util_str().str_reward(&reward, true);
  }
  // Writes slots 0, 1 and 2 of mining type 0 as kind, index and value; the other mining types stay
  // unset.
  static void set_mining(int32_t in_stage, int32_t in_value) {
    ::map::stage_guild_data& d = *table().get_item(in_stage)->guild_data();
    d.set(::map::stage_guild_data::mining_slot(0, 0), r::GOODS);
    d.set(::map::stage_guild_data::mining_slot(0, 1), 0);
    d.set(::map::stage_guild_data::mining_slot(0, 2), in_value);
  }
  template <class Popup>
  Popup* show(index in_index) {
    EXPECT_TRUE(mgr().show(in_index, nullptr));
    step(3);  // shown a frame later, from its template
    ns_popup::popup* shown = mgr().get_item(in_index);
    // Gives null when the popup is missing or of another class, which the callers turn into a
    // failure with ASSERT_NE.
    return shown ? dynamic_cast<Popup*>(shown) : nullptr;
  }
};

TEST_F(reward_debug_test, stage_rewards_merge_per_level_and_all_levels) {
  // Both stages pay the same reward at level 3, so 100 and 50 must merge into one line of 150.
  for (int32_t s : {1, 2}) {
    const int32_t key = table().get_item(s)->add_reward();
    table().get_item(s)->set_reward_info(key, r::GOODS, 0);
    table().get_item(s)->set_reward_value(key, s == 1 ? 100 : 50);
    table().get_item(s)->set_reward_stage_lv(key, 3);
  }
  ::map::stage_data& third = *table().get_item(3);
  // This reward is not given level 3, so it must be missing when that level is chosen and appear
  // when all levels are.
  const int32_t any_lv = third.add_reward();
  third.set_reward_info(any_lv, r::GOODS, 1);
  third.set_reward_value(any_lv, 7);
  const int32_t hero = third.add_reward();  // not a printed kind
  third.set_reward_info(hero, r::HERO, 2);
  third.set_reward_value(hero, 1);
  // The hero has the level chosen below, so its absence from the text shows the filter by kind and
  // not the one by level.
  third.set_reward_stage_lv(hero, 3);

  auto* popup = show<::map::stage_reward_debug>(index::STAGE_REWARD_DEBUG);
  ASSERT_NE(popup, nullptr);
  // Opening alone writes no summary; the first text comes from the choice made below.
  EXPECT_EQ(popup->info_text(), "");
  const ns_reward::reward_data star(r::GOODS, 1, 7);
  const std::string star_line = ns_reward::util_str().str_reward(&star, true);
  popup->set_select_index(3);
  EXPECT_EQ(popup->info_text(), gold(150));
  popup->set_select_index(0);
  // Both lines are of the GOODS kind, so index 0 comes before index 1.
  EXPECT_EQ(popup->info_text(), gold(150) + "\n" + star_line);
  EXPECT_EQ(::map::stage_reward_debug::str_lv(15), "Lv15");
}

TEST_F(reward_debug_test, region_rewards_sum_with_their_half_hour_share) {
  for (int32_t s : {1, 2}) {
    ::map::stage_guild_data& d = *table().get_item(s)->guild_data();
    d.set_reward_type(r::GOODS);
    d.set_reward_index(0);
    d.set_reward_value(3000);
  }
  // A DUNGEON stage must be left out: the expected total is 3000 + 3000 = 6000, without its 999.
  table().get_item(4)->set_stage_type(::map::map_enum::stage_type::DUNGEON);
  table().get_item(4)->guild_data()->set_reward_type(r::GOODS);
  table().get_item(4)->guild_data()->set_reward_index(0);
  table().get_item(4)->guild_data()->set_reward_value(999);
  auto* popup = show<::map::guild_stage_reward_debug>(index::GUILD_STAGE_REWARD_DEBUG);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->info_text(), gold(6000) + "(30분 당 250)");
}

TEST_F(reward_debug_test, mining_rows_count_stages_per_exact_reward) {
  for (int32_t s : {1, 2, 3}) set_mining(s, 5000);
  set_mining(4, 175);  // 3.5 an hour: the fraction is dropped
  auto* popup = show<::map::mining_reward_debug>(index::MINING_REWARD_DEBUG);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->dropdown_select_type(), 0);
  // Type 0 is already chosen on opening, so the text is requested directly and not through a
  // change of choice.
  popup->refresh();
  // The two rows differ only in value, so the count decides their order: three stages before one.
  // The last line gives two rows and four stages.
  EXPECT_EQ(popup->info_text(), gold(5000) + "(1시간 당 100)x3\n" + gold(175) + "(1시간 당 3)x1\nCount : 2(4)");
  EXPECT_EQ(::map::mining_reward_debug::str_type(0), "타입 1");
  // No stage has a reward of type 1, so even the Count line is gone.
  popup->set_dropdown_select_type(1);
  EXPECT_EQ(popup->info_text(), "");
}

TEST_F(reward_debug_test, buffs_sum_per_stat_over_every_stage_kind) {
  for (int32_t s = 0; s <= 4; ++s) {
    table().get_item(s)->guild_data()->set_buff_stat_index(ns_unit::stat_enum::ATTACK);
    table().get_item(s)->guild_data()->set_buff_stat_value(0.1f);
  }
  // Stage 2 becomes a dungeon and its buff still counts: five stages of 0.1 make 0.5.
  table().get_item(2)->set_stage_type(::map::map_enum::stage_type::DUNGEON);
  auto* popup = show<::map::guild_buff_debug>(index::GUILD_BUFF_DEBUG);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->info_text(), ns_unit::stat_mgr::instance().str_name(ns_unit::stat_enum::ATTACK) + " : 0.5\n");

  // Shown again, it counts the table as it is now.
  table().get_item(0)->guild_data()->set_buff_stat_index(-1);
  // Hidden and stepped before it is shown again, so that the second text comes from a new opening.
  mgr().hide(index::GUILD_BUFF_DEBUG, false);
  step(3);
  popup = show<::map::guild_buff_debug>(index::GUILD_BUFF_DEBUG);
  ASSERT_NE(popup, nullptr);
  // Stage 0 no longer names a stat, which leaves four stages of 0.1.
  EXPECT_EQ(popup->info_text(), ns_unit::stat_mgr::instance().str_name(ns_unit::stat_enum::ATTACK) + " : 0.4\n");
}

TEST_F(reward_debug_test, the_panel_buttons_open_the_four_popups) {
  for (const auto& [button, popup] : {std::pair{"btn_stage_reward", index::STAGE_REWARD_DEBUG},
                                      std::pair{"btn_guild_stage_reward", index::GUILD_STAGE_REWARD_DEBUG},
                                      std::pair{"btn_guild_buff", index::GUILD_BUFF_DEBUG},
                                      std::pair{"btn_mining_reward", index::MINING_REWARD_DEBUG}}) {
    // The popup is opened by the button's click alone, which checks that each button leads to its
    // own popup index.
    engine::find(std::string("map_tool/canvas/control/") + button)->get_component<engine::button>()->click();
    step(2);
    EXPECT_TRUE(mgr().is_show(popup)) << button;
  }
}

}  // namespace
}  // namespace ns_map_tool
