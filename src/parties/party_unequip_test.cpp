// The party unequip popup as the player reads it: the grid's selection
// images, the options, the arena minimum, the request and the local changes.
#include <gtest/gtest.h>

#include "heroes/hero_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_popups_test_support.h"
#include "parties/party_unequip.h"
#include "support/tap.h"
#include "support/text_place.h"

namespace {

using namespace party_popup_test;
using ns_party::unequip::party_unequip;
using party_test::fill_party;
using party_test::store;

// Runs the popup two ways: taps that go through a control's place on the screen, and direct calls
// to its handlers with a ready hero list.
class party_unequip_popup : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_tappable_screen({1280.0f, 720.0f});
  }
  // A set of -1 leaves the choice to the popup, which then takes the scene's current set; the
  // first test sees that as set_index() 0.
  party_unequip* open_unequip(int32_t in_scene, int32_t in_set) {
    return open<party_unequip>(index::PARTY_UNEQUIP, {in_scene, in_set});
  }
  // A person's tap on the hero's cell, or on the named control.
  void tap(const party_unequip* in_popup, int32_t in_hero) {
    tap(in_popup, "inven/list/item_" + std::to_string(in_hero));
  }
  // A failed ASSERT here leaves only this helper, so the calling test runs on after a tap that
  // found no control.
  void tap(const party_unequip* in_popup, const std::string& in_path) {
    const engine::game_object* control = in_popup->owner()->find_child(in_path);
    ASSERT_NE(control, nullptr) << in_path;
    ASSERT_TRUE(test_support::tap(*control, [this] { step(); })) << in_path;
  }
  bool selected(const party_unequip* in_popup, int32_t in_hero) {
    return active(in_popup, "inven/list/item_" + std::to_string(in_hero) + "/img_select");
  }
  // Sets the box directly instead of tapping it. Option 0 is the party, 1 the equipment and 2 the
  // soldiers, in the order of the request's unequip fields.
  void tick(const party_unequip* in_popup, int in_option, bool in_on) {
    part<check_box>(in_popup, "select_group/contents/item_" + std::to_string(in_option))->set_select(in_on);
  }
  // The whole vector becomes one std::any, so {3, 5} gives an outer list of size 1 whose element 0
  // holds both heroes, not a list of two elements.
  static logic::enums::obj_list heroes(std::vector<int32_t> in_heroes) {
    return std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(in_heroes)});
  }
};

TEST_F(party_unequip_popup, taps_toggle_a_cell_and_the_overview_keeps_the_last_hero) {
  own({3, 5});
  party_unequip* popup = open_unequip(S::GAME, -1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->set_index(), 0);  // the scene's current set
  EXPECT_EQ(text_at(popup, "txt_help"),
            "'" + ns_scene::scene_mgr::instance()->str_name(S::GAME) + "' " + ns_party::party_mgr::str_party(S::GAME, 0));
  EXPECT_FALSE(active(popup, "overview/btn_help"));
  tap(popup, 5);
  EXPECT_TRUE(selected(popup, 5));
  EXPECT_FALSE(selected(popup, 3));
  // The second tap takes hero 5 out of the selection, yet the overview checked below still names
  // hero 5, because it follows the last tap and not the selection.
  tap(popup, 5);
  EXPECT_FALSE(selected(popup, 5));
  EXPECT_TRUE(active(popup, "overview/btn_help"));
  EXPECT_EQ(text_at(popup, "overview/txt_name"), ns_unit::hero::hero_mgr::instance().str_name(5));
  tap(popup, "btn_select_all");
  EXPECT_TRUE(selected(popup, 3) && selected(popup, 5));
  tap(popup, "btn_select_none");
  EXPECT_FALSE(selected(popup, 3) || selected(popup, 5));
}

// The three option boxes stand apart, each ticked and cleared by its own tap.
TEST_F(party_unequip_popup, each_option_box_takes_its_own_tap) {
  own({3});
  party_unequip* popup = open_unequip(S::GAME, -1);
  ASSERT_NE(popup, nullptr);
  test_support::screen_box boxes[3];
  for (int option = 0; option < 3; ++option) {
    const std::string path = "select_group/contents/item_" + std::to_string(option);
    ASSERT_TRUE(test_support::screen_box_of(*popup->owner()->find_child(path), boxes[option]));
    // Each box is compared with the ones before it, which covers the pairs (1,0), (2,0) and (2,1).
    for (int other = 0; other < option; ++other) EXPECT_FALSE(test_support::boxes_overlap(boxes[option], boxes[other], 0.0f));
    // The state is read before the tap because the boxes need not start alike; the test asks only
    // for a change.
    const bool before = part<check_box>(popup, path)->select();
    tap(popup, path);
    EXPECT_NE(part<check_box>(popup, path)->select(), before) << option;
    EXPECT_EQ(active(popup, path + "/img_check"), !before) << option;
  }
}

