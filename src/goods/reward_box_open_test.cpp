/*
 * Tests the opening of held boxes, by key and after the server's answer, down to the prize given
 * and the box leaving the store. Boxes are placed straight into the store as server rows, and the
 * outcome is read from the goods, the store count, the toast and the diagnostics lines.
 * Replaceable prize links decide which prizes can be given.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_box_test_fixture.h"
#include "goods/user_info_mgr.h"

namespace ns_reward_box {
namespace {

using key_grade = ns_reward_box_key::reward_box_key_enum::index;

class reward_box_open_test : public reward_box_test::fixture {
 protected:
  static reward_box_mgr& mgr_box() { return reward_box_mgr::instance(); }
  // Loading a server row lets a test choose slot and wait freely, and it reports nothing to the
  // server as add_item would.
  static std::shared_ptr<reward_box_info> hold(int32_t in_slot, int32_t in_grade, int32_t in_remain_sec) {
    boxes().load_from_server(in_slot, in_grade, in_remain_sec, false);
    return boxes().get_item(in_slot);
  }
  static int64_t gold() { return ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD); }
};

TEST_F(reward_box_open_test, the_key_opening_checks_the_box_and_the_keys_before_asking) {
  // Built by hand and never stored, so slot 5 is empty although the box object itself is valid.
  const reward_box_info gone(5, 0);
  EXPECT_EQ(mgr_box().open_using_key(&gone), 0);
  EXPECT_EQ(toast(), "not there");

  // With 0 seconds left the key opening is refused, as no key is needed, yet is_open_enable says
  // true because the wait is over.
  const auto ready = hold(0, 0, 0);
  EXPECT_EQ(mgr_box().open_using_key(ready.get()), 0);
  EXPECT_EQ(toast(), "ready");
  EXPECT_TRUE(mgr_box().is_open_enable(0));

  const auto waiting = hold(1, 1, 500);  // 2 C keys
  // One key short of the price: both the check and the opening must say no.
  ns_reward_box_key::reward_box_key_info_mgr::instance().set_item(key_grade::C, 1);
  EXPECT_FALSE(mgr_box().is_open_enable(1));
  EXPECT_EQ(mgr_box().open_using_key(waiting.get()), 0);
  EXPECT_EQ(toast(), "no keys");
  ns_reward_box_key::reward_box_key_info_mgr::instance().set_item(key_grade::C, 2);
  EXPECT_TRUE(mgr_box().is_open_enable(1));
  // A negative slot and an empty one are both answered with false.
  EXPECT_FALSE(mgr_box().is_open_enable(-1));
  EXPECT_FALSE(mgr_box().is_open_enable(9));
}

TEST_F(reward_box_open_test, an_opened_box_gives_its_prize_and_leaves_the_store) {
  const auto box = hold(0, 0, 0);
  int refreshes = 0;
  // Declared after the counter it refers to, so it is destroyed first and cannot count into a dead
  // variable.
  subscription counted = mgr_box().event_refresh.connect([&refreshes] { ++refreshes; });
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), true), 1);
  // The amount is drawn at random, so the test checks the range of 100 to 300 and not one value.
  EXPECT_GE(gold(), 100);
  EXPECT_LE(gold(), 300);
  EXPECT_EQ(boxes().count(), 0);
  // One opening announces the change once, even though it both gives a prize and removes a box.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(toast(), "<none>");
}

TEST_F(reward_box_open_test, a_box_whose_wait_runs_needs_the_force_flag) {
  const auto box = hold(0, 0, 500);
  // Without the flag the remaining 500 seconds count: no gold is given and the box stays.
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), false), 0);
  EXPECT_EQ(boxes().count(), 1);
  EXPECT_EQ(gold(), 0);
}

TEST_F(reward_box_open_test, prizes_that_cannot_be_taken_now_are_never_drawn) {
  // Grade 1 holds only equipment; the equipment inventory is full.
  ns_reward::reward_take_links::instance().is_equipment_full = [](int32_t) { return true; };
  ns_reward::reward_take_links::instance().equipment_make_add = [](int32_t, bool, bool, bool) { return 0; };
  const auto box = hold(0, 1, 0);
  // Even the force flag does not help when no prize can be taken; the box must stay held for a
  // later try.
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), true), 0);
  EXPECT_EQ(toast(), "not there");
  EXPECT_EQ(boxes().count(), 1);

  // With gold beside it, only gold is ever drawn.
  reward_minmax_list prizes = mgr_box().get_data(1)->reward_list();
  // A prize of type 0 with 3 as both minimum and maximum, so its value is certain. It goes into a
  // local list, leaving the table row's own list as it was.
  prizes.push_back(std::make_shared<ns_reward::reward_minmax_data>(0, 0, 3, 3));
  // The draw is random, and a single one could land on gold by chance; twenty make a wrongly drawn
  // equipment prize likely to show.
  for (int i = 0; i < 20; ++i) {
    const auto drawn = mgr_box().get_util_open().get_random_reward_data(&prizes);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->type(), 0);
    EXPECT_EQ(drawn->value(), 3);
  }
  EXPECT_EQ(mgr_box().get_util_open().get_random_reward_data(nullptr), nullptr);
}

TEST_F(reward_box_open_test, a_box_whose_only_prize_cannot_be_given_is_neither_opened_nor_burnt) {
  // Grade 2's only prize is story note 4.
  auto& links = ns_reward::reward_take_links::instance();
  std::vector<int32_t> pushed;
  links.story_note_push = nullptr;  // no owner in this build
  // This box has no countdown, so it never becomes ready by waiting.
  const auto box = hold(0, 2, reward_box_enum::COOLTIME_NONE_SEC);
  // The connect manager must refuse before anything is sent off, and leave one diagnostics line
  // naming the grade.
  EXPECT_EQ(reward_box_connect_mgr::instance().receive(box->inventory_index(), false), 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "reward_box.reward_box_connect_mgr: box of grade 2: no prize can be given, not opened");
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), true), 0);
  EXPECT_EQ(boxes().count(), 1);
  EXPECT_EQ(toast(), "not there");

  links.story_note_push = [&pushed](int32_t in_index, bool, bool) {
    pushed.push_back(in_index);
    return true;
  };
  // The link to give the note now exists, but a note already held cannot be given again, so the
  // box is still kept.
  links.story_note_has = [](int32_t) { return true; };  // already held
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), true), 0);
  EXPECT_EQ(boxes().count(), 1);
  // Once the note is missing, the same box opens; the two refusals before did not use it up.
  links.story_note_has = [](int32_t) { return false; };
  EXPECT_EQ(mgr_box().open_after_packet_receive(box.get(), true), 1);
  EXPECT_EQ(boxes().count(), 0);
  // Exactly one entry shows that the refused openings never pushed the note.
  EXPECT_EQ(pushed, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace ns_reward_box
