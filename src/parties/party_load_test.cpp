// The party load popup as the player reads it: the source view and help
// line, the Load chain with its questions, and what the load request carries.
#include <gtest/gtest.h>

#include "frame/game_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_load.h"
#include "parties/party_load_exception.h"
#include "parties/party_load_links.h"
#include "parties/party_load_set.h"
#include "parties/party_mgr.h"
#include "parties/party_popups_test_support.h"
#include "support/tap.h"

namespace {

using namespace party_popup_test;
using ns_party::load::party_load;
using party_test::fill_party;
using party_test::store;

// Drives the party load popup through the popup manager. The tests share one pattern: give the
// player heroes, fill sets in the store, open the popup on a target, move the source elsewhere,
// then read the nodes, the toast or the sent requests.
class party_load_popup : public fixture {
 protected:
  // The pair names the target to load into. The source view starts on the same pair, so a test
  // that wants a real load has to move the source to another scene or set after opening.
  party_load* open_load(int32_t in_scene, int32_t in_set) {
    return open<party_load>(index::PARTY_LOAD, {in_scene, in_set});
  }
  // Presses the scene's row of the source scene list.
  void party_mgr_pick(int32_t in_scene) {
    // Rows are named by scene number, so the name is built from the scene and not from a position
    // in the list. The assertion below leaves this helper alone when the row is missing; the
    // calling test runs on.
    auto* popup = mgr().get_item(index::PARTY_LOAD);
    auto* row = part<ns_party::load::inven::item>(popup, "inventory/list/item_" + std::to_string(in_scene));
    ASSERT_NE(row, nullptr);
    row->onClick();
  }
  // The notice is two texts joined: the error on the first line and the fourth help text in
  // brackets on the second.
  static std::string empty_notice() {
    return text_of("PARTY_LOAD_ERROR_EMPTY") + "\n(" + text_of("PARTY_LOAD_HELP_4") + ")";
  }
};

TEST_F(party_load_popup, bad_opening_lists_leave_the_party_popups_unfilled) {
  struct opening {
    party_popup_test::index popup;
    std::vector<int32_t> list;
  };
  // PARTY_LOAD is tried with no entry, with a scene but no set, with scene -1 and with set -1. The
  // other rows give the remaining popups lists they refuse in the same way.
  const opening cases[] = {
      {index::PARTY_LOAD, {}},           {index::PARTY_LOAD, {S::GAME}},
      {index::PARTY_LOAD, {-1, 0}},      {index::PARTY_LOAD, {S::GAME, -1}},
      {index::PARTY_WARNING, {S::GAME}}, {index::PARTY_UNEQUIP, {S::GAME}},
      {index::PARTY_UNEQUIP, {-1, 0}},   {index::PARTY_LOAD_EXCEPTION, {1, 2, 3, 4}},
  };
  // A refused list shows up as a null popup. The popup number and list length are printed because
  // the loop goes on after a failed row.
  for (const opening& c : cases)
    EXPECT_EQ(open<ns_popup::popup>(c.popup, c.list), nullptr) << static_cast<int>(c.popup) << " " << c.list.size();
}

// Source and target are both set 2 of the same scene here, so there is nothing to copy and the
// Load button answers with a toast instead of a question.
TEST_F(party_load_popup, opening_on_a_set_shows_that_set_and_load_only_warns) {
  own({3, 5});
  fill_party(S::GAME, 2, {3, 5});
  party_load* popup = open_load(S::GAME, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->from_scene_index(), S::GAME);
  EXPECT_EQ(popup->from_set_index(), 2);
  EXPECT_EQ(text_at(popup, "txt_help"), text_of("PARTY_LOAD_DESC"));
  // Two heroes were put into set 2 and none into the scene's other sets, so a count of 2 shows
  // that the view reads the set it was opened on and not set 0.
  EXPECT_EQ(text_at(popup, "party_set/txt_count"), "2/7");
  EXPECT_TRUE(active(popup, "party_set/tab_team_normal"));
  EXPECT_FALSE(active(popup, "party_set/tab_team_pvp_basic"));
  EXPECT_TRUE(active(popup, "inventory/list/item_2/img_check"));
  EXPECT_EQ(popup->owner()->find_child("inventory/list/item_3"), nullptr);  // a cinema battle scene
  // This goes through the button's handler, which stops at the warning. Other tests call
  // onLoadParty directly to start the load itself.
  popup->onLoadClick();
  step(3);
  EXPECT_EQ(toast(), text_of("PARTY_LOAD_DESC"));
  EXPECT_FALSE(is_shown(index::COMMON_CONFIRM_POPUP));
}

TEST_F(party_load_popup, a_chosen_scene_shows_its_set_0_and_a_set_change_rewrites_the_help_3_frames_later) {
  party_load* popup = open_load(S::GAME, 2);
  ASSERT_NE(popup, nullptr);
  // The popup was opened on set 2, yet picking a scene goes to set 0: a set number from the former
  // scene is not carried over.
  party_mgr_pick(S::PVP_BASIC);
  EXPECT_EQ(popup->from_scene_index(), S::PVP_BASIC);
  EXPECT_EQ(popup->from_set_index(), 0);
  EXPECT_FALSE(active(popup, "party_set/tab_team_normal"));
  EXPECT_TRUE(active(popup, "party_set/tab_team_pvp_basic"));
  // Returning to the first scene also lands on set 0, so the set change to 1 that follows is a
  // real move.
  party_mgr_pick(S::GAME);
  ns_party::party_mgr::instance().dispatch_current_set_index_set(1);
  EXPECT_EQ(popup->from_set_index(), 1);
  // The old text is kept so that the check after one frame can tell a delayed rewrite from an
  // immediate one.
  const std::string before = text_at(popup, "txt_help");
  step(1);
  EXPECT_EQ(text_at(popup, "txt_help"), before);
  // Together with the earlier step this makes five frames, past the three-frame delay. The line
  // then reads source to target: set 1 was chosen as the source and set 2 is the one the popup was
  // opened for.
  step(4);
  const auto* scenes = ns_scene::scene_mgr::instance();
  EXPECT_EQ(text_at(popup, "txt_help"),
            "* " + scenes->str_name(S::GAME, 1, false) + " -> " + scenes->str_name(S::GAME, 2, false));
}

// The player works the popup by taps alone: each of its controls is reached
// at its centre and does what it shows.
TEST_F(party_load_popup, its_scenes_set_tabs_options_and_buttons_take_taps) {
  // The taps are tested against real positions, so the screen gets its size before the popup is
  // opened and laid out.
  make_tappable_screen({1280.0f, 720.0f});
  own({3, 5});
  fill_party(S::GAME, 2, {3, 5});
  party_load* popup = open_load(S::GAME, 0);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* root = popup->owner();
  // The tap helper takes this callback to run frames of the fixture while a tap is carried out.
  const auto frame = [this] { step(); };
  for (const char* name : {"btn_close", "btn_help", "btn_load", "tactics_load", "equipment_load", "soldier_load",
                           "card_load", "item_set2"}) {
    engine::game_object* control = nullptr;
    engine::vec2 centre;
    EXPECT_TRUE(test_support::find_reachable(name, root, control, centre)) << name;
  }
  // The nine slots of the formation, item0 to item8, are tested one by one, since a layer lying
  // over part of the grid could block some and leave others free.
  for (int i = 0; i < 9; ++i) {
    engine::vec2 centre;
    EXPECT_TRUE(test_support::reachable(*root->find_child("party_set/party_list/item" + std::to_string(i)), centre)) << i;
  }
  // The third set's tab shows that set; a scene's row shows its sets.
  ASSERT_TRUE(test_support::tap(*root->find_child("party_set/tab_team_normal/item_set3"), frame));
  EXPECT_EQ(popup->from_set_index(), 2);
  EXPECT_EQ(text_at(popup, "party_set/txt_count"), "2/7");
  // The starting state of the option is not assumed. The test remembers it and expects the
  // opposite after one tap, with the check mark agreeing.
  const bool equipment = popup->is_equipment_load();
  ASSERT_TRUE(test_support::tap("equipment_load", root, frame));
  EXPECT_NE(popup->is_equipment_load(), equipment);
  EXPECT_EQ(active(popup, "control/equipment_load/img_check"), popup->is_equipment_load());
  // The tap lands on the button inside the row, so this covers the path from touch to row that
  // party_mgr_pick skips by calling the row's handler.
  ASSERT_TRUE(test_support::tap(*root->find_child("inventory/list/item_" + std::to_string(S::PVP_BASIC) + "/btn"), frame));
  EXPECT_EQ(popup->from_scene_index(), S::PVP_BASIC);
  EXPECT_TRUE(active(popup, "party_set/tab_team_pvp_basic"));
  ASSERT_TRUE(test_support::tap("btn_close", root, frame));
  step(30);
  EXPECT_FALSE(is_shown(index::PARTY_LOAD));
}

// Heroes that defend a region are left out when the target is the guild battle. With both source
// heroes excluded the list to copy is empty, so the load ends in the notice, without a question or
// a request.
TEST_F(party_load_popup, a_guild_target_whose_source_heroes_all_defend_regions_gives_the_empty_notice) {
  own({3, 5});
  fill_party(S::GAME, 0, {3, 5});
  // The stub answers region 4 whichever hero is asked about, so heroes 3 and 5 both count as
  // defenders.
  ns_party::party_links::instance().region_of_hero = [](int32_t) { return 4; };
  party_load* popup = open_load(S::GUILD_BATTLE, 0);
  ASSERT_NE(popup, nullptr);
  party_mgr_pick(S::GAME);
  popup->onLoadParty(nullptr);
  step(3);
  EXPECT_EQ(toast(), empty_notice());
  EXPECT_FALSE(is_shown(index::COMMON_CONFIRM_SCROLL_POPUP));
  // Pending work is run to its end first; otherwise an empty list of requests could just mean that
  // one had not gone out yet.
  drain();
  EXPECT_TRUE(sent("party_load3_req").empty());
}

// Hero 3 in the source and hero 5 in the target share item 10 and soldier 20, so the load meets
// two conflicts and asks about each in turn. Equipment is answered with except and soldiers with
// force, and one request must carry both answers.
TEST_F(party_load_popup, equipment_left_out_and_soldiers_taken_over_load_once_with_those_types) {
  own({3, 5});
  fill_party(S::GAME, 0, {3});
  fill_party(S::INFINITY_TOWER, 0, {5});
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(10, 0, 1, 0, false, -1, false);
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  // The same item is worn by hero 3 in the source scene and by hero 5 in the target scene. Copying
  // the source as it stands would take it from hero 5, which is what raises the equipment
  // question.
  wear.load_from_server(S::GAME, 3, 0, 10);
  wear.load_from_server(S::INFINITY_TOWER, 5, 0, 10);
  own_soldier(20, 0);
  auto& links = ns_party::party_links::instance();
  // Hero 3 has soldier 20 in slot 0 of the source scene. The three numbers of this entry come back
  // behind the hero number in the request as 3|0|20|1.
  links.soldier_slots = [](int32_t in_scene, int32_t in_hero) {
    using slot = ns_party::party_links::soldier_slot;
    return in_scene == S::GAME && in_hero == 3 ? std::vector<slot>{{0, 20, 1}} : std::vector<slot>{};
  };
  // In the target scene hero 5 holds soldier 20, which makes the soldier question appear; -1 means
  // that nobody holds it.
  links.soldier_holder = [](int32_t in_scene, int32_t in_index) {
    return in_scene == S::INFINITY_TOWER && in_index == 20 ? 5 : -1;
  };
  party_load* popup = open_load(S::INFINITY_TOWER, 0);
  ASSERT_NE(popup, nullptr);
  party_mgr_pick(S::GAME);
  popup->onLoadParty(nullptr);
  step(60);
  auto* question = dynamic_cast<ns_party::party_load_exception*>(mgr().get_item(index::PARTY_LOAD_EXCEPTION));
  ASSERT_NE(question, nullptr);
  EXPECT_NE(text_at(question, "txt_desc").find(text_of("EQUIPMENT")), std::string::npos);
  // The second press comes before the popup is filled again with the soldier question. It must not
  // count as an answer to that question, or the soldiers would be left out as well.
  question->onExceptClick();
  question->onExceptClick();  // one answer per filling
  EXPECT_EQ(popup->equipment_load_type(), party_load::load_type::NORMAL);
  step(60);
  // The same popup object is filled again for the soldiers, which is why the pointer taken for the
  // first question still serves here.
  ASSERT_TRUE(is_shown(index::PARTY_LOAD_EXCEPTION));
  EXPECT_NE(text_at(question, "txt_desc").find(text_of("SOLDIER")), std::string::npos);
  question->onForceClick();
  EXPECT_EQ(popup->soldier_load_type(), party_load::load_type::FORCE);
  drain();
  // The request waits for the last answer, so exactly one is expected after two questions, not one
  // per question.
  const auto loads = sent("party_load3_req");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(value(loads[0], "equipment_list").find("|10"), std::string::npos);  // the item stays on hero 5
  EXPECT_EQ(value(loads[0], "soldier_list"), "3|0|20|1");
}

TEST_F(party_load_popup, with_the_card_box_off_the_card_control_hides_and_the_load_has_no_card_set) {
  own({3, 31});
  fill_party(S::GAME, 0, {3, 31});
  // Set 1 is the target and stays empty; the source moves to the filled set 0 further down, so
  // that the two differ and the load can go ahead.
  party_load* popup = open_load(S::GAME, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->card_set_index(), 0);
  // One click turns the box off. The card set then reads -1, meaning no card set, where it read 0
  // while the box was on.
  part<check_box>(popup, "control/card_load")->onClick();
  EXPECT_FALSE(active(popup, "party_set/card_control"));
  EXPECT_EQ(popup->card_set_index(), -1);
  ns_party::party_mgr::instance().dispatch_current_set_index_set(0);
  popup->onLoadParty(nullptr);
  drain();
  const auto loads = sent("party_load3_req");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(value(loads[0], "is_card_load"), "0");
}

TEST_F(party_load_popup, the_card_control_set_chooser_lists_the_source_scene_sets_and_shows_the_picked_deck) {
  using E = ns_sort::sort_enum;
  // Records the scene and set of each card list redraw, in order, so that the test can check both
  // what was drawn and how often.
  std::vector<std::pair<int32_t, int32_t>> shown;
  ns_party::load::party_load_links::instance().card_list_refresh = [&shown](engine::game_object* in_list,
                                                                            int32_t in_scene, int32_t in_set) {
    EXPECT_NE(in_list, nullptr);
    shown.emplace_back(in_scene, in_set);
  };
  struct source {
    int32_t target;  // opened on this scene's set 0; the source starts there
    int32_t pick;    // the source scene picked after opening, -1 for none
    std::vector<E::type> entries;
    E::type chosen;     // picked on the chooser
    int32_t card_set;   // what the control reads out afterwards
  };
  // The rows cover scenes with five sets, with an attack and a defence set, and with one set. The
  // card set is the entry's place in the chooser: SET_3 gives 2 and SET_DEFENSE gives 1.
  const source cases[] = {
      {S::GAME, -1, {E::SET_1, E::SET_2, E::SET_3, E::SET_4, E::SET_5}, E::SET_3, 2},
      {S::GAME, S::PVP_BASIC, {E::SET_ATTACK, E::SET_DEFENSE}, E::SET_DEFENSE, 1},
      {S::GUILD_BATTLE, -1, {E::SET_1}, E::SET_1, 0},
  };
  for (const source& c : cases) {
    SCOPED_TRACE(c.target * 100 + c.pick);
    party_load* popup = open_load(c.target, 0);
    ASSERT_NE(popup, nullptr);
    if (c.pick != -1) party_mgr_pick(c.pick);
    const int32_t scene = c.pick != -1 ? c.pick : c.target;
    ns_party::load::card_control* cards = popup->source_view()->cards();
    ASSERT_NE(cards->set_chooser(), nullptr);
    EXPECT_EQ(*cards->set_chooser()->sort_type_list(), c.entries);
    EXPECT_EQ(cards->set_chooser()->current_sort_type(), c.entries.front());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(scene, 0));
    // Drops the redraws made by opening and by picking the scene, leaving just those the chooser
    // causes.
    shown.clear();
    cards->set_chooser()->set_current_sort_type(c.chosen);
    // The chooser raises a pick only when it moves.
    using redraws = std::vector<std::pair<int32_t, int32_t>>;
    // In the guild row the chosen entry is already the current one, so no redraw is expected. In
    // the first row the move to SET_3 gives a single redraw of the game scene with set 2.
    const redraws expected = c.chosen == c.entries.front() ? redraws{} : redraws{{scene, c.card_set}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(popup->card_set_index(), c.card_set);
    // The popup is closed and the record emptied, so the next row's check for an opening redraw
    // can't be met by one left from this row.
    popup->hide(false);
    shown.clear();
  }
  // The link lives in a singleton and its function holds a reference to the local vector, so it is
  // removed before the vector goes out of scope.
  ns_party::load::party_load_links::instance().card_list_refresh = nullptr;
}

TEST_F(party_load_popup, a_hero_in_a_party_and_a_joker_slot_is_copied_once) {
  own({3, 5});
  fill_party(S::GAME, 0, {3, 5});
  // Damaged data: the slot rules would move the hero instead.
  store().get_party_info(S::GAME, 0)->get_joker_item(0)->set_value(3, true);
  party_load* popup = open_load(S::GAME, 1);
  ASSERT_NE(popup, nullptr);
  // Moves the source onto the damaged set 0 while the target stays on set 1.
  ns_party::party_mgr::instance().dispatch_current_set_index_set(0);
  // Hero 3 is found twice, in the party and in joker slot 0, but is listed once, and the order of
  // the party is kept.
  EXPECT_EQ(popup->make_hero_list(false), (std::vector<int32_t>{3, 5}));
}

}  // namespace