TEST_F(party_unequip_popup, the_arena_set_keeps_its_last_hero) {
  own({3, 5, 7});
  fill_party(S::PVP_BASIC, 0, {3, 5});
  party_unequip* popup = open_unequip(S::PVP_BASIC, 0);
  ASSERT_NE(popup, nullptr);
  // Heroes 3 and 5 fill the arena set and 7 is outside it, so this list would leave nobody. The
  // refusal covers the whole list: no request goes out and hero 3 stays in.
  popup->onUnequip(heroes({3, 5, 7}));
  step(3);
  EXPECT_EQ(toast(), text_of("PARTY_ERROR_MIN"));
  drain();
  EXPECT_TRUE(sent("party_unequip_req").empty());
  EXPECT_TRUE(store().is_party(S::PVP_BASIC, 0, 3));
  // With hero 3 off the list one member remains after the change, which is enough, so exactly one
  // request is sent and hero 5 leaves.
  popup->onUnequip(heroes({5, 7}));
  drain();
  ASSERT_EQ(sent("party_unequip_req").size(), 1u);
  EXPECT_TRUE(store().is_party(S::PVP_BASIC, 0, 3));
  EXPECT_FALSE(store().is_party(S::PVP_BASIC, 0, 5));
}

TEST_F(party_unequip_popup, one_request_in_field_order_then_the_ticked_things_come_off_locally) {
  own({3, 5});
  fill_party(S::GAME, 0, {3});
  fill_party(S::GAME, 1, {3});
  // Hero 5 joins set 0 as a joker while hero 3 is in its party, so one request has to clear both
  // kinds of place.
  store().joker_set(S::GAME, 0, 0, 5, false, false, false);
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  // Hero 3 starts with item 10 in slot 0; without it the closing check for -1 would prove nothing.
  wear.load_from_server(S::GAME, 3, 0, 10);
  party_unequip* popup = open_unequip(S::GAME, 0);
  ASSERT_NE(popup, nullptr);
  tick(popup, 1, true);  // equipment as well as the party
  popup->onUnequip(heroes({3, 5}));
  drain();
  const auto sends = sent("party_unequip_req");
  ASSERT_EQ(sends.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : sends[0]) keys.push_back(k);
  // The key list is compared as a whole, so a missing, extra or swapped field fails the test.
  EXPECT_EQ(keys, (std::vector<std::string>{"uid", "hero_list", "dungeon", "set", "unequip_party", "unequip_equipment",
                                            "unequip_soldier", "db_idx"}));
  // An option left unticked is still sent, as 0, rather than dropped from the request.
  EXPECT_EQ(value(sends[0], "unequip_soldier"), "0");
  EXPECT_FALSE(store().is_party(S::GAME, 0, 3));
  EXPECT_FALSE(store().is_joker(S::GAME, 0, 5));
  EXPECT_TRUE(store().is_party(S::GAME, 1, 3));  // another set of the scene keeps it
  EXPECT_EQ(wear.get_inventory_index(S::GAME, 3, 0), -1);
}

TEST_F(party_unequip_popup, refusals_change_nothing) {
  own({3});
  fill_party(S::GAME, 0, {3});
  party_unequip* popup = open_unequip(S::GAME, 0);
  ASSERT_NE(popup, nullptr);
  // No cell has been tapped, so the button finds an empty selection and stops there.
  popup->onUnequipClick();
  step(3);
  EXPECT_EQ(toast(), text_of("PARTY_UNEQUIP_NONE"));
  // Clearing option 0 is enough to leave nothing ticked, so it is the only option on when the
  // popup opens.
  tick(popup, 0, false);
  popup->onUnequip(heroes({3}));
  step(3);
  EXPECT_EQ(toast(), text_of("PARTY_UNEQUIP_OPTION_NONE"));
  tick(popup, 0, true);
  // Hero and option are valid now, so the refusal comes from sending. Hero 3 must still be in the
  // set, which shows that the local change waits for a request that went out.
  ns_network::session::instance().set_transport(nullptr);
  popup->onUnequip(heroes({3}));
  step(3);
  EXPECT_EQ(toast(), text_of("ERROR_NONE"));
  EXPECT_TRUE(store().is_party(S::GAME, 0, 3));
  // The session is shared by the whole process, so the transport goes back before the next test
  // uses it.
  ns_network::session::instance().set_transport(link_.net.get());
}

}  // namespace
