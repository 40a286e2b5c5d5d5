/*
 * Tests how a take hands each reward kind to the store that owns it and what it reports back.
 * Lambdas put into reward_take_links play the stores; a successful take returns reward data, with
 * the new inventory index as additional data where an item was made, and a failed one returns
 * null. The reserve tests feed a whole server answer to reward_connect_mgr and then look at the
 * wallet, the reports and the links. The links are shared through instance(), so tests that expect
 * a kind without an owner need them empty at their start.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "goods/reward_box_test_fixture.h"
#include "goods/reward_connect_mgr.h"
#include "goods/reward_gacha_one_more.h"
#include "goods/reward_mgr.h"
#include "goods/user_info_mgr.h"

namespace ns_reward {
namespace {

using take_type = reward_enum::take_type;

class reward_take_test : public reward_box_test::fixture {
 protected:
  static const reward_mgr& rewards() { return reward_mgr::instance(); }
  static reward_take_links& links() { return reward_take_links::instance(); }
  // Keeps the three flags the same for every take, so the tests differ only in type, index, value
  // and the object passed along.
  static std::shared_ptr<reward_full_data> take(int32_t in_type, int32_t in_index, int64_t in_value,
                                                const std::any& in_data = {}) {
    return rewards().take(in_type, in_index, in_value, in_data, false, true, false);
  }
  // Gives -100 when there is no reward or no int32_t in its additional data, which stays apart
  // from the -1 that the stores use for failure. The any_cast needs the exact type: an index
  // stored as int64_t would also read as -100.
  static int32_t made_index(const std::shared_ptr<reward_full_data>& in_full) {
    const int32_t* index = in_full ? std::any_cast<int32_t>(&in_full->additional_data()) : nullptr;
    return index ? *index : -100;
  }
};

TEST_F(reward_take_test, counted_and_wallet_rewards_add_their_value) {
  const auto stones = take(reward_enum::GOODS, ns_goods::goods_enum::STAR_STONE, 300);
  ASSERT_NE(stones, nullptr);
  EXPECT_EQ(stones->value(), 300);
  // A counted reward only raises a number, so there is no inventory index to report.
  EXPECT_FALSE(stones->additional_data().has_value());
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::STAR_STONE), 300);
  // A value of 0 is refused, and the gold stays at 0.
  EXPECT_EQ(take(reward_enum::GOODS, 0, 0), nullptr);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 0);

  // The one-more tickets live at index 0 whatever the index says.
  ASSERT_NE(take(reward_enum::REWARD_GACHA_ONE_MORE, 7, 2), nullptr);
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(reward_enum::REWARD_GACHA_ONE_MORE, 0), 2);
}

TEST_F(reward_take_test, types_without_an_owner_or_a_row_give_none) {
  // The numbers 8, -1 and 26 are no reward kind, while the named types are kinds whose link is
  // empty here.
  for (int32_t type : std::initializer_list<int32_t>{8, -1, 26, reward_enum::HERO, reward_enum::EQUIPMENT, reward_enum::SOLDIER,
                       reward_enum::CARD, reward_enum::TROPHY, reward_enum::TROPHY_RANDOM, reward_enum::STORY_NOTE,
                       reward_enum::OBJ_MAKE, reward_enum::EQUIPMENT_HIDDEN, reward_enum::EQUIPMENT_HIDDEN_RANDOM})
    EXPECT_EQ(take(type, 1, 1), nullptr) << type;
}

TEST_F(reward_take_test, item_rewards_make_one_item_and_report_where_it_went) {
  std::vector<int32_t> heroes;
  links().hero_add = [&heroes](int32_t in_index, bool, bool) {
    heroes.push_back(in_index);
    return true;
  };
  // The value 5 does not multiply a hero: the link is called once, with index 4.
  const auto hero = take(reward_enum::HERO, 4, 5);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(heroes, (std::vector<int32_t>{4}));

  // Boxes do follow the value. Three are added, and the index reported is 2, that of the last one
  // when they are numbered from 0.
  const auto three = take(reward_enum::REWARD_BOX, 0, 3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(boxes().count(), 3);
  EXPECT_EQ(made_index(three), 2);

  // An equipment object is taken as it is; otherwise the store makes one.
  links().equipment_add_copy = [](const std::any& in_obj, bool, bool, bool) -> std::optional<int32_t> {
    // No value means "not an equipment object" and lets the take go on to equipment_make_add,
    // whereas -1 would mean that the add failed. So the string gives 40, and the take without an
    // object gives 41.
    if (!std::any_cast<std::string>(&in_obj)) return std::nullopt;
    return 40;
  };
  links().equipment_make_add = [](int32_t, bool, bool, bool) { return 41; };
  EXPECT_EQ(made_index(take(reward_enum::EQUIPMENT, 9, 1, std::string("sword"))), 40);
  EXPECT_EQ(made_index(take(reward_enum::EQUIPMENT, 9, 1)), 41);
  // The store's -1 must turn into a null reward and not into a reward that carries -1 as its
  // index.
  links().equipment_make_add = [](int32_t, bool, bool, bool) { return -1; };
  EXPECT_EQ(take(reward_enum::EQUIPMENT, 9, 1), nullptr);
}

TEST_F(reward_take_test, a_note_already_held_and_an_empty_hidden_list_give_none) {
  std::set<int32_t> notes;
  // insert().second is false for an index already in the set, which is how the link reports a note
  // already held.
  links().story_note_push = [&notes](int32_t in_index, bool, bool) { return notes.insert(in_index).second; };
  EXPECT_NE(take(reward_enum::STORY_NOTE, 3, 1), nullptr);
  EXPECT_EQ(take(reward_enum::STORY_NOTE, 3, 1), nullptr);

  // Type 1 has an empty list, so there is nothing to draw. Type 2 draws 11 or 12 at random, and
  // the add makes 111 or 112 of it, so the test has to accept both.
  links().equipment_hidden_list = [](int32_t in_type) {
    return in_type == 2 ? std::vector<int32_t>{11, 12} : std::vector<int32_t>{};
  };
  links().equipment_hidden_add = [](int32_t in_hidden, bool, bool) { return in_hidden + 100; };
  EXPECT_EQ(take(reward_enum::EQUIPMENT_HIDDEN_RANDOM, 1, 1), nullptr);
  const int32_t made = made_index(take(reward_enum::EQUIPMENT_HIDDEN_RANDOM, 2, 1));
  EXPECT_TRUE(made == 111 || made == 112) << made;
}

TEST_F(reward_take_test, take_types_and_capacity_checks) {
  for (const auto& [type, expected] : std::vector<std::pair<int32_t, take_type>>{
           {reward_enum::DUNGEON_KEY, take_type::NONE},
           {8, take_type::NONE},
           {26, take_type::NONE},
           {-1, take_type::NONE},
           {reward_enum::TROPHY_RANDOM, take_type::RESERVE},
           {reward_enum::REWARD_BOX, take_type::RESERVE},
           {reward_enum::SOUL_STONE, take_type::GOODS},
           {reward_enum::HERO, take_type::HERO},
           {reward_enum::TROPHY, take_type::TROPHY}})
    EXPECT_EQ(reward_mgr::get_take_type(type), expected) << type;
  // Type 8 has take_type::NONE and null holds no reward, so neither has anything to fetch again.
  EXPECT_FALSE(rewards().reward_get_after_take(8));
  EXPECT_FALSE(rewards().reward_get_after_take(nullptr));

  // A negative count is refused, whatever the store would say.
  EXPECT_FALSE(rewards().is_enable_take(reward_enum::CARD, -1));
  EXPECT_TRUE(rewards().is_enable_take(reward_enum::GOODS, 1000));
  EXPECT_FALSE(rewards().is_enable_take(reward_enum::CARD, 1));  // no card store yet
  // This store is full above 2, so the counts 2 and 3 test both sides of its limit.
  links().is_card_full = [](int32_t in_count) { return in_count > 2; };
  EXPECT_TRUE(rewards().is_enable_take(reward_enum::CARD, 2));
  EXPECT_FALSE(rewards().is_enable_take(reward_enum::CARD, 3));
  // No box is taken in this test, so 12 and 13 lie on either side of the box limit.
  EXPECT_TRUE(rewards().is_enable_take(reward_enum::REWARD_BOX, 12));
  EXPECT_FALSE(rewards().is_enable_take(reward_enum::REWARD_BOX, 13));
}

TEST_F(reward_take_test, a_drawn_trophy_is_shown_as_that_trophy) {
  links().trophy_exists = [](int32_t in_index) { return in_index == 6; };
  // The index 2 names the trophy list that was drawn from; the trophy drawn is the 6 in the
  // additional data, and that is what the player should see.
  const auto drawn = std::make_shared<reward_full_data>(reward_enum::TROPHY_RANDOM, 2, 1, std::any(int32_t{6}));
  const auto shown = rewards().make_reward_result_data(drawn);
  EXPECT_EQ(shown->type(), reward_enum::TROPHY);
  EXPECT_EQ(shown->index(), 6);
  const auto unknown = std::make_shared<reward_full_data>(reward_enum::TROPHY_RANDOM, 2, 1, std::any(int32_t{7}));
  // Compares pointers: for trophy 7, which the table does not have, the very same object comes
  // back unchanged.
  EXPECT_EQ(rewards().make_reward_result_data(unknown), unknown);
}

// Kinds 8, -1 and 26 have no owner in any build: they give nothing and hold
// nothing back.
TEST_F(reward_take_test, reserved_rows_of_no_reward_kind_are_skipped_and_the_rest_taken) {
  // After two leading fields come rows of type, index and value, closed by "end": 8|0|1, 0|0|500,
  // -1|2|1, 26|3|1 and 0|0|20. The gold rows stand between and after the skipped ones, so 520
  // shows that reading stays in step and does not stop at a bad row.
  const lib_network::packet answer = {"0", "1", "8",   "0", "1", "0", "0", "500", "-1", "2",
                                      "1", "26", "3", "1", "0", "0", "20", "end"};
  reward_connect_mgr::instance().onReserveGetAns(&answer);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 520);
  const std::string tag = std::string(reward_connect_mgr::TAG) + ": ";
  // The order counts here. The last report comes from the popup manager, as the take goes on to
  // show its result and no template is registered for that popup.
  EXPECT_EQ(reports, (std::vector<std::string>{tag + "reserved reward 8|0|1 not a reward kind",
                                               tag + "reserved reward -1|2|1 not a reward kind",
                                               tag + "reserved reward 26|3|1 not a reward kind",
                                               "ns_popup.popup_mgr: no template for prefab/popup/reward/reward_take_result_single"}));
  for (int32_t type : {8, -1, 26, 99}) EXPECT_FALSE(rewards().is_reward_kind(type)) << type;
  EXPECT_TRUE(rewards().is_reward_kind(reward_enum::STORY_NOTE));
}

TEST_F(reward_take_test, reserved_rewards_with_a_kind_nobody_owns_are_left_whole_on_the_server) {
  auto gold = [] { return ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD); };
  const lib_network::packet answer = {"0", "1", "0", "0", "500", std::to_string(reward_enum::STORY_NOTE), "3", "1", "end"};
  EXPECT_FALSE(rewards().has_owner(reward_enum::STORY_NOTE));
  reward_connect_mgr::instance().onReserveGetAns(&answer);
  EXPECT_EQ(gold(), 0);  // not even the gold row: the server keeps every row

  std::vector<int32_t> notes;
  links().story_note_push = [&notes](int32_t in_index, bool, bool) {
    notes.push_back(in_index);
    return true;
  };
  // The same answer again, now that notes have an owner. Gold of 500 and a single note show that
  // the first pass took nothing and this one took each row once.
  reward_connect_mgr::instance().onReserveGetAns(&answer);
  EXPECT_EQ(gold(), 500);
  EXPECT_EQ(notes, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace ns_reward
