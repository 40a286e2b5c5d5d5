/*
 * Drives deck placements and manage popups through the real managers and compares the texts that
 * appear on screen. Each test starts in the game scene with the card tables loaded and the card
 * state reset. A test adds cards, places them by inventory index, and reads the text from the
 * popup's child object after a few frames have run.
 */
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "items/card_equip_total_mgr.h"
#include "items/card_test_support.h"
#include "ui/popup_test_support.h"

namespace {

using S = ns_scene::scene_enum;
using popup_test::index;

// The deck notices and the region confirmation as the player reads them.
class card_notices : public popup_test::popup_fixture {
 protected:
  // The base fixture is set up first and torn down last, so the scene manager and card state exist
  // only within its lifetime.
  void SetUp() override {
    popup_fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    card_test::load_card_tables();
    card_test::reset_card_state();
  }
  void TearDown() override {
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  // A popup that is not there gives an empty string. The child and its text component must exist,
  // as they are used without a test.
  static std::string text_of(index in_popup, const char* in_child) {
    ns_popup::popup* p = mgr().get_item(in_popup);
    return p ? p->owner()->find_child(in_child)->get_component<engine::text>()->get_text() : std::string();
  }
  static int32_t add(int32_t in_card) {
    return ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_card), false, true,
                                                          false);
  }
  // Passing -1 as in_index empties the slot. The result is kept before two frames run, which gives
  // the notice time to appear before its text is read.
  bool place(int32_t in_scene, int32_t in_stage, int32_t in_slot, int32_t in_index) {
    const bool placed = ns_card_equip::card_equip_total_mgr::instance().equip_set(
        ns_team::team_enum::MY_TEAM, in_scene, in_stage, 0, in_slot, in_index, false, false, true, true, false);
    step(2);
    return placed;
  }
};

TEST_F(card_notices, slot_errors_and_placements_show_in_the_toast) {
  const int32_t normal = add(0), monster = add(3);
  EXPECT_FALSE(place(S::GAME, -1, 2, monster));
  EXPECT_EQ(text_of(index::NOTICE, "txt"), "A monster card fits only the last slot.");
  EXPECT_FALSE(place(S::GAME, -1, 4, normal));
  EXPECT_EQ(text_of(index::NOTICE, "txt"), "Only a monster card fits this slot.");
  // The level must be set before placing, as the expected notice carries it as "+2".
  ns_card::card_info_mgr_my::instance().get_item(normal)->set_level(2);
  EXPECT_TRUE(place(S::GAME, -1, 1, normal));
  EXPECT_EQ(text_of(index::NOTICE, "txt"), "Battle Cry +2 placed.");
  EXPECT_TRUE(place(S::GAME, -1, 1, -1));  // the notice names the card that stood there
  EXPECT_EQ(text_of(index::NOTICE, "txt"), "Battle Cry +2 removed.");
}

TEST_F(card_notices, manage_popups_refuse_the_wrong_mode_with_the_error_toast) {
  // Guild mode makes show_manage refuse; it is switched off again before the second half, where
  // show_manage_guild has to refuse instead.
  game_info_mgr::instance().set_is_guild_mode(true);
  EXPECT_FALSE(ns_card::card_mgr::instance().show_manage(S::GAME, ns_card::card_mgr::manage_tab::MANAGE, -1));
  game_info_mgr::instance().set_is_guild_mode(false);
  step(2);
  EXPECT_EQ(text_of(index::NOTICE, "txt"), lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_FALSE(ns_card::card_mgr::instance().show_manage_guild(3, ns_card::card_mgr::manage_tab::PARTY, -1));
  EXPECT_FALSE(mgr().is_show(index::CARD_MANAGE));
}

TEST_F(card_notices, a_card_leaving_another_region_is_confirmed_naming_it_in_red) {
  constexpr int32_t REGION_A = 10, REGION_B = 11;
  auto& links = ns_card::card_links::instance();
  links.convert_stage_index_using_my_region = [](int32_t, int32_t in_stage) { return in_stage; };
  links.guild_check_equip_set_enable = [](int32_t, int32_t, int32_t, bool) { return true; };
  // Reports every card as standing in region 10 while the test places into 11, which calls for the
  // confirmation. Only region 10 has a name, so the expected text shows that the region being left
  // is the one named.
  links.guild_stage_of = [](int32_t) { return REGION_A; };
  links.str_stage_name = [](int32_t in_stage) { return in_stage == REGION_A ? std::string("North Gate") : ""; };
  const int32_t card = add(0);
  EXPECT_TRUE(place(S::GUILD_BATTLE, REGION_B, 1, card));
  EXPECT_EQ(text_of(index::COMMON_CONFIRM_POPUP, "txt_desc"),
            "This card is in the deck of <color=#FF0000>North Gate</color>. Move it here?");
  EXPECT_EQ(text_of(index::COMMON_CONFIRM_POPUP, "txt_title"), "Place");
}

}  // namespace
