/*
 * Types into the guild tab's widgets in an editor scene and checks which parts of the stage's
 * guild record change. The tests fill a record directly, select its stage so that the tab shows
 * it, then edit single widgets and read the record again. Much of the checking is about what must
 * stay the same: refused periods, the other groups, and slots that were never set. Widgets are
 * found by path and group prefix, the same names the tab itself uses.
 */
#include "tools/map_tool/guild_tab.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "ui/pic_enums.h"

namespace ns_map_tool {
namespace {

using r = ns_reward::reward_enum;
using slot = ::map::stage_guild_data::slot;
using control::guild::guild;

// The editor with stages 0..2 and the guild tab shown.
class guild_tab_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(2);
    tab_ = show_tab<guild>(control::control::GUILD, "guild");
    ASSERT_NE(tab_, nullptr);
    panel_ = engine::find("map_tool/canvas/control")->get_component<control::control>();
  }
  // The panel type is set after the stage, so the guild tab is the one up when a test starts
  // typing.
  void select(int32_t in_index) {
    tool().set_select_index(in_index);
    panel_->set_type(control::control::GUILD);
  }
  // Refers to the live record, so later reads through it see the tab's writes. The stage must
  // exist, 0 to 2 here.
  static ::map::stage_guild_data& data(int32_t in_index) { return *table().get_item(in_index)->guild_data(); }
  static engine::input_field* input(const std::string& in_name) {
    return engine::find("map_tool/canvas/control/guild/" + in_name)->get_component<engine::input_field>();
  }
  static std::string text(const std::string& in_name) {
    return engine::find("map_tool/canvas/control/guild/" + in_name)->get_component<engine::text>()->get_text();
  }
  static control::reward::type::reward_type* type_of(const std::string& in_prefix) {
    return engine::find("map_tool/canvas/control/guild/" + in_prefix + "reward_type")
        ->get_component<control::reward::type::reward_type>();
  }
  // An empty prefix means the region's group.
  static engine::input_field* index_of(const std::string& in_prefix) {
    return input(in_prefix + "reward_index/input");
  }

  control::control* panel_ = nullptr;
  guild* tab_ = nullptr;
};

TEST_F(guild_tab_test, periods_store_their_multiple_and_anything_else_changes_nothing) {
  ::map::stage_guild_data& d = data(1);
  d.set_reward_type(r::GOODS);
  d.set_reward_index(0);
  d.set_reward_value(100);
  select(1);
  // 100 / 24 leaves a rest, so 4 is shown; the record must still hold 100 and not 4 * 24 = 96.
  EXPECT_EQ(input("input_reward_value_period")->text(), "4");
  EXPECT_EQ(text("txt_reward_value"), "100");
  EXPECT_EQ(d.reward_value(), 100);

  // 125 * 24 = 3000.
  input("input_reward_value_period")->set_text("125");
  EXPECT_EQ(d.reward_value(), 3000);
  EXPECT_EQ(text("txt_reward_value"), "3000");
  input("input_reward_value_period")->set_text("42");
  // Changing the index must leave the value at 42 * 24 = 1008.
  index_of("")->set_text("1");
  EXPECT_EQ(d.reward_index(), 1);
  EXPECT_EQ(d.reward_value(), 1008);
  for (const char* refused : {"0", "-5", "x", "89478486"})  // the last: 24 times it passes 2^31 - 1
    input("input_reward_value_period")->set_text(refused);
  EXPECT_EQ(d.reward_value(), 1008);
  // The largest region period accepted: 24 times it is 2147483640, 7 below the limit.
  input("input_reward_value_period")->set_text("89478485");
  EXPECT_EQ(d.reward_value(), 2147483640);

  // The name counts from 1 and the record from 0, so mining_3_ is mining type 2; 100 * 50 = 5000.
  input("input_mining_3_reward_value_period")->set_text("100");
  EXPECT_EQ(d.mining_reward_value(2), 5000);
}

TEST_F(guild_tab_test, every_group_shows_the_record_and_an_edit_writes_only_its_own) {
  ::map::stage_guild_data& d = data(2);  // a new stage: region reward not valid
  ASSERT_FALSE(d.is_valid());
  d.set(::map::stage_guild_data::mining_slot(0, 0), r::GOODS);
  d.set(::map::stage_guild_data::mining_slot(0, 1), 1);
  d.set(::map::stage_guild_data::mining_slot(0, 2), 5000);
  d.set_buff_stat_index(ns_unit::stat_enum::DEFENSE);
  d.set_buff_stat_value(0.05f);
  select(2);
  EXPECT_EQ(text("txt_mining_1_reward_value"), "5000");
  EXPECT_EQ(input("input_mining_1_reward_value_period")->text(), "100");
  EXPECT_EQ(type_of("mining_1_")->select_reward_type(), r::GOODS);
  EXPECT_EQ(tab_->select_buff_index(), ns_unit::stat_enum::DEFENSE);
  EXPECT_EQ(text("mining_2_reward_index/txt"), "emptry");

  // Picking a type writes the type and index 0 of mining type 1 and leaves its value at -1. The
  // checks after that cover the region, the neighbouring group and the buff.
  type_of("mining_2_")->set_select_reward_type(r::CARD_FREE);
  EXPECT_EQ(d.mining_reward_type(1), r::CARD_FREE);
  EXPECT_EQ(d.mining_reward_index(1), 0);
  EXPECT_EQ(d.mining_reward_value(1), -1);
  EXPECT_EQ(d.reward_type(), -1);
  EXPECT_EQ(d.mining_reward_index(0), 1);
  EXPECT_EQ(d.mining_reward_value(0), 5000);
  EXPECT_EQ(d.buff_stat_index(), ns_unit::stat_enum::DEFENSE);
  EXPECT_FLOAT_EQ(d.buff_stat_value(), 0.05f);
  // A slot of type -1 takes no type left in its dropdown by another stage.
  index_of("mining_4_")->set_text("3");
  // The typed 3 is not stored, because a group whose record has no type refuses the write as a
  // whole.
  EXPECT_EQ(d.mining_reward_type(3), -1);
  EXPECT_EQ(d.mining_reward_index(3), -1);
}

TEST_F(guild_tab_test, the_buff_ratio_is_kept_between_zero_and_a_tenth) {
  select(1);
  // One input above the range, one that is not a number and one inside it.
  for (const auto& [typed, kept] : {std::pair{"0.25", 0.1f}, std::pair{"x", 0.0f}, std::pair{"0.05", 0.05f}}) {
    input("input_buff_value")->set_text(typed);
    // Called directly, since the tab listens for the end of editing here and not for each text
    // change.
    tab_->onValueInputBuff(typed);
    EXPECT_FLOAT_EQ(data(1).buff_stat_value(), kept) << typed;
  }
  // The last ratio was within range, so the rewritten text equals the typed one.
  EXPECT_EQ(input("input_buff_value")->text(), "0.05");
  auto* buff = engine::find("map_tool/canvas/control/guild/guild_buff")->get_component<control::guild::guild_buff>();
  EXPECT_EQ(buff->list()->options().front(), "없음");
  buff->set_select_stat_index(ns_unit::stat_enum::ATTACK);
  EXPECT_EQ(data(1).buff_stat_index(), ns_unit::stat_enum::ATTACK);
}

}  // namespace
}  // namespace ns_map_tool
