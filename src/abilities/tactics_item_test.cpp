/*
 * Exercises rule rows built from bare game objects: what their drop-downs show for a type, and
 * what is requested from the server after a pick. A test makes a row over one action's table,
 * gives it a scene, hero, action and order through refresh, and picks options by caption. Because
 * a change is stored and sent a frame later, the tests let frames pass and call drain before they
 * read the sent requests or the store. The last test swaps the shared tables for reduced ones and
 * loads the packaged ones again.
 */
#include "abilities/tactics_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_request_fixture.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/test_content_dir.h"

namespace {

using namespace ns_tactics;
using ns_tactics::manage::tactics_item;
using ns_tactics::manage::tactics_item_data;
using type = tactics_enum::type;
constexpr int SCENE = ns_scene::scene_enum::GAME;
constexpr int HERO = 11;

class tactics_item_test : public tactics_test::request_fixture {
 protected:
  // The children are created first because init looks them up by these names. Each drop-down sits
  // on its own object, so a level can be hidden without hiding the rest of the row.
  tactics_item* make_row(local_data& in_table) {
    engine::game_object* root = engine::create_object("row");
    engine::create_object("txt_title", root)->add_component<engine::text>();
    for (const char* name : {"dd_tactics_type1", "dd_tactics_type2", "dd_tactics_type3"})
      engine::create_object(name, root)->add_component<engine::dropdown>();
    auto* row = root->add_component<tactics_item>();
    row->init(&in_table);
    return row;
  }
  static tactics_item_data data_of(int in_action, int in_order, int in_type) {
    tactics_item_data data(in_order);
    data.set_dungeon_index(SCENE);
    data.set_hero_index(HERO);
    data.set_action(in_action);
    data.set_type(in_type);
    return data;
  }
  // Chooses by caption, since an option's index depends on the table and on the levels above. A
  // failed ASSERT here leaves only this helper; the calling test carries on.
  static void pick(tactics_item* in_row, tactics_item::dd_type in_level, const std::string& in_option) {
    engine::dropdown* dd = in_row->dropdown(in_level);
    const auto& options = dd->options();
    const auto it = std::find(options.begin(), options.end(), in_option);
    ASSERT_NE(it, options.end()) << in_option;
    dd->show();
    // The index is worked out before the call, so it doesn't matter that selecting may rebuild
    // option lists.
    ASSERT_EQ(dd->select_option(static_cast<int>(it - options.begin())), 1);
  }
  static bool shown(tactics_item* in_row, tactics_item::dd_type in_level) {
    return in_row->dropdown(in_level)->owner()->active_self();
  }
  // A level without options gives an empty caption; indexing its list with the drop-down's value
  // would read past the end.
  std::string caption(tactics_item* in_row, tactics_item::dd_type in_level) {
    engine::dropdown* dd = in_row->dropdown(in_level);
    return dd->options().empty() ? "" : dd->options()[static_cast<size_t>(dd->value())];
  }
};

TEST_F(tactics_item_test, a_stored_type_is_shown_on_its_levels_without_saving) {
  tactics_item* row = make_row(local_data_attack::instance());
  const tactics_item_data data = data_of(tactics_enum::ATTACK, 2, type::UNIT_GAME_OBJ_TOWER_DOWN);
  ASSERT_EQ(row->refresh(&data), 1);
  EXPECT_EQ(caption(row, tactics_item::TYPE1), "Battlefield object");
  EXPECT_EQ(caption(row, tactics_item::TYPE2), "Tower");
  EXPECT_EQ(caption(row, tactics_item::TYPE3), "Lower");
  EXPECT_EQ(row->tactics_type(), type::UNIT_GAME_OBJ_TOWER_DOWN);
  // Level 1 offers only what the attack table lists, in its row order.
  const auto& first = row->dropdown(tactics_item::TYPE1)->options();
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 3),
            (std::vector<std::string>{"None", "Attack", "Defence"}));
  // "Formation" is a movement, offered at level 1 by the move table and not listed for attacks.
  EXPECT_EQ(std::find(first.begin(), first.end(), "Formation"), first.end());
  // Three frames are more than the one a save waits, so a save started by merely filling the
  // drop-downs would show up in the sent list.
  frames(3);
  drain();
  EXPECT_TRUE(sent("tactics_set_req").empty());
  EXPECT_FALSE(row->is_save_pending());
}

