/*
 * Checks the copying of rules from a hero into a save slot and from a slot to another hero,
 * together with the requests a load sends. Rules are set in the player's store, moved through a
 * slot by the save manager, and then compared in the slot, the store and the recorded requests.
 * The second test covers the slot count limits and the refused calls.
 */
#include "abilities/tactics_save_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_request_fixture.h"
#include "frame/scene_enum.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;
constexpr int SCENE = ns_scene::scene_enum::DUNGEON_BOSS;
constexpr int HERO_A = 1, HERO_B = 2;

class tactics_save_test : public tactics_test::request_fixture {
 protected:
  void SetUp() override {
    request_fixture::SetUp();
    tactics_save_info_mgr::instance().init();
  }
  tactics_info_mgr_my& my() { return tactics_info_mgr_my::instance(); }
};

TEST_F(tactics_save_test, a_loaded_slot_copies_every_rule_and_sends_the_changed_orders) {
  my().set_type(SCENE, HERO_A, tactics_enum::ATTACK, 0, type::HP_LOW, false, false);
  my().set_type(SCENE, HERO_A, tactics_enum::MOVE, 0, type::MOVE_SQUAD, false, false);
  // HERO_A has no HEAL rule of its own, so the load must also bring defaults across: this MYSELF
  // has to turn back into HP_CURRENT_LOW.
  my().set_type(SCENE, HERO_B, tactics_enum::HEAL, 4, type::MYSELF, false, false);
  my().set_type(SCENE, HERO_B, tactics_enum::ATTACK, 0, type::HP_LOW, false, false);  // already as in the slot
  ASSERT_EQ(tactics_save_mgr::instance().set_info_from_hero(3, SCENE, HERO_A), 1);
  ASSERT_EQ(tactics_save_mgr::instance().set_info_to_hero(3, SCENE, HERO_B), 1);
  // Changing HERO_A after the save shows that the slot holds a copy: it must still give HP_LOW for
  // ATTACK 0, not DPS_HIGH.
  my().set_type(SCENE, HERO_A, tactics_enum::ATTACK, 0, type::DPS_HIGH, false, false);
  drain();

  // Goes through 7 actions of 5 orders, 35 rules. ATTACK 0 is compared with a literal, because
  // slot and hero agreeing on a wrong value would otherwise pass.
  for (int action = 0; action < tactics_enum::END; ++action)
    for (int order = 0; order < tactics_enum::ORDER_COUNT; ++order)
      EXPECT_EQ(tactics_save_info_mgr::instance().get_item(3)->item()->get_item(action)->get_type(order),
                action == 0 && order == 0 ? type::HP_LOW : my().get_type(SCENE, HERO_B, action, order));
  EXPECT_EQ(my().get_type(SCENE, HERO_B, tactics_enum::HEAL, 4), tactics_mgr::instance().get_default_type(tactics_enum::HEAL));
  // In action then order order; the unchanged ATTACK 0 is not sent.
  EXPECT_EQ(sent("tactics_set_req"),
            (std::vector<tactics_test::fields>{
                set_form(SCENE, HERO_B, tactics_enum::HEAL, 4, type::HP_CURRENT_LOW),
                set_form(SCENE, HERO_B, tactics_enum::MOVE, 0, type::MOVE_SQUAD)}));
}

TEST_F(tactics_save_test, slots_stay_ten_and_refuse_what_they_do_not_hold) {
  tactics_save_info_mgr& slots = tactics_save_info_mgr::instance();
  EXPECT_EQ(slots.slot_count(), 10);
  EXPECT_TRUE(slots.get_item(9));
  EXPECT_FALSE(slots.get_item(10));
  // The count is held between 10 and 20, so 25 becomes 20 and 3 becomes 10. Raising it creates no
  // slots, which is why slot 12 is still null at a count of 20.
  slots.set_slot_count(25);
  EXPECT_EQ(slots.slot_count(), 20);
  EXPECT_FALSE(slots.get_item(12));  // no record is added
  slots.set_slot_count(3);
  EXPECT_EQ(slots.slot_count(), 10);
  // Slot 10 is one past the last slot, and MAP is a scene without rules; both calls answer 0.
  EXPECT_EQ(tactics_save_mgr::instance().set_info_from_hero(10, SCENE, HERO_A), 0);
  EXPECT_EQ(tactics_save_mgr::instance().set_info_to_hero(0, ns_scene::scene_enum::MAP, HERO_A), 0);
  // A slot never saved loads the defaults of every action, and sends nothing new.
  ASSERT_EQ(tactics_save_mgr::instance().set_info_to_hero(0, SCENE, HERO_A), 1);
  drain();
  EXPECT_TRUE(sent("tactics_set_req").empty());
}

}  // namespace
