// The joker bar: which slots it shows, when a tap picks or cancels, and how
// the bar follows my side's substitutions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/controls/controls_test_fixture.h"
#include "battle/controls/joker.h"
#include "battle/controls/joker_control.h"
#include "battle/controls/joker_list.h"
#include "battle/sides/side_make_interface.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_local_data.h"
#include "parties/party_info_mgr.h"
#include "support/offscreen_painter.h"
#include "support/side_battle.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame {
namespace {

using hero_index = ns_unit::hero::hero_enum::index;
using team_enum = ns_team::team_enum;

// Brings in every squad it is asked for, so my side can use its jokers.
struct squad_maker : ns_team::side_maker {
  bool make_reserved_items(ns_team::team_base&) override { return false; }
  ns_team::make_result make_reserved_item(ns_team::team_base&) override { return ns_team::make_result::EMPTY; }
  // The one maker here that reports success; the substitution test needs its joker_add calls to
  // return true.
  bool make_squad_during_battle(ns_team::team_base&, int32_t, float, float) override { return true; }
  bool make_cards(ns_team::team_base&) override { return false; }
};

hero_index as_hero(int32_t in_index) { return static_cast<hero_index>(in_index); }

// These ids differ from the heroes 7 and 8 that the substitution test sends off, and from 40,
// which is not owned.
constexpr int32_t JOKER_A = 1;
constexpr int32_t JOKER_B = 2;
constexpr int32_t INJURED = 3;

class joker_bar_test : public controls_test {
 protected:
  void SetUp() override {
    controls_test::SetUp();
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    // Heroes 1, 2 and 3 become owned, and only INJURED gets 60 where the others get 0. Hero 40 is
    // left out on purpose: put_jokers places it to have a slot whose hero is not owned.
    for (int32_t hero : {JOKER_A, JOKER_B, INJURED})
      heroes.load_from_server(as_hero(hero), 0, 3, 1, 0, 0, 0, hero == INJURED ? 60 : 0, false);
    // Both scenes get the same slots, so a difference between them in the first test comes from
    // the scene and not from the setup.
    for (int scene : {ns_scene::scene_enum::GAME, ns_scene::scene_enum::GUILD_BATTLE}) put_jokers(scene);
    // Installed before the sides are brought up, so that sides made there can use it.
    ns_team::side_links::instance().make_maker = [](team_enum::team_type) { return std::make_unique<squad_maker>(); };
    sides_.emplace();  // an app of its own: the services again in it
    bring_up();
    // Taps are refused under automatic use, so the tests start with it off.
    game_info_mgr::instance().set_is_joker_control_auto(false);
    // Drops whatever was sent during setup; the toggle test compares the whole list.
    sender_.sent.clear();
    const battle_controls made = make_controls();
    bar_ = made.jokers;
    ASSERT_NE(bar_, nullptr);
  }
  void TearDown() override {
    // The sides go first, while the managers and the base fixture they were built on are still in
    // place. The hero and party managers are singletons, so their contents are cleared to keep
    // them out of the next test.
    sides_.reset();
    ns_unit::hero::hero_info_mgr_my::instance().reset();
    ns_party::party_info_mgr_my::instance().init();
    controls_test::TearDown();
  }
  // Slots 0..3: A, the injured hero, a hero I do not own, B.
  static void put_jokers(int in_scene) {
    auto& parties = ns_party::party_info_mgr_my::instance();
    const int32_t set = parties.get_current_set_index(in_scene);
    const int32_t heroes[] = {JOKER_A, INJURED, 40, JOKER_B};
    // Slot 4 is not set, so the tests expect it to stay empty.
    for (int32_t slot = 0; slot < 4; ++slot) parties.joker_set(in_scene, set, slot, heroes[slot], false, false, false);
  }
  // The bar is filled through the refresh event and not by a direct call, so this also tests that
  // it listens.
  void fill() { ns_unit::hero::hero_mgr::instance().dispatch_ingame_refresh(); }
  // The result is dereferenced unchecked, so the slot must be one the bar has; the tests use 0 to
  // 4.
  joker_item& item(int32_t in_slot) const { return *bar_->get_item_using_slot(in_slot); }
  ns_team::team_base& mine() const { return *dynamic_cast<ns_team::team_base*>(battle_mgr::instance().my_team()); }

