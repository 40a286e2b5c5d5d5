// Hero growth and picks against the devserver: the level-up batches, what a
// growth step reports it paid, and the picks' requests.
#include <string>
#include <vector>

#include "frame/game_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_level_up.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "session_fixture.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_unit::hero::hero_enum;

constexpr const char* UID = "1000000000000001";
// The forms carry this hero as idx 31, which the expected requests below spell out.
constexpr hero_enum::index A = hero_enum::TIRN;
constexpr hero_enum::index B = hero_enum::ELENA;

// The managers used here are process-wide singletons, so SetUp and TearDown both reset them;
// otherwise one test's heroes, goods or open batch could reach the next.
class hero_growth_requests : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    // Each expected growth form ends with this number as its db_idx.
    net().set_db_index(7);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    store().reset();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 1000000);
  }
  void TearDown() override {
    if (auto* rule = heroes().level_up_rule()) rule->reset();
    // Drops the shop_row hook that the ten-pick test installs.
    ns_unit::hero::hero_links::instance() = {};
    ns_goods::goods_mgr::instance().reset_goods();
    store().reset();
    net().set_db_index(-1);
    fixture::TearDown();
  }
  static ns_unit::hero::hero_info_mgr_my& store() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
  // Experience is cumulative: a hero holding exp_at(1) is at level 1, and three levels cost
  // exp_at(4) - exp_at(1).
  static int32_t exp_at(int32_t in_lv) {
    return ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, in_lv);
  }
  // Waits for an accepted action, then past the throttle's interval.
  void pass_action_time() {
    // A result of 0 means the action is still refused. The accepted probe counts as an action
    // itself, hence the extra frames after the loop. After 400 refusals the loop just ends, and
    // the caller's own assertion has to catch it.
    for (int i = 0; i < 400 && game_mgr::instance().check_action_time() == 0; ++i) frame();
    settle(5);
  }
  // Returns the first match; the marker keeps a missing field distinct from one sent empty.
  static std::string field_of(const fields& in_fields, const std::string& in_name) {
    for (const field& f : in_fields)
      if (f.name == in_name) return f.value;
    return "<none>";
  }
};

TEST_F(hero_growth_requests, level_ups_of_one_hero_travel_as_one_request_a_second_after_the_last) {
  store().load_from_server(A, exp_at(1), 5, 0, 0, 0, 0, 0, false);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(heroes().level_up_using_gold(A));
    settle(8);  // 0.4 s
  }
  // 24 frames, 1.2 s, have passed since the first level-up but only 0.4 s since the last, so a
  // delay counted from the first would already have sent.
  EXPECT_EQ(count_of("hero_exp_add_req"), 0u);
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 1; }, 30));
  // One request covers all three levels, priced at 50 gold per point of experience.
  const int32_t exp = exp_at(4) - exp_at(1);
  EXPECT_EQ(fields_of("hero_exp_add_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"exp", std::to_string(exp)}, {"cost", std::to_string(exp * 50)},
                    {"goods_type", "0"}, {"goods_index", "0"}, {"db_idx", "7"}}));
  // Another 1.5 s, longer than the batch delay, would reveal a second request.
  settle(30);
  EXPECT_EQ(count_of("hero_exp_add_req"), 1u);
}

TEST_F(hero_growth_requests, a_level_up_of_another_hero_sends_the_open_batch_at_once) {
  store().load_from_server(A, exp_at(1), 5, 0, 0, 0, 0, 0, false);
  store().load_from_server(B, exp_at(1), 5, 0, 0, 0, 0, 0, false);
  ASSERT_TRUE(heroes().level_up_using_gold(A));
  ASSERT_TRUE(heroes().level_up_using_gold(B));
  // Eight frames are 0.4 s, too short for the one-second delay, so only the change of hero can
  // have sent this batch.
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 1; }, 8));
  EXPECT_EQ(field_of(fields_of("hero_exp_add_req"), "idx"), "31");
  // At most 18 frames, 0.9 s, after B's level-up its own batch must still be waiting.
  settle(10);
  EXPECT_EQ(count_of("hero_exp_add_req"), 1u);
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 2; }, 20));
  EXPECT_EQ(field_of(fields_of("hero_exp_add_req", 1), "idx"), std::to_string(B));
}

TEST_F(hero_growth_requests, awakening_reports_the_star_stones_stone_b_and_cards_it_took) {
  // Star 5 with two cards: the card count is the seventh argument, after experience, star and
  // three growth levels.
  store().load_from_server(A, exp_at(50), 5, 0, 0, 0, 2, 0, false);
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 250);
  ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().set_item(1, 2);
  ASSERT_TRUE(heroes().awakening(A));
  ASSERT_TRUE(run_until([&] { return count_of("hero_awakening_add_req") == 1; }));
  // Each goods_list entry reads type|index|amount, so 0|1|250 is the 250 star stones and 16|1|2
  // the two stones of index 1.
  EXPECT_EQ(fields_of("hero_awakening_add_req"), (fields{{"uid", UID}, {"idx", "31"}, {"need_card", "2"},
                                                         {"goods_list", "0|1|250,16|1|2"}, {"db_idx", "7"}}));
  settle();
}

TEST_F(hero_growth_requests, the_ten_pick_sends_one_request_listing_eleven_heroes) {
  // Only row 5 costs 3000, so the amounts checked below prove which row the pick read.
  ns_unit::hero::hero_links::instance().shop_row = [](int32_t in_row, int32_t& out_type, int32_t& out_cost) {
    out_type = ns_goods::goods_enum::GOLD;
    out_cost = in_row == 5 ? 3000 : 300;
    return true;
  };
  // The pick's exception check finds none: no maintenance, no ban, this login.
  net().set_login_count(5);
  // The 5 near the end has to equal the login count set above for the check to accept this login.
  answer("exception_info_get_req", "0|1|0||end|0|end|5|end");
  pass_action_time();
  ASSERT_TRUE(heroes().pick_normal_10());
  ASSERT_TRUE(run_until([&] { return count_of("hero_pick2_req") == 1; })) ;
  const fields sent = fields_of("hero_pick2_req");
  EXPECT_EQ(field_of(sent, "goods_value"), "3000");
  const std::string list = field_of(sent, "hero_list");
  // Ten commas separate eleven heroes.
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 10) << list;
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 1000000 - 3000);
  EXPECT_EQ(count_of("exception_info_get_req"), 1u);
  settle();
}

}  // namespace
