// The party tab: the grid layout, chemistry lines and texts, the overview,
// selection, moving a hero, empty slots and the control panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "abilities/chemistry_data.h"
#include "engine/ui_canvas.h"
#include "engine/ui_screen.h"
#include "parties/party_info.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_links.h"
#include "parties/party_tab.h"
#include "parties/party_tab_templates.h"
#include "parties/party_tab_test_support.h"
#include "support/text_place.h"
#include "ui/tutorial_mgr.h"

namespace {

using namespace party_tab_test;
namespace pp = ns_party::part_party;
using ns_party::party_mgr;
using equip = ns_party::party_enum::equip_type;
using hero_row = ns_chemistry::hero_row_view;

// Tests build the tab under host_ from its template, hand refresh() a list of scene, stage and
// set, and then read the result back by child path. Stores and events are shared instances, so a
// test that changes a store behind the tab's back also has to dispatch the matching refresh event
// before the tab shows the change.
class party_tab : public tab_fixture {
 protected:
  // The tab comes back built but not refreshed: a test places its heroes and sets rows_ first,
  // then calls refresh() itself.
  pp::part_party* build() {
    engine::game_object* root = pp::build_party_tab_template(*host_);
    step(1);
    return root->get_component<pp::part_party>();
  }
  // The seven heroes 10..16 on slots 0, 1, 2, 4 (centre), 6, 7, 8 of GAME set 0.
  static void full_party() { place({{0, 10}, {1, 11}, {2, 12}, {4, 14}, {6, 16}, {7, 17}, {8, 18}}); }
  pp::overview_item* item(int in_slot) const { return get<pp::overview_item>("party/overview_list/slots/item" + std::to_string(in_slot)); }
  // Null entries in the list are skipped. The pointer returned is borrowed from the grid, which
  // owns the line; null means the pair has no line.
  const pp::line* line_between(pp::part_party* in_tab, int in_a, int in_b) const {
    for (const auto& drawn : in_tab->grid()->line_items())
      if (drawn && drawn->is_line(in_a, in_b)) return drawn.get();
    return nullptr;
  }
  // Per slot: 'A' arrow shown, '.' hidden.
  std::string arrows() const {
    // The character's index is the slot, so "..A......" means the arrow of slot 2 alone. A missing
    // item or arrow reads as '.' too, because shown() is false on null.
    std::string out;
    for (int s = 0; s < 9; ++s) out += shown(at("party/overview_list/slots/item" + std::to_string(s) + "/img_arrow")) ? 'A' : '.';
    return out;
  }
  // Unlike text_at, this checks neither the child nor its text component, so it is only for
  // children the template is known to build.
  static std::string text_of(const engine::game_object* in_obj, const char* in_child) {
    return in_obj->find_child(in_child)->get_component<engine::text>()->get_text();
  }
};

TEST_F(party_tab, refuses_short_lists_scene_minus_one_and_negative_sets) {
  pp::part_party* tab = build();
  // In turn: a list without the set, a scene of -1, and a set of -1. The -1 in the middle is the
  // stage and is no reason to refuse: the other tests refresh with {GAME, -1, 0}.
  for (const auto& list : {values({S::GAME, -1}), values({-1, -1, 0}), values({S::GAME, -1, -1})})
    EXPECT_FALSE(tab->refresh(list));
  EXPECT_FALSE(tab->refresh(nullptr));
  // The refused calls must leave no trace, so the scene index is still -1 after the four of them.
  EXPECT_EQ(tab->scene_index(), -1);
}

TEST_F(party_tab, slot_items_stand_on_the_grid_with_their_heroes_and_soldiers) {
  using pos = ns_soldier_equip::soldier_equip_enum;
  full_party();
  // Hero 10 stands in slot 0 and is owned at star 5, which opens the three soldier slots used
  // here. The arguments are hero, soldier slot, inventory index and cell.
  employ(10, 0, 3, pos::LEFT_TOP);
  employ(10, 1, 4, pos::RIGHT_TOP);
  employ(10, 2, 5, pos::RIGHT_BTM);
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  const struct {
    int slot;
    engine::vec2 at;
    // Slots run row by row, three to a row, 345 apart across and 197 down, with y falling from the
    // top left. Slot 8 is row 2, column 2: 152 + 2 * 345 = 842 and -270 - 2 * 197 = -664.
    bool has_hero;
  } cases[] = {{0, {152.0f, -270.0f}, true}, {3, {152.0f, -467.0f}, false}, {8, {842.0f, -664.0f}, true}};
  for (const auto& c : cases) {
    ASSERT_NE(item(c.slot), nullptr) << c.slot;
    EXPECT_EQ(anchored(item(c.slot)->owner()), c.at) << c.slot;
    // An empty slot keeps its item, only without a hero, so that it can still be tapped.
    EXPECT_EQ(item(c.slot)->hero() != nullptr, c.has_hero) << c.slot;
  }
  EXPECT_EQ(item(0)->soldier_count(), 3u);
  // Where the eight cells land: each centred on its own point of the
  // soldier area (x right, y up, as shares of the area), none on another.
  const engine::game_object* area = item(0)->owner()->find_child("soldier_area");
  ASSERT_NE(area, nullptr);
  const auto a = area->get_component<engine::rect_transform>()->world_corners();
  // Listed in the order of the cell numbers, top row first. The middle (0.5, 0.5) is left out, so
  // cell 3 is the left edge's middle and cell 4 the right edge's.
  const engine::vec2 points[8] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
  std::vector<engine::vec2> centres;
  for (int32_t p = 0; p < 8; ++p) {
    const engine::game_object* cell = area->find_child("pos" + std::to_string(p));
    ASSERT_NE(cell, nullptr) << p;
    const auto c = cell->get_component<engine::rect_transform>()->world_corners();
    const engine::vec2 centre{(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    // Corner 0 is the bottom left and corner 2 the top right, so a share of 0 gives the left or
    // bottom edge and 1 the right or top edge.
    const engine::vec2 want{a[0].x + (a[2].x - a[0].x) * points[p].x, a[0].y + (a[2].y - a[0].y) * points[p].y};
    EXPECT_NEAR(centre.x, want.x, 0.5f) << "cell " << p;
    EXPECT_NEAR(centre.y, want.y, 0.5f) << "cell " << p;
    // Cells may share a column or a row; only a match in both x and y means that two of them
    // coincide.
    for (const engine::vec2& other : centres)
      EXPECT_FALSE(std::abs(other.x - centre.x) < 1.0f && std::abs(other.y - centre.y) < 1.0f) << "cell " << p;
    centres.push_back(centre);
  }
  // Each soldier stands by its feet at the foot of its own position's cell.
  for (const int32_t p : {int32_t{pos::LEFT_TOP}, int32_t{pos::RIGHT_TOP}, int32_t{pos::RIGHT_BTM}}) {
    const engine::game_object* cell = area->find_child("pos" + std::to_string(p));
    ASSERT_EQ(cell->children().size(), 1u) << p;
    const auto c = cell->get_component<engine::rect_transform>()->world_corners();
    const engine::vec3 feet = cell->children()[0]->position();
    EXPECT_NEAR(feet.x, (c[0].x + c[2].x) / 2.0f, 0.5f) << p;
    // The bottom edge of the cell is corner 0's y. A figure placed by its middle would miss it by
    // half a cell.
    EXPECT_NEAR(feet.y, c[0].y, 0.5f) << p;
  }
}

TEST_F(party_tab, draws_each_listed_pair_once_with_its_score_and_angle) {
  full_party();
  // Each row is type, then home. Heroes not listed get their own number as type and home 0, so 12,
  // 16, 17 and 18 differ in type but share a home.
  rows_ = {{10, hero_row{0, 0}}, {14, hero_row{0, 1}}, {11, hero_row{1, 1}}};
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  // The centre reaches all six, the ring joins its neighbours past the empty cells.
  EXPECT_EQ(tab->grid()->line_items().size(), 12u);
  const struct {
    int a, b;
    // The scores follow from the rows: same type with different homes gives -100 (10 and 14),
    // different types with the same home +100 (11 and 14), and different types with different
    // homes +50 (10 and 11).
    const char* score;
  } cases[] = {{0, 4, "-100"}, {1, 4, "+100"}, {0, 1, "+50"}, {2, 8, "+100"}, {6, 0, "+100"}};
  for (const auto& c : cases) {
    const pp::line* drawn = line_between(tab, c.a, c.b);
    ASSERT_NE(drawn, nullptr) << c.a << "-" << c.b;
    ASSERT_NE(drawn->score_text(), nullptr);
    EXPECT_EQ(drawn->score_text()->get_text(), c.score) << c.a << "-" << c.b;
  }
  // Slot 3 is empty, so nothing joins it to the centre.
  EXPECT_EQ(line_between(tab, 3, 4), nullptr);
  const pp::line* first = line_between(tab, 0, 4);
  EXPECT_EQ(first->slot_type1(), 0);
  EXPECT_EQ(anchored(first->owner()), (engine::vec2{152.0f, -270.0f}));
  // From slot 0 to slot 4 is 345 across and 197 down: the length is sqrt(345² + 197²) = 397.28 and
  // the angle atan(-197 / 345) = -29.73 degrees.
  EXPECT_NEAR(first->owner()->get_component<engine::rect_transform>()->size_delta().x, 397.28f, 0.01f);
  EXPECT_NEAR(first->owner()->local_rotation(), -29.73f, 0.01f);
  // The score stands upright at the line's middle.
  EXPECT_NEAR(first->score_text()->owner()->rotation(), 0.0f, 0.01f);
  // Halfway between slot 0 at (152, -270) and slot 4 at (497, -467), which is (324.5, -368.5). The
  // position is in the slots' coordinates, not relative to the turned line.
  EXPECT_EQ(anchored(first->score_text()->owner()), (engine::vec2{152.0f + 345.0f / 2.0f, -270.0f - 197.0f / 2.0f}));
}

TEST_F(party_tab, bad_slots_show_their_image_scores_and_a_zero_team_score) {
  full_party();
  // One hero type from alternating homes round the ring, the centre from a third: every line is bad.
  rows_ = {{10, {0, 0}}, {11, {0, 1}}, {12, {0, 0}}, {18, {0, 1}}, {17, {0, 0}}, {16, {0, 1}}, {14, {0, 3}}};
  engine::set_screen_size({1280.0f, 720.0f});
  host_->add_component<engine::canvas>();  // the tab on a screen, so its texts have places
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  EXPECT_TRUE(shown(at("party/chemistry_overview")));
  EXPECT_EQ(text_at("party/chemistry_overview/txt_super"), "+20%");
  EXPECT_EQ(text_at("party/chemistry_overview/txt_normal"), "0%");
  EXPECT_EQ(text_at("party/chemistry_overview/txt_bad"), "-40%");
  EXPECT_EQ(text_at("party/chemistry_overview/txt_team"), "Party chemistry 0/140     team HP -20%");
  EXPECT_TRUE(shown(item(0)->owner()->find_child("img_slot_buff")));
  EXPECT_EQ(item(0)->owner()->find_child("img_slot_buff")->get_component<engine::image>()->sprite_name(),
            "chemistry_slot_bad");
  // Slot 0 has three lines, to slots 1, 6 and 4, at -100 apiece. Its share of the party chemistry
  // stays at 0 instead of going negative.
  EXPECT_EQ(text_of(item(0)->owner(), "txt_score"), "Chemistry -300\nParty chemistry 0");
  // The team line and the slot's score lines lie inside their panel and slot.
  EXPECT_TRUE(test_support::text_inside(*at("party/chemistry_overview/txt_team")->get_component<engine::text>(),
                                        *at("party/chemistry_overview")));
  EXPECT_TRUE(test_support::text_inside(*item(0)->owner()->find_child("txt_score")->get_component<engine::text>(),
                                        *item(0)->owner()));
  // Slot 3 has no hero, so its score stays hidden even while the party's chemistry is shown.
  EXPECT_FALSE(shown(item(3)->owner()->find_child("txt_score")));
}

TEST_F(party_tab, the_team_text_signs_the_buff_from_zero_on) {
  const struct {
    int score;
    // The score of 50 is the edge case: a buff of zero is written "+0%", with the plus sign.
    const char* buff;
  } cases[] = {{0, "-20%"}, {39, "-10%"}, {50, "+0%"}, {80, "+5%"}, {140, "+10%"}};
  for (const auto& c : cases) {
    ns_chemistry::chemistry_data data;
    data.set_team_score(c.score);
    // The text is made from the data alone, so no tab is built here.
    EXPECT_EQ(pp::chemistry_overview::str_team_buff(data),
              "Party chemistry " + std::to_string(c.score) + "/140     team HP " + c.buff);
  }
}

TEST_F(party_tab, a_party_short_of_seven_shows_no_chemistry) {
  // Three heroes on one diagonal through the centre: slots 0-4 and 4-8 would be joined by lines if
  // the party were full.
  place({{0, 10}, {4, 14}, {8, 18}});
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  EXPECT_TRUE(tab->grid()->line_items().empty());
  EXPECT_FALSE(shown(at("party/chemistry_overview")));
  for (int s : {0, 4, 8}) {
    EXPECT_FALSE(shown(item(s)->owner()->find_child("img_slot_buff"))) << s;
    EXPECT_FALSE(shown(item(s)->owner()->find_child("txt_score"))) << s;
  }
}

TEST_F(party_tab, refresh_selects_the_first_hero_and_the_panel_follows_the_set) {
  place({{2, 12}, {5, 15}});
  bool dark = false;
  // Connected before the tab is refreshed, because the refresh itself picks a hero and turns the
  // dark on.
  auto hook = party_mgr::instance().event_dark_visible.connect([&dark](bool in_visible) { dark = in_visible; });
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  // Slots 2 and 5 are filled; the pick goes to the lower slot number.
  EXPECT_EQ(arrows(), "..A......");
  EXPECT_EQ(tab->panel()->hero_index(), 12);
  EXPECT_TRUE(shown(at("party/control/contents")));
  EXPECT_TRUE(dark);
  // Remove empties the slot; the store's refresh rebuilds the tab and empties the panel.
  ASSERT_TRUE(click(at("party/control/contents/btn_unequip")));
  // -1 stands for an empty slot, in the store as well as in the item's hero index.
  EXPECT_EQ(party_test::store().get_party_hero_index(S::GAME, 0, 2), -1);
  EXPECT_EQ(item(2)->hero_index(), -1);
  EXPECT_FALSE(shown(at("party/control/contents")));
  EXPECT_FALSE(dark);
  // Another scene's refresh leaves the tab alone.
  party_test::store().party_set(S::GAME, 0, 2, 12, false, false, false, false);
  party_mgr::instance().dispatch_party_item_refresh(S::PVP_BASIC, 0, false);
  EXPECT_EQ(item(2)->hero_index(), -1);
  party_mgr::instance().dispatch_party_item_refresh(S::GAME, 0, false);
  EXPECT_EQ(item(2)->hero_index(), 12);
}

TEST_F(party_tab, moving_marks_the_targets_and_places_on_a_tap) {
  full_party();
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  ASSERT_TRUE(click(at("party/control/contents/btn_move")));
  EXPECT_EQ(tab->grid()->current_state(), pp::overview_list::EQUIP);
  // Only the slot the hero comes from goes unmarked. The empty slots 3 and 5 are targets too,
  // since a move inside the set does not add a hero.
  EXPECT_EQ(arrows(), ".AAAAAAAA");
  EXPECT_TRUE(shown(at("party/control/contents/btn_move_cancel")));
  // The party load popup freezes the grid's state.
  ASSERT_TRUE(show(index::PARTY_LOAD, {}));
  step(2);
  // Without the popup in front this would end the move. The state has to remain EQUIP so that the
  // tap on slot 3 below still places the hero.
  party_mgr::instance().dispatch_party_equip_cancel();
  EXPECT_EQ(tab->grid()->current_state(), pp::overview_list::EQUIP);
  mgr().hide(index::PARTY_LOAD, false);
  step(2);
  ASSERT_TRUE(click(item(3)->owner()));
  EXPECT_EQ(party_test::store().get_party_hero_index(S::GAME, 0, 3), 10);
  EXPECT_EQ(tab->grid()->current_state(), pp::overview_list::NONE);
  // A hero from outside cannot take an empty slot of the full set (0 and 5 now).
  own({30});
  party_mgr::instance().dispatch_party_equip_select(30, equip::FROM_INVEN);
  // The set still holds seven heroes after the move, so hero 30 can only take the place of one of
  // them: the filled slots are marked, the empty 0 and 5 are not.
  EXPECT_EQ(arrows(), ".AAAA.AAA");
}

TEST_F(party_tab, an_empty_slot_offers_a_hero_or_says_the_set_is_full) {
  place({{0, 10}});
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  ASSERT_TRUE(click(item(5)->owner()));
  step(2);
  // The popup receives scene, stage, set and the tapped slot. Values that are not int32_t would be
  // captured as -99, so this checks their type as well.
  EXPECT_EQ(opened(index::PARTY_REPLACE), (std::vector<int32_t>{S::GAME, -1, 0, 5}));
  EXPECT_EQ(arrows(), ".....A...");
  // Hidden again so that the last check can tell whether the second tap opened it.
  mgr().hide(index::PARTY_REPLACE, false);
  step(2);
  // With hero 10 still in slot 0 this makes seven. Placing only changes the store, hence the
  // refresh dispatched next.
  place({{1, 11}, {2, 12}, {4, 14}, {6, 16}, {7, 17}, {8, 18}});
  party_mgr::instance().dispatch_party_item_refresh(S::GAME, 0, false);
  ASSERT_TRUE(click(item(3)->owner()));
  step(2);
  EXPECT_EQ(toast(), "The party is full: 7 heroes at most.");
  // opened() gives an empty list for a popup that is not showing: the tap led to the notice
  // instead.
  EXPECT_TRUE(opened(index::PARTY_REPLACE).empty());
}

TEST_F(party_tab, a_region_of_the_player_shows_its_defence_party_and_follows_its_refreshes) {
  constexpr int REGION = 3;
  ns_party::party_info region(S::GUILD_BATTLE, 0, 9, 7, 5);
  ns_party::party_list changed_party, changed_joker;
  own({20, 21});
  // The region's party is an object of its own, apart from the player's store, so its slots are
  // set directly and its changes are announced by the region events.
  region.party_set(4, 20, false, false, &changed_party, &changed_joker);
  auto& links = ns_party::party_links::instance();
  links.is_my_region = [](int32_t in_scene, int32_t in_stage) { return in_scene == S::GUILD_BATTLE && in_stage == REGION; };
  // The tab is given the address of the test's own object, so the later party_set on it is what
  // the tab reads at its next refresh.
  links.region_party = [&region](int32_t in_stage) { return in_stage == REGION ? &region : nullptr; };
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GUILD_BATTLE, REGION, 0})));
  EXPECT_EQ(item(4)->hero_index(), 20);
  EXPECT_EQ(tab->panel()->hero_index(), 20);
  region.party_set(0, 21, false, false, &changed_party, &changed_joker);
  auto& events = map::stage_select::party_set::region_party_events::instance();
  // The event carries a region number. One for region 4 must leave a tab that shows region 3 as it
  // is, although the party has already changed.
  events.event_party_item_refresh.dispatch(REGION + 1);
  EXPECT_EQ(item(0)->hero_index(), -1);
  events.event_party_item_refresh.dispatch(REGION);
  EXPECT_EQ(item(0)->hero_index(), 21);
}

TEST_F(party_tab, the_help_button_opens_the_help_and_the_tutorial_points_at_it) {
  full_party();
  pp::part_party* tab = build();
  ASSERT_TRUE(tab->refresh(values({S::GAME, -1, 0})));
  ASSERT_TRUE(click(at("party/chemistry_overview/btn_help")));
  step(2);
  EXPECT_TRUE(mgr().is_show(index::CHEMISTRY_HELP));
  using ns_tutorial::tutorial_enum;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  int ended = 0;
  auto hook = tutorial.event_end.connect([&ended](tutorial_enum::index, bool) { ++ended; });
  // The tutorial manager is a shared instance: it is reset here to start from a known state, and
  // again at the end so that nothing carries over to other tests.
  tutorial.reset_for_test();
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_CHEMISTRY_HELP_BTN, {});
  // The button exists, so the step stays open and waits on it.
  EXPECT_EQ(ended, 0);
  // Without the button the tutorial cannot point and ends.
  engine::destroy(at("party/chemistry_overview/btn_help"));
  step(1);
  tutorial.dispatch_state_change(tutorial_enum::state::FIND_CHEMISTRY_HELP_BTN, {});
  EXPECT_EQ(ended, 1);
  tutorial.reset_for_test();
}

}  // namespace