  // Optional so that it can be built midway through SetUp and destroyed at the start of TearDown.
  std::optional<test_support::side_battle> sides_;
  joker_list* bar_ = nullptr;
};

TEST_F(joker_bar_test, each_slot_shows_its_owned_joker_and_an_injured_one_stays_empty_where_injuries_count) {
  struct row {
    int scene;
    // The hero index expected in each slot, with -1 for an empty one.
    int32_t shown[5];
  };
  // Hero 3 in slot 1 shows in GAME but not in GUILD_BATTLE. Slot 2 is empty in both because hero
  // 40 is not owned, and slot 4 because nothing was placed there.
  for (const row& r : {row{ns_scene::scene_enum::GAME, {JOKER_A, INJURED, -1, JOKER_B, -1}},
                       row{ns_scene::scene_enum::GUILD_BATTLE, {JOKER_A, -1, -1, JOKER_B, -1}}}) {
    // The scene is changed before the refill, because the expected slots depend on it.
    set_scene(r.scene);
    fill();
    for (int32_t slot = 0; slot < 5; ++slot) {
      EXPECT_EQ(item(slot).hero_index(), r.shown[slot]) << r.scene << " slot " << slot;
      EXPECT_EQ(item(slot).interactable(), r.shown[slot] != -1) << r.scene << " slot " << slot;
    }
  }
  // An empty slot is drawn as an empty cell: no stand-in initials, no picture.
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  // The bar is still as the GUILD_BATTLE row left it, so slots 1, 2 and 4 should be cells and
  // slots 0 and 3 should not.
  const engine::window::frame_record& frame = painter.paint(*engine::app::current());  // the sides' app
  for (int32_t slot = 0; slot < 5; ++slot) {
    const auto drawn = frame.of(item(slot).owner()->get_component<engine::image>());
    // Exactly one drawn patch in the cell colour counts as an empty cell; anything more or
    // different does not.
    const bool cell = drawn.size() == 1 && drawn[0]->what == engine::window::drawn::kind::patch &&
                      drawn[0]->source->get_color() == ns_ui::CELL_COLOR;
    // Comparing the two truths checks both ways: an empty slot must look like a cell, and a filled
    // one must not.
    EXPECT_EQ(cell, item(slot).hero_index() == -1) << "slot " << slot;
  }
}

TEST_F(joker_bar_test, taps_pick_and_cancel_only_by_hand_and_unpaused) {
  fill();
  int picked = -1;
  int cancels = 0;
  battle_mgr& battle = battle_mgr::instance();
  subscription on_pick = battle.event_joker_change_select.connect([&picked](hero_index in) { picked = in; });
  subscription on_cancel = battle.event_joker_change_cancel.connect([&cancels] { ++cancels; });
  game_info_mgr& info = game_info_mgr::instance();

  struct refused {
    const char* name;
    void (*set)(game_info_mgr&, bool);
  };
  const refused refusals[] = {
      {"automatic use", [](game_info_mgr& i, bool on) { i.set_is_joker_control_auto(on); }},
      {"paused", [](game_info_mgr& i, bool on) { i.set_is_pause(on); }},
  };
  // Each condition is switched on alone and off again, so a refusal has one possible cause. Both
  // are off after the loop, and the same tap must then succeed.
  for (const refused& r : refusals) {
    r.set(info, true);
    bar_->onItemClick(&item(0));
    EXPECT_EQ(picked, -1) << r.name;
    EXPECT_EQ(bar_->select_item(), nullptr) << r.name;
    r.set(info, false);
  }

  bar_->onItemClick(&item(0));
  EXPECT_EQ(picked, JOKER_A);
  EXPECT_TRUE(item(0).is_cancel_visible());
  bar_->onItemClick(&item(0));  // the picked one again
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(bar_->select_item(), nullptr);
  EXPECT_FALSE(item(0).is_cancel_visible());

  bar_->onItemClick(&item(3));
  // A click on the background cancels the pick as well, taking the count from 1 to 2.
  game_event_mgr::instance().dispatch_click_bg_click();
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(item(3).is_cancel_visible());
}

TEST_F(joker_bar_test, my_second_substitution_locks_the_bar_and_the_enemys_change_nothing) {
  fill();
  battle_mgr& battle = battle_mgr::instance();
  // The enemy brings in the same hero index that sits in slot 0, so only the team can tell the bar
  // to ignore it.
  battle.dispatch_joker_change_succ(team_enum::ENEMY_TEAM, as_hero(7), as_hero(JOKER_A));
  EXPECT_FALSE(item(0).is_used_visible());
  EXPECT_TRUE(item(0).interactable());

  // The side takes in the joker before the event goes out, so the bar finds the side up to date
  // when it reacts.
  ASSERT_TRUE(mine().joker_add(JOKER_A, 3.0f, 0.0f));
  battle.dispatch_joker_change_succ(team_enum::MY_TEAM, as_hero(7), as_hero(JOKER_A));
  EXPECT_TRUE(item(0).is_used_visible());
  // The used label says so in the player's language.
  const engine::game_object* used = item(0).owner()->find_child("txt_used");
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->get_component<engine::text>()->get_text(), lang_mgr::instance().get_text("JOKER_USED"));
  // If the lookup merely gave back its key, the check above would still pass; this one would not.
  EXPECT_NE(used->get_component<engine::text>()->get_text(), "JOKER_USED");
  EXPECT_FALSE(item(0).interactable());
  EXPECT_TRUE(item(3).interactable());

