// Injury and cure: prices by the time left, the cure order of a guild
// battle party (grid first, then jokers, each hero once), the cure request's
// fields, and that a cure pays and clears the injuries only once its
// request was queued.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/ui_graphic.h"
#include "goods/reward_util_str.h"
#include "goods/user_info_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/rules/enter_after_cure_popup.h"
#include "guild/rules/guild_templates.h"
#include "guild/rules/injury_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "network/session.h"
#include "parties/party_info_mgr.h"

namespace guild_test {
namespace {

using ns_injury::injury_mgr;
using hero_index = ns_unit::hero::hero_enum::index;
constexpr int32_t STAR_STONE = 1;

// Works on the shared hero, party and goods singletons, so heroes and parties are cleared both
// before and after a test. The balance starts at 100 star stones, enough for the 52 that the
// dearest cure here costs.
class injury : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // A fatal assert in SetUp makes gtest skip the test body, so no test runs on an unloaded hero
    // table.
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    heroes().reset();
    ns_party::party_info_mgr_my::instance().init();
    ns_user::user_info_mgr::instance().set_goods(STAR_STONE, 100);
    ns_guild::register_guild_templates();
  }
  void TearDown() override {
    heroes().reset();
    ns_party::party_info_mgr_my::instance().init();
    fixture::TearDown();
  }
  static ns_unit::hero::hero_info_mgr_my& heroes() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  // 0 seconds gives an owned but healthy hero. The price test repeats the call for hero 3 and
  // expects the price to follow the latest time.
  static void injured(int32_t in_hero, int32_t in_seconds) {
    heroes().add_item(static_cast<hero_index>(in_hero), false, false)->set_injury_cooltime(in_seconds);
  }
  static int32_t injury_of(int32_t in_hero) { return heroes().get_item(static_cast<hero_index>(in_hero))->injury_cooltime(); }
  // Hands out the manager's party by reference, so slots set through it are what a GUILD_BATTLE
  // cure reads.
  static ns_party::party_info& guild_party() {
    return *ns_party::party_info_mgr_my::instance().get_party_info(S::GUILD_BATTLE, -1);
  }
  static int64_t stones() { return ns_user::user_info_mgr::instance().get_goods(STAR_STONE); }
};

// The rows fit a straight line from 1 stone at 1 s to 50 at 1800 s, rounded down: 37 s gives 1 +
// 49 * 36 / 1799 = 1.98, so 1, and 38 s gives 2.008, so 2. Beyond 1800 s the price stays at 50.
TEST_F(injury, the_price_falls_with_the_time_left) {
  const std::vector<std::pair<int32_t, int32_t>> cases{{1, 1}, {37, 1}, {38, 2}, {900, 25}, {1799, 49}, {1800, 50}, {5000, 50}};
  for (const auto& [seconds, price] : cases) {
    injured(3, seconds);
    EXPECT_EQ(injury_mgr::instance().calc_cure_cost_hero(3), price) << seconds << " s";
  }
  injured(3, 0);
  EXPECT_EQ(injury_mgr::instance().calc_cure_cost_hero(3), 0) << "not injured";
  EXPECT_EQ(injury_mgr::instance().calc_cure_cost_hero(4), 0) << "not owned";
}

