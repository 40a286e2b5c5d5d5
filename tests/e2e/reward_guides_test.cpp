// The guides a stage clear's rewards start, each from a real clear in the
// composed client against the devserver on loopback: the returning player
// with that guide not finished and stage 0 next at the level whose reward
// starts it, the battle won by a full party, the flip's cards tapped; then
// every step taken by taps through the mask's hole (talks read and passed
// with Return), to the guide's end, the controls it pointed at compared with
// its table and the finish reported to the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/battle_enums.h"
#include "guided_client_fixture.h"
#include "tutorial_player.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "ui/pic_enums.h"
#include "ui/tutorial_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;
using state = tutorial_enum::state;
using find = e2e_support::tutorial_player::find;
using index = ns_popup::popup_enum::index;

constexpr int32_t TIRN = ns_unit::hero::hero_enum::TIRN;
constexpr int32_t NORMAL_PICK = 0;
constexpr int32_t NORMAL_RING = 3;
constexpr int32_t HERO_MANAGE_EQUIPMENT_TAB = 1;
constexpr int32_t INVENTORY_RING_TAB = 5;
// The stage party's deck (GAME, set 0: cards in slots 0, 1 and 4) emptied.
constexpr const char* EMPTY_DECK_FROM = "|end|2|0|0|0|2|0|1|1|2|0|4|2|end|2|0|end|";
constexpr const char* EMPTY_DECK_TO = "|end|end|2|0|end|";

class reward_guides : public e2e_support::guided_client_test {
 protected:
  // The returning player with the guides not finished, the stage next at
  // `in_lv` with the road to it (0, then 201 to 205 off it) cleared once,
  // seven heroes in the stage party, and the other parts given.
  bool script(const std::vector<int>& in_unfinished, int32_t in_stage, int32_t in_lv,
              std::vector<std::pair<std::string, std::string>> in_parts = {}) {
    constexpr int32_t ROAD[] = {0, 201, 202, 203, 204, 205};
    std::string rows = "|end|";
    for (int32_t each : ROAD) {
      if (each == in_stage) break;
      rows += std::to_string(each) + (each == 0 ? "|3|2|-1|" : "|2|1|-1|");
    }
    in_parts.push_back({STAGES, rows + std::to_string(in_stage) + "|" + std::to_string(in_lv) + "|-1|-1|end|"});
    in_parts.push_back({STAGE_PARTY, FULL_STAGE_PARTY});
    stage_ = in_stage;
    return script_unfinished(in_unfinished, std::move(in_parts));
  }
  // The stage won until the guide plays over its clear result, then played to its end.
  ::testing::AssertionResult clear_and_play(tutorial_enum::index in_index) {
    if (auto won = win_stage_until_playing(stage_, in_index); !won) return won;
    if (!is_show(index::GAME_RESULT_CLEAR)) return ::testing::AssertionFailure() << "no clear result under the guide";
    return played(in_index);
  }
  bool reported_index(tutorial_enum::index in_index) { return reported(std::to_string(in_index)); }

  int32_t stage_ = 0;
};

TEST_F(reward_guides, hero_free_goes_from_the_clears_free_pick_to_the_next_stage_button) {
  ASSERT_TRUE(script({tutorial_enum::HERO_FREE}, 202, 1));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(clear_and_play(tutorial_enum::HERO_FREE));
  EXPECT_EQ(player_.last_step(), 13);
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_REWARD_PIC, ns_reward::reward_enum::HERO_FREE},
                                                {state::FIND_HERO_PICK_BTN, NORMAL_PICK},
                                                {state::FIND_PICK_RESULT_CLOSE_BTN, -1},
                                                {state::FIND_RESULT_NEXT_STAGE_BTN, -1}}));
  EXPECT_TRUE(reported_index(tutorial_enum::HERO_FREE));
}

TEST_F(reward_guides, equipment_free_picks_a_ring_and_puts_it_on_tirn_then_points_at_the_next_stage_button) {
  ASSERT_TRUE(script({tutorial_enum::EQUIPMENT_FREE}, 203, 1));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(clear_and_play(tutorial_enum::EQUIPMENT_FREE));
  EXPECT_EQ(player_.last_step(), 31);
  const find first_ring{state::FIND_EQUIPMENT_INVEN, -1};
  EXPECT_EQ(player_.finds(),
            (std::vector<find>{{state::FIND_RESULT_REWARD_PIC, ns_reward::reward_enum::EQUIPMENT_FREE},
                               {state::FIND_EQUIPMENT_PICK_BTN, NORMAL_RING},
                               {state::FIND_PICK_RESULT_CLOSE_BTN, -1},
                               {state::FIND_HERO_MENU, -1},
                               {state::FIND_HERO_ALL_ITEM, TIRN},
                               {state::FIND_HERO_MANAGE_TAB, HERO_MANAGE_EQUIPMENT_TAB},
                               {state::FIND_EQUIPMENT_INVEN_TAB, INVENTORY_RING_TAB},
                               first_ring,
                               first_ring,
                               {state::FIND_MENU_CLOSE_BTN, -1},
                               {state::FIND_RESULT_NEXT_STAGE_BTN, -1}}));
  EXPECT_TRUE(reported_index(tutorial_enum::EQUIPMENT_FREE));
}