  ASSERT_TRUE(mine().joker_add(JOKER_B, 3.0f, 0.0f));
  battle.dispatch_joker_change_succ(team_enum::MY_TEAM, as_hero(8), as_hero(JOKER_B));
  // Slot 3 could still be tapped after the first substitution; the second locks all five,
  // including slot 1, whose hero never came in.
  for (int32_t slot = 0; slot < 5; ++slot) EXPECT_FALSE(item(slot).interactable()) << slot;
  EXPECT_FALSE(item(1).is_used_visible());  // not used, only locked
}

// Placed as one box in the column of controls, the bar draws its toggle over
// that box and its help and slots beside it, so nothing covers the column.
TEST_F(joker_bar_test, the_bar_keeps_its_help_and_slots_beside_its_toggle) {
  engine::game_object* bar = hud_->find_child("joker");
  ns_ui::pin_in_parent(*bar, {1.0f, 0.0f}, {-16.0f, 16.0f}, {160.0f, 48.0f});
  const auto corners = [](const engine::game_object* in_obj) {
    return in_obj->get_component<engine::rect_transform>()->world_corners();
  };
  const auto box = corners(bar);
  const auto toggle = corners(bar->find_child("joker_control"));
  // Corners 0 and 2 are opposite, lower left and upper right, so matching both fixes the whole
  // rectangle.
  for (size_t corner : {0u, 2u}) {
    EXPECT_FLOAT_EQ(toggle[corner].x, box[corner].x);
    EXPECT_FLOAT_EQ(toggle[corner].y, box[corner].y);
  }
  std::vector<const engine::game_object*> beside{bar->find_child("btn_help")};
  for (int32_t slot = 0; slot < 5; ++slot) beside.push_back(item(slot).owner());
  // Starts at the box's left edge and moves to the left edge of each part checked. A part spanning
  // -200 to -180, for example, obliges the next to end at -200 or before.
  float right = box[0].x;  // each further left than the one before, none touching the box
  for (const engine::game_object* part : beside) {
    const auto at = corners(part);
    EXPECT_LE(at[2].x, right) << part->name();
    // The small slack absorbs rounding; vertically a part may not reach outside the box.
    EXPECT_GE(at[0].y, box[0].y - 0.01f) << part->name();
    EXPECT_LE(at[2].y, box[2].y + 0.01f) << part->name();
    right = at[0].x;
  }
}

TEST_F(joker_bar_test, the_automatic_toggle_sends_its_setting_outside_pvp_only) {
  joker_control* toggle = hud_->find_child("joker")->find_child("joker_control")->get_component<joker_control>();
  ASSERT_NE(toggle, nullptr);
  toggle->get_btn_common()->onClick();
  EXPECT_TRUE(game_info_mgr::instance().is_joker_control_auto());
  set_scene(ns_scene::scene_enum::PVP_BASIC);
  toggle->get_btn_common()->onClick();
  // The first press turned the setting on and sent 1. The second, in PVP_BASIC, must add nothing,
  // so the list still holds that one request.
  EXPECT_EQ(sender_.sent, (recording_sender::sent_list{{"joker_control_set_req", 1}}));
}

}  // namespace
}  // namespace ns_scene_ingame
