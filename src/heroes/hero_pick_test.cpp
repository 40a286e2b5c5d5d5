// Client-side hero picks: the draw, payments, refusals, the throttle, the
// tutorial's pick list, and the confirm and odds popups.
#include "heroes/hero_growth_test_fixture.h"
#include "heroes/hero_pick.h"
#include "ui/tutorial_mgr.h"

namespace heroes_test {
namespace {

using idx = popup_test::index;
using ns_goods::goods_enum;
using pick_type = hero_enum::pick_type;

// Gives each test a priced shop, 100000 gold and an expired throttle, so a refusal comes from what
// the test itself sets up.
class hero_pick : public growth_fixture {
 protected:
  void SetUp() override {
    growth_fixture::SetUp();
    // Shop rows cost 100 gold per row number: a single pick 400, ten 500, a chosen one 600.
    ns_unit::hero::hero_links::instance().shop_row = [](int32_t in_row, int32_t& out_type, int32_t& out_cost) {
      out_type = goods_enum::GOLD;
      out_cost = in_row * 100;
      return true;
    };
    set_gold(100000);
    // Without this the first pick of a test could be refused by the throttle.
    pass_action_time();
  }
  // Heroes 0 .. count-1, every one pickable.
  void load_pickable(int in_count) {
    std::string rows;
    for (int i = 0; i < in_count; ++i) {
      if (i > 0) rows += ",";
      rows += hero_row(i);
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would still go on
    // with the old table.
    ASSERT_EQ(load_rows(rows), 1);
  }
  static ns_unit::hero::util_pick& picks() { return *heroes().pick_rule(); }
  static ns_unit::hero::hero_free_info_mgr& tickets() { return ns_unit::hero::hero_free_info_mgr::instance(); }
  // Counts every hero received, repeats included, as an owned hero is 1 plus its extra cards.
  // Drawing hero 4 twice and hero 5 once gives 2 + 1 = 3.
  static int32_t held_cards() {
    int32_t sum = 0;
    for (hero_enum::index hero : my().index_list()) sum += 1 + my().get_item(hero)->card();
    return sum;
  }
};

TEST_F(hero_pick, random_draws_never_repeat_the_draw_before_them) {
  // Starts from the remembered draw, so the first pass of the loop is checked against it as well.
  hero_enum::index prev = picks().prev_pick_hero_index();
  for (int i = 0; i < 60; ++i) {
    const hero_enum::index drawn = picks().get_random_hero_index();
    ASSERT_NE(drawn, hero_enum::NONE);
    EXPECT_NE(drawn, prev);
    EXPECT_TRUE(heroes().get_data(drawn)->pick_enable());
    prev = drawn;
  }
  heroes().pick_normal();
  const hero_enum::index first = my().index_list().front();
  // The second pick would otherwise be stopped by the throttle, and the count below would stay at
  // 1.
  pass_action_time();
  heroes().pick_normal();
  // A repeated hero would only add a card to the one already owned, so a count of 2 proves that
  // the two picks differ.
  EXPECT_EQ(my().count(), 2) << "the second single pick gave " << first << " again";
  EXPECT_EQ(goods(goods_enum::GOLD), 100000 - 2 * 400);
}

TEST_F(hero_pick, the_ten_pick_takes_eleven_heroes_for_one_price) {
  heroes().pick_normal_10();
  // Cards are counted here, not heroes, because eleven draws may give the same hero more than
  // once.
  EXPECT_EQ(held_cards(), 11);
  EXPECT_EQ(goods(goods_enum::GOLD), 100000 - 500);
}

TEST_F(hero_pick, a_second_tap_within_a_fifth_of_a_second_does_nothing) {
  heroes().pick_normal();
  // Six steps are still inside the throttle window, so the second pick must leave both the cards
  // and the gold as the first one left them.
  step(6);
  EXPECT_FALSE(heroes().pick_normal());
  EXPECT_EQ(held_cards(), 1);
  EXPECT_EQ(goods(goods_enum::GOLD), 100000 - 400);
}

TEST_F(hero_pick, an_empty_pick_list_takes_nothing_and_sends_nothing) {
  // With a single pickable hero, the first pick makes it the previous draw, and the list for the
  // next draw is empty.
  load_pickable(1);
  heroes().pick_normal();  // hero 0, now the previous draw
  // The free pick checks its ticket first. Without one it would stop with the ticket notice and
  // never reach the empty list.
  tickets().set_item(static_cast<int32_t>(pick_type::NORMAL), 1);
  const struct {
    const char* name;
    bool (ns_unit::hero::hero_mgr::*pick)();
  } cases[] = {{"paid", &ns_unit::hero::hero_mgr::pick_normal},
               {"ten", &ns_unit::hero::hero_mgr::pick_normal_10},
               {"free", &ns_unit::hero::hero_mgr::pick_normal_free}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs the throttle expired: a throttled pick also returns false but shows no
    // notice, so the toast check would fail.
    pass_action_time();
    EXPECT_FALSE((heroes().*c.pick)());
    step(2);
    EXPECT_EQ(toast(), "Error");
  }
  // Only the first pick's 400 is gone, and the ticket is still there: all three refusals came
  // before payment.
  EXPECT_EQ(goods(goods_enum::GOLD), 100000 - 400);
  EXPECT_EQ(tickets().get_count(static_cast<int32_t>(pick_type::NORMAL)), 1);
  EXPECT_EQ(held_cards(), 1);
}

TEST_F(hero_pick, without_the_shop_row_a_pick_is_refused_and_nothing_paid) {
  ns_unit::hero::hero_links::instance().shop_row = nullptr;
  EXPECT_FALSE(heroes().pick_normal());
  // Makes sure the second refusal comes from the missing shop link and not from the throttle.
  pass_action_time();
  EXPECT_FALSE(heroes().pick_select_not_have(hero_enum::ROSE, false));
  EXPECT_EQ(goods(goods_enum::GOLD), 100000);
  EXPECT_EQ(my().count(), 0);
}

TEST_F(hero_pick, chosen_picks_check_ownership_and_tickets) {
  // Owned from the start, so the same hero serves for the ownership refusal and, later, for the
  // card a ticket adds.
  own(hero_enum::MATILDA, 1, 1);
  EXPECT_FALSE(heroes().pick_select_not_have(hero_enum::MATILDA, false));
  step(2);
  EXPECT_EQ(toast(), "Owned");
  EXPECT_EQ(goods(goods_enum::GOLD), 100000);

  pass_action_time();
  // The hero is valid and the throttle has passed, so the missing ticket is the only reason left
  // to refuse.
  EXPECT_FALSE(heroes().pick_select_free(hero_enum::MATILDA));
  step(2);
  EXPECT_EQ(toast(), "No ticket");
  tickets().set_item(static_cast<int32_t>(pick_type::SELECT), 1);
  pass_action_time();
  heroes().pick_select_free(hero_enum::MATILDA);
  // The select ticket accepts an owned hero: it keeps its entry and its cards go from 0 to 1.
  EXPECT_EQ(my().get_item(hero_enum::MATILDA)->card(), 1);
  EXPECT_EQ(tickets().get_count(static_cast<int32_t>(pick_type::SELECT)), 0);

  pass_action_time();
  heroes().pick_select_not_have(hero_enum::ROSE, true);
  EXPECT_NE(my().get_item(hero_enum::ROSE), nullptr);
  // Only this pick was paid with gold, at row 6 times 100. The ticket pick before it cost none.
  EXPECT_EQ(goods(goods_enum::GOLD), 100000 - 600);

  // No wait is needed before this call, since NONE is refused ahead of the throttle.
  EXPECT_FALSE(heroes().pick_select_free(hero_enum::NONE));
  step(2);
  EXPECT_EQ(toast(), "Error");
}

TEST_F(hero_pick, the_free_chosen_pick_draws_when_no_hero_is_chosen) {
  tickets().set_item(static_cast<int32_t>(pick_type::SELECT_NOT_HAVE), 1);
  heroes().pick_select_not_have_free(hero_enum::NONE, false);
  EXPECT_EQ(my().count(), 1);
  // The hero received must be the remembered draw, which shows that NONE went through the random
  // path.
  EXPECT_EQ(my().index_list().front(), picks().prev_pick_hero_index());
  EXPECT_EQ(tickets().get_count(static_cast<int32_t>(pick_type::SELECT_NOT_HAVE)), 0);
}

// The draw takes the tutorial flag while HERO_PICK or HERO_FREE plays.
TEST_F(hero_pick, the_pick_list_rule_and_the_tutorials_list) {
  load_pickable(10);  // GOLDY is hero 8
  for (int hero : {0, 1, 2, 3}) own(hero_enum::index(hero), 1, 1);
  // Takes its arguments in another order than get_pick_enable_hero_list and reads the result
  // unchecked, so it may be used only while the table has rows.
  const auto heroes_of = [](bool in_is_tuto, bool in_include_owned, int32_t in_leave_out) {
    std::vector<int32_t> out;
    const auto rows = table().get_pick_enable_hero_list(in_leave_out, in_is_tuto, in_include_owned);
    for (const auto& row : *rows) out.push_back(row->hero_index());
    return out;
  };
  // The tutorial list drops the owned heroes 0 to 3 even though owned ones are asked for, and
  // drops hero 8 too.
  EXPECT_EQ(heroes_of(true, true, -1), (std::vector<int32_t>{4, 5, 6, 7, 9}));
  // The normal list keeps owned heroes and loses only hero 2, the one to leave out.
  EXPECT_EQ(heroes_of(false, true, 2), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(heroes_of(false, false, 9), (std::vector<int32_t>{4, 5, 6, 7, 8}));
  load_rows("");
  // An empty table gives no list at all, not an empty one, which is why the pick code tests for
  // both.
  EXPECT_FALSE(table().get_pick_enable_hero_list(-1, false, true).has_value());
}

TEST_F(hero_pick, the_odds_popup_shows_the_count_and_each_heros_share) {
  const struct {
    int count;
    // The three counts cover a share rounded down (3.33), an exact one (12.5) and one rounded up
    // (16.67).
    const char* text;
  } cases[] = {{30, "30 heroes, 3.3% each"}, {8, "8 heroes, 12.5% each"}, {6, "6 heroes, 16.7% each"}};
  for (const auto& c : cases) {
    load_pickable(c.count);
    mgr().reset();
    ASSERT_TRUE(heroes().show_pick_prob());
    step(2);
    EXPECT_EQ(text_in(idx::COMMON_POPUP, "txt_title"), "Odds");
    EXPECT_EQ(text_in(idx::COMMON_POPUP, "txt_desc"), c.text);
  }
  load_rows("");
  EXPECT_FALSE(heroes().show_pick_prob());
}

TEST_F(hero_pick, the_confirm_before_a_chosen_pick_runs_the_callback) {
  int confirmed = 0;
  // Both calls are refused before a popup opens: one has no hero, the other has no callback to
  // run.
  EXPECT_FALSE(heroes().pick_select_not_have_confirm(hero_enum::NONE, [&] { ++confirmed; }));
  EXPECT_FALSE(heroes().pick_select_not_have_confirm(hero_enum::ROSE, nullptr));
  // The callback only counts, so this test sees the confirmation and makes no pick.
  ASSERT_TRUE(heroes().pick_select_not_have_confirm(hero_enum::MATILDA, [&] { ++confirmed; }));
  step(2);
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "txt_title"), "Choose");
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "btn_confirm/txt"), "Pick");
  // The name with its (empty) job, and the shop row's cost text.
  EXPECT_EQ(confirm_desc(), "<color=#FF0000> Matilda</color> for <color=#FF0000>" +
                                ns_goods::goods_mgr::instance().str_cost(goods_enum::GOLD, 600, true) + "</color>?");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  // Exactly one run: neither showing the popup nor the refused calls above triggered the callback.
  EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace heroes_test