// Both picks happen before a frame passes. The first leaves Defence with Highest, the second turns
// that into Lowest; comparing with a list of one request checks the count as well as the final
// type.
TEST_F(tactics_item_test, a_cascade_in_one_frame_sends_one_request_with_the_final_type) {
  tactics_item* row = make_row(local_data_attack::instance());
  const tactics_item_data data = data_of(tactics_enum::ATTACK, 1, type::ATTACK_HIGH);
  row->refresh(&data);
  pick(row, tactics_item::TYPE1, "Defence");  // level 2 restarts on "Highest"
  EXPECT_EQ(caption(row, tactics_item::TYPE2), "Highest");
  EXPECT_FALSE(shown(row, tactics_item::TYPE3));
  pick(row, tactics_item::TYPE2, "Lowest");
  frames(2);
  drain();
  EXPECT_EQ(sent("tactics_set_req"),
            (std::vector<tactics_test::fields>{set_form(SCENE, HERO, tactics_enum::ATTACK, 1, type::DEFENSE_LOW)}));
  EXPECT_EQ(tactics_info_mgr_my::instance().get_type(SCENE, HERO, tactics_enum::ATTACK, 1), type::DEFENSE_LOW);
}

TEST_F(tactics_item_test, a_movement_type_shows_only_level_one) {
  tactics_item* row = make_row(local_data_move::instance());
  // This overload gets no type from the caller: the row takes the stored one at order 0, which is
  // Formation here.
  ASSERT_EQ(row->refresh(SCENE, HERO, tactics_enum::MOVE, "Movement"), 1);
  EXPECT_EQ(caption(row, tactics_item::TYPE1), "Formation");
  EXPECT_TRUE(shown(row, tactics_item::TYPE1));
  EXPECT_FALSE(shown(row, tactics_item::TYPE2));
  EXPECT_FALSE(shown(row, tactics_item::TYPE3));
  pick(row, tactics_item::TYPE1, "Charge");
  frames(2);
  drain();
  EXPECT_EQ(tactics_info_mgr_my::instance().get_type(SCENE, HERO, tactics_enum::MOVE, 0), type::MOVE_CHARGE);
}

// The row is destroyed in the frame of the pick, before its delayed save could run. The frames
// that follow would reveal a second request if the delayed save still ran after the immediate one.
TEST_F(tactics_item_test, a_save_pending_when_the_row_goes_away_is_sent_at_once) {
  tactics_item* row = make_row(local_data_heal::instance());
  const tactics_item_data data = data_of(tactics_enum::HEAL, 0, type::HP_CURRENT_LOW);
  row->refresh(&data);
  pick(row, tactics_item::TYPE1, "Myself");
  ASSERT_TRUE(row->is_save_pending());
  engine::destroy(row->owner());
  frames(2);
  drain();
  EXPECT_EQ(sent("tactics_set_req"),
            (std::vector<tactics_test::fields>{set_form(SCENE, HERO, tactics_enum::HEAL, 0, type::MYSELF)}));
}

// The pending edit has to be saved before the row takes over the new data; otherwise Myself would
// be stored for HERO + 1. The flag is already down before a frame passes, and the single request
// names HERO, so showing the second hero sends nothing itself.
TEST_F(tactics_item_test, a_row_shown_for_another_hero_saves_the_pending_edit_for_the_first) {
  tactics_item* row = make_row(local_data_heal::instance());
  const tactics_item_data data = data_of(tactics_enum::HEAL, 0, type::HP_CURRENT_LOW);
  row->refresh(&data);
  pick(row, tactics_item::TYPE1, "Myself");
  ASSERT_TRUE(row->is_save_pending());
  tactics_item_data other = data_of(tactics_enum::HEAL, 0, type::HP_CURRENT_LOW);
  other.set_hero_index(HERO + 1);
  row->refresh(&other);
  EXPECT_FALSE(row->is_save_pending());
  frames(2);
  drain();
  EXPECT_EQ(sent("tactics_set_req"),
            (std::vector<tactics_test::fields>{set_form(SCENE, HERO, tactics_enum::HEAL, 0, type::MYSELF)}));
}

TEST_F(tactics_item_test, sub_choices_that_match_no_base_row_store_none) {
  test_content_dir content;
  // Row 1 lacks its lower sub-choices (read as -1), so no row matches (1, 0, 0).
  content.write("data/tactics_base", R"({"infos":[{"i":0,"t_1":0,"t_2":0,"t_3":0},{"i":1,"t_1":1}]})");
  // The attack table lists base rows 0 and 1, which makes Attack (value 1) available on level 1.
  content.write("data/tactics_attack", R"({"infos":[{"i":0,"b_i":0},{"i":1,"b_i":1}]})");
  local_base_data::instance().load_data();
  local_data_attack::instance().load_data();
  tactics_item* row = make_row(local_data_attack::instance());
  const tactics_item_data data = data_of(tactics_enum::ATTACK, 3, type::NONE);
  row->refresh(&data);
  pick(row, tactics_item::TYPE1, "Attack");
  frames(2);
  drain();
  EXPECT_EQ(sent("tactics_set_req"),
            (std::vector<tactics_test::fields>{set_form(SCENE, HERO, tactics_enum::ATTACK, 3, type::NONE)}));
  // The tables are shared instances, so the reduced ones would stay loaded after this test. The
  // checks above don't leave the test on failure, so this line is still reached.
  tactics_test::load_packaged_tables();
}

}  // namespace
