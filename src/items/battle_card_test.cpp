/*
 * Runs lists of battle cards frame by frame and checks when abilities are tried, what the
 * countdown reports and which cards a list accepts. The fixture puts its own function in the link
 * through which a card uses its ability, so an attempt is recorded with its frame and team and
 * answered by a flag. A second recording collects the countdown events. Tests load held cards into
 * a team's store, make list entries from them, advance app and list together, then compare the
 * recordings with frame numbers at 60 frames per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "items/battle_card_list.h"
#include "items/card_test_support.h"

namespace {

using ns_card::card_enum;
using ns_card::obj::card;
using ns_card::obj::card_list;
using team = ns_team::team_enum;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t SKILL_CARD = 0;    // a normal card with ability records
constexpr int32_t OTHER_CARD = 2;    // another normal card
constexpr int32_t MONSTER_CARD = 3;  // a monster card: no ability
constexpr int32_t SLOW = 0;          // an ability with a cooldown timer type

class battle_card_test : public card_test::card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    // Automatic control is the fixture's default; tests of use by hand switch it off themselves
    // before making a list.
    game_info_mgr::instance().set_is_skill_control_auto(true);
    ns_card::card_links::instance().use_ability_using_card = [this](const ns_ability::ability_stat_data&, int32_t in_team) {
      attempts_.emplace_back(frame_, in_team);
      return use_ok_;
    };
    // The subscription is kept in a member, since the events arrive long after SetUp has returned.
    cooltime_sub_ = ns_card::card_mgr::instance().event_cooltime_set.connect(
        [this](int32_t in_inventory, int32_t in_seconds) { told_.emplace_back(in_inventory, in_seconds); });
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_skill_control_auto(false);
    card_fixture::TearDown();
  }
  // A held card of the team at the inventory index whose ability waits the cooldown.
  static std::shared_ptr<ns_card::card_info> held(team::team_type in_team, int32_t in_inventory, int32_t in_card,
                                                  float in_cooltime) {
    // The record must be loaded first, because the next two steps look it up or extend it by its
    // inventory index.
    auto& cards = ns_card::card_info_mgr::get_info_mgr(in_team);
    cards.load_from_server(in_inventory, static_cast<card_enum::index>(in_card), 1, 0, false, false);
    cards.get_item(in_inventory)->set_data();
    cards.load_ability_from_server(in_inventory, SLOW, 0, 0.1f, 1.0f, 3.0f, in_cooltime);
    return cards.get_item(in_inventory);
  }
  void run(card_list& io_list, float in_seconds) {
    // Adding a half rounds to the nearest frame, so a product just under a whole number does not
    // lose one. 9.5 s gives 570 frames and 11.1 s gives 666.
    const int frames = static_cast<int>(in_seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      app_.step(FRAME);
      // Counted before the list's update, so a use in the first update is recorded as frame 1 and
      // a 10 s cooldown ends on frame 600.
      ++frame_;
      io_list.update(FRAME);
    }
  }
  std::vector<int> attempt_frames() const {
    std::vector<int> frames;
    for (const auto& [frame, side] : attempts_) frames.push_back(frame);
    return frames;
  }

  int frame_ = 0;
  // What the replaced link answers: false makes each use fail while still recording the attempt.
  bool use_ok_ = true;
  // Frame and team of each attempt, oldest first.
  std::vector<std::pair<int, int32_t>> attempts_;
  // Inventory index and whole seconds left, as the event delivered them.
  std::vector<std::pair<int32_t, int32_t>> told_;
  subscription cooltime_sub_;
};

TEST_F(battle_card_test, an_active_card_waits_its_cooldown_then_the_delay_and_the_cooldown_again) {
  card_list list(team::MY_TEAM);
  ASSERT_TRUE(list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 10.0f)));
  card* c = list.get_item(0);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->is_active_card());
  EXPECT_EQ(c->default_cooltime(), 10.0f);
  // The full cooldown is announced when the card is made, before any frame has run.
  EXPECT_EQ(told_.front(), std::make_pair(0, 10));
  run(list, 9.5f);
  EXPECT_TRUE(attempts_.empty());
  EXPECT_FALSE(c->check_use_skill(false)) << "a tap during the cooldown";
  run(list, 0.5f);
  // The exact match also proves that the refused tap at frame 570 never reached the ability link.
  ASSERT_EQ(attempt_frames(), std::vector<int>{600});
  EXPECT_TRUE(c->is_delay_ing());
  EXPECT_FALSE(c->check_use_skill(false)) << "a tap during the delay";
  // The next use is due after a 1 s delay and another 10 s cooldown, 660 frames on; 666 frames
  // leave room for rounding.
  run(list, 11.1f);
  ASSERT_EQ(attempts_.size(), 2U);
  // 11 s later, give or take the rounding of summed frame times.
  EXPECT_NEAR(attempts_[1].first - attempts_[0].first, 660, 2);
  EXPECT_EQ(c->use_count(), 2);
  // The hand heard every whole second of the countdown, then 0 when ready.
  EXPECT_EQ(told_[1], std::make_pair(0, 9));
  // Index 0 holds the starting 10 and each later entry is one second lower, so index 10 holds the
  // 0.
  EXPECT_EQ(told_[10], std::make_pair(0, 0));
}

TEST_F(battle_card_test, a_tap_uses_a_ready_card_when_skill_control_is_by_hand) {
  game_info_mgr::instance().set_is_skill_control_auto(false);
  card_list list(team::MY_TEAM);
  list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 10.0f));
  // Two seconds past the cooldown, to show that a ready card under manual control waits for the
  // tap.
  run(list, 12.0f);
  EXPECT_TRUE(attempts_.empty());
  EXPECT_TRUE(list.get_item(0)->is_cooltime_ok());
  EXPECT_TRUE(list.get_item(0)->check_use_skill(false));
  EXPECT_EQ(attempts_.size(), 1U);
}

TEST_F(battle_card_test, short_cooldowns_and_monster_cards_are_passive) {
  card_list list(team::MY_TEAM);
  ASSERT_TRUE(list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 0.5f)));
  ns_card::card_info_mgr_my::instance().load_from_server(1, static_cast<card_enum::index>(MONSTER_CARD), 1, 0, false, false);
  ASSERT_TRUE(list.make_item(ns_card::card_info_mgr_my::instance().get_item(1)));
  for (int32_t i = 0; i < 2; ++i) {
    card* c = list.get_item(i);
    EXPECT_FALSE(c->is_active_card()) << i;
    // A passive card reports -1, which keeps it apart from a ready card, whose remaining time is
    // 0.
    EXPECT_EQ(c->remain_cooltime(), -1.0f) << i;
    EXPECT_FALSE(c->check_use_skill(false)) << i;
  }
  // Six times the 0.5 s cooldown, so a use would have shown up by now.
  run(list, 3.0f);
  EXPECT_TRUE(attempts_.empty());
  EXPECT_TRUE(told_.empty());
}

TEST_F(battle_card_test, a_failing_automatic_use_retries_every_second_showing_one_second) {
  use_ok_ = false;
  card_list list(team::MY_TEAM);
  list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 10.0f));
  // 780 frames cover the first attempt at 600 and the retries near 660 and 720.
  run(list, 13.0f);
  const std::vector<int> frames = attempt_frames();
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(frames[0], 600);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 60, 1) << i;
  // Only successful uses are counted, although three attempts were made.
  EXPECT_EQ(list.get_item(0)->use_count(), 0);
  // From the first end on: 0 when a wait ends, "1 s" for each retry.
  const auto first_zero = std::find(told_.begin(), told_.end(), std::make_pair(0, 0));
  // Cuts off the first countdown from 10 to 1. Without any zero event the tail would be empty and
  // the comparison would fail.
  const std::vector<std::pair<int32_t, int32_t>> tail(first_zero, told_.end());
  EXPECT_EQ(tail, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}}));
}

TEST_F(battle_card_test, the_opponents_cards_tell_the_hand_nothing_and_are_used_when_ready) {
  // Manual control is set on purpose: it holds back the player's cards only, so the opponent's
  // card still goes off at frame 600.
  game_info_mgr::instance().set_is_skill_control_auto(false);
  card_list list(team::ENEMY_TEAM);
  list.make_item(held(team::ENEMY_TEAM, 0, SKILL_CARD, 10.0f));
  run(list, 10.0f);
  ASSERT_EQ(attempts_.size(), 1U);
  EXPECT_EQ(attempts_[0], std::make_pair(600, int32_t{team::ENEMY_TEAM}));
  EXPECT_TRUE(told_.empty());
}

TEST_F(battle_card_test, the_list_holds_one_card_per_catalogue_card_and_answers_out_of_range_with_null) {
  card_list list(team::MY_TEAM);
  EXPECT_FALSE(list.make_item(nullptr));
  EXPECT_TRUE(list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 10.0f)));
  // Another inventory index and cooldown, but the same catalogue card, and that alone decides the
  // refusal.
  EXPECT_FALSE(list.make_item(held(team::MY_TEAM, 1, SKILL_CARD, 12.0f)));
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.get_item(-1), nullptr);
  EXPECT_EQ(list.get_item(1), nullptr);
  EXPECT_EQ(list.get_item_using_inventory_index(0), list.get_item(0));
  EXPECT_EQ(list.get_item_using_inventory_index(1), nullptr);
  list.dispose();
  EXPECT_FALSE(list.update(FRAME));
  // A different catalogue card, so the refusal can only come from the dropped list and not from
  // the duplicate check.
  EXPECT_FALSE(list.make_item(held(team::MY_TEAM, 2, OTHER_CARD, 10.0f)));
}

TEST_F(battle_card_test, a_side_makes_its_cards_from_its_current_deck_in_slot_order) {
  held(team::MY_TEAM, 0, SKILL_CARD, 10.0f);
  held(team::MY_TEAM, 1, OTHER_CARD, 12.0f);
  ns_card::card_info_mgr_my::instance().load_from_server(2, static_cast<card_enum::index>(MONSTER_CARD), 1, 0, false, false);
  const int32_t scene = ns_scene::scene_enum::GAME;
  const int32_t set = decks().get_current_set_index(scene);
  // Equipped out of order and with gaps: slot 2 gets inventory 0, slot 0 gets inventory 1 and slot
  // 4 gets inventory 2. The list must therefore read 1, 0, 2.
  ASSERT_TRUE(decks().equip_set(scene, set, 2, 0, false, false));
  ASSERT_TRUE(decks().equip_set(scene, set, 0, 1, false, false));
  ASSERT_TRUE(decks().equip_set(scene, set, 4, 2, false, false));
  card_list list(team::MY_TEAM);
  ASSERT_TRUE(list.make_cards());
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.get_item(0)->inventory_index(), 1);
  EXPECT_EQ(list.get_item(1)->inventory_index(), 0);
  EXPECT_FALSE(list.get_item(2)->is_active_card()) << "the monster card";
  // The opponent's empty deck makes nothing.
  card_list enemy(team::ENEMY_TEAM);
  // True says that a deck was found, not that it held a card.
  EXPECT_TRUE(enemy.make_cards());
  EXPECT_EQ(enemy.count(), 0);
}

TEST_F(battle_card_test, the_tutorial_makes_a_card_ready_at_once_without_an_end_event) {
  game_info_mgr::instance().set_is_skill_control_auto(false);
  card_list list(team::MY_TEAM);
  list.make_item(held(team::MY_TEAM, 0, SKILL_CARD, 10.0f));
  card* c = list.get_item(0);
  run(list, 2.0f);
  const size_t told = told_.size();
  EXPECT_EQ(c->remove_cooltime(c->get_cooltime_type()).size(), 1U);
  EXPECT_TRUE(c->is_cooltime_ok());
  EXPECT_EQ(c->remain_cooltime(), 0.0f);
  // With manual control the ready card stays unused during this second, so the tap below still
  // finds it ready.
  run(list, 1.0f);
  EXPECT_EQ(told_.size(), told) << "no end event, no countdown";
  EXPECT_TRUE(c->check_use_skill(false));
}

// Two runs with one seed and one step: every card is used in the same frames.
TEST_F(battle_card_test, two_runs_with_one_seed_use_every_card_in_the_same_frames) {
  ns_card::card_links::instance().use_ability_using_card = [this](const ns_ability::ability_stat_data&, int32_t in_team) {
    // Each attempt draws from the random source, so one extra or missing draw in a run would shift
    // all later results.
    const bool ok = util_mgr::instance().is_random_prob_ok(0.5f);
    if (ok) attempts_.emplace_back(frame_, in_team);
    return ok;
  };
  held(team::MY_TEAM, 0, SKILL_CARD, 10.0f);
  held(team::ENEMY_TEAM, 0, SKILL_CARD, 3.0f);
  auto one_run = [this] {
    engine::app_config config;
    config.logic_seed = 77;
    // A new app with the same seed restarts the random sequence; it has to exist before the cards
    // are made and updated.
    engine::app run_app(std::move(config));
    attempts_.clear();
    frame_ = 0;
    card_list mine(team::MY_TEAM);
    card_list theirs(team::ENEMY_TEAM);
    mine.make_item(ns_card::card_info_mgr_my::instance().get_item(0));
    theirs.make_item(ns_card::card_info_mgr_enemy::instance().get_item(0));
    for (int i = 0; i < 60 * 60; ++i) {
      run_app.step(FRAME);
      ++frame_;
      // Both sides share one random source, so their update order is part of what must repeat.
      mine.update(FRAME);
      theirs.update(FRAME);
    }
    return attempts_;
  };
  const auto first = one_run();
  // Guards against two empty or nearly empty recordings passing as equal.
  EXPECT_GT(first.size(), 10U);
  EXPECT_EQ(one_run(), first);
}

}  // namespace