// The total is 50 for hero 3 plus 2 for hero 5. Counting hero 3 again as a joker would make 102,
// more than the 100 stones held, and healthy hero 7 must add neither a price nor a list entry
// though its slot comes first.
TEST_F(injury, a_guild_party_is_cured_grid_first_each_hero_once_and_paid_after_the_request_is_queued) {
  injured(3, 1800);  // 50, in the grid and (by a damaged set) a joker too
  injured(5, 38);    // 2, a joker
  injured(7, 0);     // healthy, in the grid
  ns_party::party_info& party = guild_party();
  party.get_party_item(1)->set_value(7, false);
  party.get_party_item(2)->set_value(3, false);
  party.get_joker_item(0)->set_value(5, false);
  party.get_joker_item(1)->set_value(3, false);
  EXPECT_EQ(injury_mgr::instance().calc_cure_cost_all(S::GUILD_BATTLE), 52);
  EXPECT_EQ(injury_mgr::instance().calc_cure_cost_all(S::GAME), 0) << "injuries count in guild battles only";
  EXPECT_FALSE(injury_mgr::instance().make_injury_data(S::GAME));

  // The transport refuses: nothing is paid or cured.
  ns_network::session& session = ns_network::session::instance();
  // The session is shared, so its transport is kept and put back before the real cure below. The
  // refused cure is checked with EXPECT, since a failing ASSERT would return before the transport
  // is restored.
  lib_network::http_connect* transport = session.transport();
  session.set_transport(nullptr);
  EXPECT_FALSE(injury_mgr::instance().cure_all(S::GUILD_BATTLE, true));
  session.set_transport(transport);
  EXPECT_EQ(stones(), 100);
  EXPECT_EQ(injury_of(3), 1800);
  EXPECT_EQ(injury_of(5), 38);

  ASSERT_TRUE(injury_mgr::instance().cure_all(S::GUILD_BATTLE, true));
  // Read before drain(), so payment and cure must be done by the time cure_all returns: 100 - 52 =
  // 48.
  EXPECT_EQ(stones(), 48);
  EXPECT_FALSE(heroes().get_item(static_cast<hero_index>(3))->is_injury());
  EXPECT_FALSE(heroes().get_item(static_cast<hero_index>(5))->is_injury());
  drain();
  const auto cures = sent("injury_cure_req");
  ASSERT_EQ(cures.size(), 1u);
  // db_idx is filled in from the sent form itself, so its value is not pinned here. The list order
  // shows grid hero 3 ahead of joker 5.
  EXPECT_EQ(cures[0], (test_support::sent_form{{"uid", test_support::request_session::UID},
                                               {"goods_type", "0"},
                                               {"goods_index", "1"},
                                               {"goods_value", "52"},
                                               {"db_idx", test_support::request_session::value(cures[0], "db_idx")},
                                               {"hero_list", "3,5"}}));
  // Nothing left to cure: nothing is sent.
  EXPECT_FALSE(injury_mgr::instance().cure_all(S::GUILD_BATTLE, true));
}

TEST_F(injury, a_short_purse_cures_nothing_and_sends_nothing) {
  injured(3, 1800);
  guild_party().get_party_item(0)->set_value(3, false);
  // One stone below the price of 50, the nearest balance that must still be refused.
  ns_user::user_info_mgr::instance().set_goods(STAR_STONE, 49);
  EXPECT_FALSE(injury_mgr::instance().cure_all(S::GUILD_BATTLE, true));
  EXPECT_EQ(stones(), 49);
  EXPECT_EQ(injury_of(3), 1800);
  // Drained first, so that a request queued by mistake would show up among the sent ones.
  drain();
  EXPECT_TRUE(sent("injury_cure_req").empty());
}

TEST_F(injury, the_enter_after_cure_popup_refuses_a_negative_price_and_shows_zero) {
  using index = popup_test::index;
  const logic::enums::callback none;
  mgr().show_using_params(index::ENTER_AFTER_CURE_POPUP, std::vector<std::any>{-1, none, none});
  EXPECT_FALSE(shown(index::ENTER_AFTER_CURE_POPUP));
  int entered = 0;
  logic::enums::callback enter;
  auto sub = enter.connect([&] { ++entered; });
  // The parameter list stores copies of the callbacks, so the handler is connected to `enter`
  // before the list is built and the click reaches it through a copy.
  ASSERT_TRUE(mgr().show_using_params(index::ENTER_AFTER_CURE_POPUP, std::vector<std::any>{0, none, enter}));
  ASSERT_TRUE(shown(index::ENTER_AFTER_CURE_POPUP));
  auto* popup = dynamic_cast<ns_injury::enter_after_cure_popup*>(mgr().get_item(index::ENTER_AFTER_CURE_POPUP));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->owner()->find_child("txt_cure_cost")->get_component<engine::text>()->get_text(),
            ns_reward::util_str().str_reward(0, STAR_STONE, 0, false, true));
  step(20);  // the fade-in ends, the buttons answer
  // No step runs between the two clicks, so the popup must turn the second one away while it is
  // still closing.
  popup->onClickEnter();
  popup->onClickEnter();
  EXPECT_EQ(entered, 1) << "the second click lands on a closing popup";
}

}  // namespace
}  // namespace guild_test
