// The lobby: the party standing at its places, the rebuild on a party
// change, the pan and its skip, hero taps, the four buttons and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app_services.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "lobby/hud.h"
#include "lobby/lobby_test_fixture.h"
#include "parties/party_mgr.h"

namespace lobby_test {
namespace {

using state = ns_scene_lobby::enums::state_type;

constexpr float NEAR = 1e-4f;

struct spot {
  float x;
  float y;
};

class lobby : public lobby_fixture {
 protected:
  // Heroes 31 and 3 in slots 0 and 4, each with three soldiers.
  void open_party() {
    place(0, 31);
    place(4, 3);
    employ(31, {0, 1, 2});
    employ(3, {3, 4, 5});
    open_lobby();
  }
  static void expect_at(const ns_unit::unit* in_unit, spot in_place) {
    EXPECT_NEAR(in_unit->x(), in_place.x, NEAR) << "unit " << in_unit->id();
    EXPECT_NEAR(in_unit->y(), in_place.y, NEAR) << "unit " << in_unit->id();
  }
  // Past the still and the whole pan.
  void finish_pan() {
    ASSERT_TRUE(run_until([this] { return brain_state() == state::IDLE; }, 60 * 7));
  }
  float camera_x() const { return engine::camera::main()->owner()->position().x; }
  ns_scroll::scroll& scroll() const { return *lobby_->scroll(); }
  bool help_shown() const { return hud_object("txt_help")->active_self(); }
};

TEST_F(lobby, the_party_stands_at_its_places_each_hero_with_its_soldiers_on_the_left) {
  open_party();
  const std::vector<ns_unit::unit*> units = shown_units();
  ASSERT_EQ(units.size(), 8u);
  struct expected {
    int32_t id;
    int32_t maker;
    spot where;
  };
  // Hero, then its soldiers at LEFT_MID, LEFT_BTM and LEFT_TOP of it.
  const expected rows[] = {
      {10, -1, {-1.4f, -0.9f}},  {100, 10, {-1.9f, -0.9f}}, {101, 10, {-2.1f, -1.2f}}, {102, 10, {-1.7f, -0.6f}},
      {11, -1, {0.1f, -1.9f}},   {100, 11, {-0.4f, -1.9f}}, {101, 11, {-0.6f, -2.2f}}, {102, 11, {-0.2f, -1.6f}},
  };
  for (size_t i = 0; i < units.size(); ++i) {
    ASSERT_NE(units[i], nullptr);
    EXPECT_EQ(units[i]->id(), rows[i].id);
    EXPECT_EQ(units[i]->maker_id(), rows[i].maker);
    expect_at(units[i], rows[i].where);
  }
  EXPECT_EQ(units[0]->index(), 31);
  EXPECT_EQ(units[4]->index(), 3);
  EXPECT_EQ(units[1]->unit_type(), ns_unit::unit_enum::SOLDIER);
}

TEST_F(lobby, a_party_change_rebuilds_the_display_with_new_units_numbered_afresh) {
  open_party();
  std::vector<engine::ref<ns_unit::unit>> before;
  for (ns_unit::unit* each : shown_units()) before.emplace_back(each);
  party_test::store().party_set(S::GAME, 0, 4, -1, false, false, false, false);
  place(2, 5);
  ASSERT_TRUE(ns_party::party_mgr::instance().dispatch_my_team_remake(S::GAME));
  const std::vector<ns_unit::unit*> after = shown_units();
  ASSERT_EQ(after.size(), 5u);
  for (const auto& old : before) EXPECT_EQ(std::count(after.begin(), after.end(), old.get()), 0);
  EXPECT_EQ(after[0]->id(), 10);
  EXPECT_EQ(after[4]->id(), 11);
  EXPECT_EQ(after[4]->index(), 5);
  expect_at(after[4], {2.0f, -0.9f});
  step();
  for (const auto& old : before) EXPECT_EQ(old.get(), nullptr);
}

TEST_F(lobby, an_empty_party_shows_nobody_and_the_pan_still_runs) {
  open_lobby();
  EXPECT_TRUE(shown_units().empty());
  finish_pan();
}

TEST_F(lobby, the_pan_eases_from_the_right_end_to_the_left_end_in_five_seconds_and_hides_the_hint) {
  open_party();
  ASSERT_TRUE(run_until([this] { return brain_state() == state::CAMERA_MOVE; }));
  const float right = scroll().move_right();
  const float left = scroll().move_left();
  ASSERT_LT(left, right);
  EXPECT_NEAR(camera_x(), right, NEAR);
  EXPECT_TRUE(help_shown());
  EXPECT_FALSE(scroll().enabled());
  step_seconds(0.1f + 2.5f);
  // Ease-out: past half the way at half the time.
  const float half = camera_x();
  EXPECT_LT(half, left + (right - left) * 0.5f);
  EXPECT_GT(half, left);
  EXPECT_EQ(brain_state(), state::CAMERA_MOVE);
  finish_pan();
  EXPECT_NEAR(camera_x(), left, NEAR);
  EXPECT_FALSE(help_shown());
  EXPECT_FALSE(scroll().enabled());
}

TEST_F(lobby, a_tap_during_the_pan_only_ends_it) {
  open_party();
  ASSERT_TRUE(run_until([this] { return brain_state() == state::CAMERA_MOVE; }));
  step_seconds(0.5f);
  // Over the first hero: the pan ends, no popup opens.
  tap_world({-1.4f, -0.4f});
  EXPECT_EQ(brain_state(), state::IDLE);
  EXPECT_NEAR(camera_x(), scroll().move_left(), NEAR);
  EXPECT_FALSE(help_shown());
  step(10);
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
}

TEST_F(lobby, a_tap_after_the_pan_opens_the_heros_management_and_a_soldier_answers_for_its_hero) {
  open_party();
  finish_pan();
  ns_scene_lobby::party_list& party = *lobby_->party();
  struct row {
    spot point;
    int32_t hero_id;  // -1: no hero
  };
  const row rows[] = {
      {{-1.4f, -0.4f}, 10},  // the first hero
      {{-1.9f, -0.4f}, 10},  // where it overlaps its LEFT_MID soldier
      {{-2.1f, -1.1f}, 10},  // its LEFT_BTM soldier alone
      {{-0.6f, -2.1f}, 11},  // the second hero's LEFT_BTM soldier
      {{4.0f, 1.0f}, -1},    // nobody
  };
  for (const row& each : rows) {
    const ns_unit::unit* hero = party.get_click_hero(each.point.x, each.point.y);
    EXPECT_EQ(hero != nullptr ? hero->id() : -1, each.hero_id) << each.point.x << ", " << each.point.y;
  }
  tap_world({-2.1f, -1.1f});
  EXPECT_TRUE(run_until([this] { return mgr().is_show(index::HERO_MANAGE); }, 30));
}

TEST_F(lobby, nothing_opens_for_a_tap_while_a_popup_shows) {
  open_party();
  finish_pan();
  ASSERT_TRUE(show(index::OPTION, {std::string("open")}));
  ASSERT_TRUE(run_until([this] { return mgr().is_show(index::OPTION); }, 30));
  tap_world({-1.4f, -0.4f});
  step(10);
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
}

TEST_F(lobby, the_party_button_opens_the_stage_battles_party_management) {
  open_party();
  ASSERT_TRUE(click("btn_party"));
  ASSERT_TRUE(run_until([this] { return mgr().is_show(index::PARTY_MANAGE); }, 30));
}

TEST_F(lobby, the_mode_buttons_change_to_the_map_once_per_visit) {
  struct row {
    const char* first;
    const char* second;
    bool guild_mode;
  };
  const row rows[] = {
      {"btn_single_mode", "btn_single_mode", false},
      {"btn_single_mode", "btn_guild_mode", false},
      {"btn_guild_mode", "btn_single_mode", true},
  };
  int32_t team_asks = 0;
  for (const row& each : rows) {
    SCOPED_TRACE(std::string(each.first) + " then " + each.second);
    ns_scene_lobby::lobby_links::instance().guild_my_team = [] { return 2; };
    ns_scene_lobby::lobby_links::instance().guild_enable_get = [&team_asks](ns_scene_map::guild_enable, int32_t) {
      ++team_asks;
    };
    game_info_mgr::instance().set_is_guild_mode(!each.guild_mode);
    open_lobby();
    ASSERT_TRUE(click(each.first));
    ASSERT_TRUE(click(each.second));
    EXPECT_TRUE(lobby_->owner()->find_child("obj_canvas_hud/hud")->get_component<ns_scene_lobby::hud>()
                    ->did_enter_game());
    ASSERT_TRUE(run_until([this] { return !loads_.empty() && loads_.back() == "map"; }));
    EXPECT_EQ(std::count(loads_.begin(), loads_.end(), "map"), 1);
    EXPECT_EQ(game_info_mgr::instance().is_guild_mode(), each.guild_mode);
  }
  EXPECT_EQ(team_asks, 0);
}

TEST_F(lobby, guild_mode_without_a_team_asks_for_the_registration_and_stays) {
  std::vector<ns_scene_map::guild_enable> asked;
  ns_scene_lobby::lobby_links::instance().guild_enable_get = [&asked](ns_scene_map::guild_enable in_kind,
                                                                       int32_t in_stage) {
    asked.push_back(in_kind);
    EXPECT_EQ(in_stage, -1);
  };
  open_party();
  ASSERT_TRUE(click("btn_guild_mode"));
  ASSERT_TRUE(click("btn_guild_mode"));
  EXPECT_EQ(asked, (std::vector<ns_scene_map::guild_enable>{ns_scene_map::guild_enable::SHOW_REGISTER,
                                                            ns_scene_map::guild_enable::SHOW_REGISTER}));
  step(60);
  EXPECT_TRUE(loads_.empty());
  EXPECT_FALSE(game_info_mgr::instance().is_guild_mode());
  // The story mode still leads on.
  ASSERT_TRUE(click("btn_single_mode"));
  EXPECT_TRUE(run_until([this] { return !loads_.empty() && loads_.back() == "map"; }));
}

TEST_F(lobby, the_back_key_asks_to_quit_again_closes_and_yes_quits) {
  open_party();
  finish_pan();
  game_event_mgr& hub = game_event_mgr::instance();
  ASSERT_TRUE(hub.dispatch_touch_back_btn());
  ASSERT_TRUE(run_until([this] { return mgr().is_show(index::EXIT_CONFIRM); }, 30));
  hub.dispatch_touch_back_btn();
  ASSERT_TRUE(run_until([this] { return !mgr().is_show(index::EXIT_CONFIRM); }, 60));
  hub.dispatch_touch_back_btn();
  ASSERT_TRUE(run_until([this] { return mgr().is_show(index::EXIT_CONFIRM); }, 30));
  auto& services = static_cast<engine::local_app_services&>(app_.services());
  services.clear_quit();
  ns_popup::popup* shown = mgr().get_item(index::EXIT_CONFIRM);
  engine::game_object* yes = shown->owner()->find_child("btn_yes");
  step(30);
  ASSERT_EQ(yes->get_component<engine::button>()->click(), 1);
  EXPECT_EQ(services.quit_count(), 1);
}

}  // namespace
}  // namespace lobby_test
