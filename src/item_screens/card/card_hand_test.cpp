/*
 * Tests the battle hand on the widget tree that build_card_hand() makes, with no battle running.
 * The tests drive single slots or send events to the whole hand, and step the app in frames of
 * 1/60 s so that tweens move. The height of a card, 0 when lowered and 30 when raised, shows how
 * far a tween has come.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui_graphic.h"
#include "item_screens/card/card_faces.h"
#include "item_screens/card/ingame_hand_template.h"
#include "item_screens/card/ingame_item.h"
#include "item_screens/card/ingame_list.h"
#include "items/card_mgr.h"
#include "items/card_test_support.h"

namespace ns_card_ui::ingame {
namespace {

using state = ingame_item::state;

class card_hand : public card_test::card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    // Built as the battle scene builds it: under a root that wakes afterwards.
    engine::game_object* root = engine::create_object("hud");
    root->set_active(false);
    hand_ = build_card_hand(*engine::create_object("card_hand", root));
    root->set_active(true);
    app_.step(1.0f / 60.0f);
  }
  // Runs whole frames until the time is reached, so it may overshoot by part of one: 0.08 s takes
  // 5 frames, about 0.083 s.
  void step_seconds(float in_seconds) {
    for (float t = 0.0f; t < in_seconds; t += 1.0f / 60.0f) app_.step(1.0f / 60.0f);
  }
  ingame_item* item(int32_t in_slot) const { return hand_->get_item(in_slot); }

  ingame_list* hand_ = nullptr;
};

TEST_F(card_hand, empty_slots_show_their_backs_at_half_opacity) {
  ASSERT_EQ(hand_->item_count(), 5u);
  for (int32_t slot : {1, 4}) {
    overview::contents_abstract* view = item(slot)->contents();
    EXPECT_EQ(view->shown_face(), overview::contents_abstract::BACK) << slot;
    EXPECT_FLOAT_EQ(view->back()->img_bg()->alpha(), 0.5f) << slot;
    EXPECT_EQ(item(slot)->current_state(), state::NONE);
  }
  // An empty slot still has a back of its own kind: the last of the five shows the monster back,
  // slot 1 the one for NONE.
  EXPECT_EQ(item(4)->contents()->back()->img_bg()->get_sprite(),
            ns_card::card_mgr::get_sprite_back(ns_card::card_enum::type::MONSTER));
  EXPECT_EQ(item(1)->contents()->back()->img_bg()->get_sprite(),
            ns_card::card_mgr::get_sprite_back(ns_card::card_enum::type::NONE));
  EXPECT_EQ(item(2)->set_info(2, nullptr), 0) << "no card: the slot is emptied";
  EXPECT_EQ(item(2)->current_state(), state::NONE);
}

TEST_F(card_hand, a_countdown_to_zero_raises_the_card_with_its_glow) {
  ingame_item* card = item(0);
  card->set_state_normal(false);
  for (int32_t seconds : {3, 2, 1}) {
    card->set_cooltime(seconds);
    EXPECT_EQ(card->txt_cooltime()->get_text(), std::to_string(seconds));
    EXPECT_TRUE(card->cooltime_obj()->active_self());
    EXPECT_FLOAT_EQ(card->pos_y(), 0.0f);
  }
  // Zero alone must make the card ready; no separate call raises it.
  card->set_cooltime(0);
  EXPECT_EQ(card->current_state(), state::SKILL_READY);
  EXPECT_FALSE(card->cooltime_obj()->active_self());
  EXPECT_TRUE(card->obj_bright()->active_self());
  // About 0.083 s of the 0.15 s rise has passed, so the card must be strictly between 0 and 30.
  step_seconds(0.08f);
  EXPECT_GT(card->pos_y(), 0.0f);
  EXPECT_LT(card->pos_y(), 30.0f) << "rising over 0.15 s";
  step_seconds(0.15f);
  EXPECT_FLOAT_EQ(card->pos_y(), 30.0f);
  EXPECT_EQ(card->set_state_skill_ready(), 0) << "a repeated tick changes nothing";
}

TEST_F(card_hand, a_tick_while_lowering_updates_the_number_without_restarting_the_tween) {
  ingame_item* card = item(1);
  card->set_cooltime(0);
  // Twice the rise time, so the lowering below starts from the full 30.
  step_seconds(0.3f);
  card->set_cooltime(2);
  step_seconds(0.05f);
  const float partway = card->pos_y();
  EXPECT_LT(partway, 30.0f);
  card->set_cooltime(1);
  EXPECT_EQ(card->txt_cooltime()->get_text(), "1");
  EXPECT_EQ(engine::tween_count(card->card_obj()), 1);
  // No frame passes between the two readings, so a difference could only come from set_cooltime(1)
  // itself.
  EXPECT_FLOAT_EQ(card->pos_y(), partway) << "the lowering goes on from where it was";
  step_seconds(0.2f);
  EXPECT_FLOAT_EQ(card->pos_y(), 0.0f);
}

TEST_F(card_hand, events_for_cards_the_hand_does_not_show_are_ignored) {
  // Card 7 was never put in the hand, and -1 must not be taken for an empty slot.
  hand_->onCooltimeSet(7, 3);
  hand_->onSkillUse(7);
  hand_->onCooltimeSet(-1, 3);
  for (int32_t slot = 0; slot < 5; ++slot) EXPECT_EQ(item(slot)->current_state(), state::NONE) << slot;
  // Slots run from 0 to 4, so 5 and -1 are the first values outside on either side.
  EXPECT_EQ(hand_->get_item(5), nullptr);
  EXPECT_EQ(hand_->get_item(-1), nullptr);
  EXPECT_FALSE(hand_->is_exist_item(-1));
  EXPECT_EQ(item(0)->check_use_skill(false), 0) << "outside a battle there is no battle card";
}

}  // namespace
}  // namespace ns_card_ui::ingame