TEST_F(reward_guides, equipment_hidden_analyses_the_clears_hidden_piece_then_points_at_the_next_stage_button) {
  ASSERT_TRUE(script({tutorial_enum::EQUIPMENT_HIDDEN}, 204, 1));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(clear_and_play(tutorial_enum::EQUIPMENT_HIDDEN));
  EXPECT_EQ(player_.last_step(), 13);
  EXPECT_EQ(player_.finds(),
            (std::vector<find>{{state::FIND_RESULT_REWARD_PIC, ns_reward::reward_enum::EQUIPMENT_HIDDEN},
                               {state::FIND_EQUIPMENT_ANALYZE_BTN, -1},
                               {state::FIND_EQUIPMENT_ANALYZE_CLOSE_BTN, -1},
                               {state::FIND_RESULT_NEXT_STAGE_BTN, -1}}));
  EXPECT_TRUE(reported_index(tutorial_enum::EQUIPMENT_HIDDEN));
}

// Stage 201, whose clear leads on to one next stage; the deck of the stage
// party holds no card, so the guide goes on from that stage's select into
// the card screen and places both new cards.
TEST_F(reward_guides, card_free_picks_two_cards_and_places_them_in_the_deck_from_the_next_stages_select) {
  ASSERT_TRUE(script({tutorial_enum::CARD_FREE}, 201, 1, {{EMPTY_DECK_FROM, EMPTY_DECK_TO}}));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(clear_and_play(tutorial_enum::CARD_FREE));
  EXPECT_EQ(player_.last_step(), 34);
  const std::vector<find>& finds = player_.finds();
  ASSERT_EQ(finds.size(), 12u);
  EXPECT_EQ(std::vector<find>(finds.begin(), finds.begin() + 7),
            (std::vector<find>{{state::FIND_RESULT_REWARD_PIC, ns_reward::reward_enum::CARD_FREE},
                               {state::FIND_CARD_PICK_BTN, NORMAL_PICK},
                               {state::FIND_CARD_PICK_AGAIN_BTN, -1},
                               {state::FIND_PICK_RESULT_CLOSE_BTN, -1},
                               {state::FIND_RESULT_NEXT_STAGE_BTN, -1},
                               {state::FIND_CARD, 0},
                               {state::FIND_CARD_INVEN, 0}}));
  EXPECT_EQ(finds[7].first, state::FIND_CARD_EQUIP);
  EXPECT_EQ(finds[8], (find{state::FIND_CARD_INVEN, 0}));
  EXPECT_EQ(finds[9].first, state::FIND_CARD_EQUIP);
  EXPECT_NE(finds[7].second, finds[9].second) << "the second card goes to another slot";
  EXPECT_EQ(std::vector<find>(finds.begin() + 10, finds.end()),
            (std::vector<find>{{state::FIND_MENU_CLOSE_BTN, -1}, {state::FIND_BATTLE_BTN, -1}}));
  EXPECT_TRUE(reported_index(tutorial_enum::CARD_FREE));
}

// The recipe's guide over the clear result leads to the world map, where
// the second part points at the warehouse's recipe and back at the stage.
TEST_F(reward_guides, obj_make_leads_from_the_clears_recipe_to_the_map_where_obj_make_2_ends_at_the_stage_played) {
  ASSERT_TRUE(script({tutorial_enum::OBJ_MAKE, tutorial_enum::OBJ_MAKE_2}, 205, 1));
  // The login's lists give this player no job; the server's seed holds recipe 0 already.
  server_->script("obj_make_add_req", devserver::scripted_answer{.body = "0|1|259200|0"}, "", 1);
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(clear_and_play(tutorial_enum::OBJ_MAKE));
  EXPECT_EQ(player_.last_step(), 3);
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_MAP_BTN, -1}}));
  EXPECT_TRUE(reported_index(tutorial_enum::OBJ_MAKE));
  ASSERT_TRUE(reached_scene("map"));
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::OBJ_MAKE_2); }, 600));
  ASSERT_TRUE(played(tutorial_enum::OBJ_MAKE_2));
  EXPECT_EQ(player_.last_step(), 11);
  EXPECT_EQ(player_.finds(), (std::vector<find>{{state::FIND_RESULT_MAP_BTN, -1},
                                                {state::FIND_OBJ_MAKE_BTN, -1},
                                                {state::FIND_OBJ_MAKE_MANAGE, -1},
                                                {state::FIND_OBJ_MAKE_MANAGE_CLOSE_BTN, -1},
                                                {state::FIND_STAGE, 205}}));
  EXPECT_TRUE(reported_index(tutorial_enum::OBJ_MAKE_2));
  EXPECT_TRUE(run_until([] { return is_show(index::STAGE_SELECT); }, 600)) << "the tap on the stage opens its select";
}

}  // namespace
