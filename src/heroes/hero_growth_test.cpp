// Level up by gold, star add, awakening, gold awakening and transcendence:
// what each takes and changes, and what the player sees when one is refused.
#include "heroes/hero_growth_test_fixture.h"

namespace heroes_test {
namespace {

using idx = popup_test::index;
using ns_goods::goods_enum;
// Index 3, the hero whose name the fixture's language texts supply as "HERO_NAME_3".
constexpr hero_enum::index A = hero_enum::MATILDA;

class hero_growth : public growth_fixture {};

TEST_F(hero_growth, a_point_short_of_the_next_level_buys_one_level_for_fifty_gold) {
  const int32_t next = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, 4);
  // One point below the start of level 4 is still level 3, and the single missing point makes the
  // price easy to predict: 1000 - 50 leaves 950.
  my().load_from_server(A, next - 1, 1, 0, 0, 0, 0, 0, false);
  set_gold(1000);
  int refreshed = 0;
  // Counts only events for this hero, so the 1 expected below means exactly one refresh for it.
  auto sub = heroes().event_refresh.connect([&](hero_enum::index in_hero) { refreshed += in_hero == A; });
  ASSERT_TRUE(heroes().level_up_using_gold(A));
  // Notices and popups need a few steps before their texts can be read; the other tests step for
  // the same reason.
  step(2);
  EXPECT_EQ(goods(goods_enum::GOLD), 950);
  EXPECT_EQ(my().get_level(A), 4);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(toast(), "Level 4s");  // 4 takes the second particle
  EXPECT_EQ(toast_color(), ns_notice::notice_mgr::WHITE);
  EXPECT_EQ(heroes().level_up_rule()->hero_index_reserved(), A);
}

TEST_F(hero_growth, level_up_refusals_move_no_gold) {
  own(A, 10, 1);  // star 1: the cap is 10
  // Far more than a level costs, so only the cap can be the reason for the first refusal.
  set_gold(1000000);
  EXPECT_FALSE(heroes().level_up_using_gold(A));
  step(2);
  EXPECT_EQ(toast(), "At the cap");
  EXPECT_EQ(toast_color(), ns_notice::notice_mgr::RED);
  EXPECT_FALSE(heroes().level_up_using_gold(hero_enum::ROSE));  // not owned
  step(2);
  EXPECT_EQ(toast(), "Error");
  EXPECT_EQ(goods(goods_enum::GOLD), 1000000);

  // Level 3 is below the star 1 cap of 10 and the hero is now owned, which leaves the price as the
  // one thing that can refuse.
  own(hero_enum::ROSE, 3, 1);
  set_gold(10);  // the wallet's own shortage popup; no notice of the rule
  EXPECT_FALSE(heroes().level_up_using_gold(hero_enum::ROSE));
  EXPECT_EQ(my().get_level(hero_enum::ROSE), 3);
  EXPECT_EQ(goods(goods_enum::GOLD), 10);
}

TEST_F(hero_growth, star_add_at_the_cap_pays_gold_and_stone_c_and_lifts_the_cap) {
  // Four stars give a cap of 40, and star add asks for a hero standing at its cap.
  ns_unit::hero::hero_info* hero = own(A, 40, 4);
  set_gold(150000);
  // Gold and material match the price exactly, so the zeros below prove the amounts taken.
  materials().set_item(0, 15);
  ASSERT_TRUE(heroes().star_add(A));
  EXPECT_EQ(hero->star(), 5);
  EXPECT_EQ(hero->lv_max(), 50);
  EXPECT_EQ(goods(goods_enum::GOLD), 0);
  EXPECT_EQ(materials().get_count(0), 0);
}

TEST_F(hero_growth, star_add_shortages_show_their_popup_and_take_nothing) {
  ns_unit::hero::hero_info* hero = own(A, 40, 4);
  int64_t shop_asked = 0;
  ns_goods::goods_mgr_links links;
  links.show_goods_shortage_popup = [&](int32_t, int64_t in_needed) {
    // Records the amount the wallet asks for in place of opening a real popup.
    shop_asked = in_needed;
    return true;
  };
  // The link refers to a local of this test; the fixture's TearDown replaces the links before
  // another test can call it.
  ns_goods::goods_mgr::instance().set_links(links);
  // One gold short with enough material. The popup is given the whole price of 150000, not the
  // missing 1.
  set_gold(149999);
  materials().set_item(0, 15);
  EXPECT_FALSE(heroes().star_add(A));
  EXPECT_EQ(shop_asked, 150000);

  set_gold(150000);
  // Now the gold suffices and one stone is missing, so the material popup appears and the gold
  // must stay untouched.
  materials().set_item(0, 14);
  EXPECT_FALSE(heroes().star_add(A));
  step(2);
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "txt_title"), "Star add");
  // The material's name comes through the hero link; unlinked it is empty.
  EXPECT_EQ(confirm_desc(), "s: <color=Red>14</color> of 15");
  EXPECT_EQ(hero->star(), 4);
  EXPECT_EQ(goods(goods_enum::GOLD), 150000);
  EXPECT_EQ(materials().get_count(0), 14);
}

TEST_F(hero_growth, the_level_popup_moves_to_the_level_up_tab_and_five_stars_stop_star_add) {
  // Five levels below the cap of 40, so the level check refuses before any price matters.
  own(A, 35, 4);
  std::vector<int32_t> tabs;
  auto sub = heroes().event_ability_part_set.connect([&](int32_t in_tab) { tabs.push_back(in_tab); });
  EXPECT_FALSE(heroes().star_add(A));
  step(2);
  EXPECT_EQ(confirm_desc(), "Needs 40, now <color=Red>35</color>");
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "btn_confirm/txt"), "Level up");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  // Tab 0 is the level-up tab of the growth panel. The click helper steps past the fade-out, so
  // the event has already been raised here.
  EXPECT_EQ(tabs, std::vector<int32_t>{0});

  // Level 50 is the cap of five stars, so the level is no obstacle and the star maximum alone
  // refuses.
  own(hero_enum::ROSE, 50, 5);
  EXPECT_FALSE(heroes().star_add(hero_enum::ROSE));
  step(2);
  EXPECT_EQ(toast(), "Five stars");
}

TEST_F(hero_growth, awakening_pays_star_stones_stone_b_and_cards) {
  // The last argument gives two cards, exactly what the first awakening takes; the star stones and
  // stone B match their price as well.
  ns_unit::hero::hero_info* hero = own(A, 50, 5, 0, 0, 0, 2);
  ns_user::user_info_mgr::instance().set_goods(goods_enum::STAR_STONE, 250);
  materials().set_item(1, 2);
  ASSERT_TRUE(heroes().awakening(A));
  EXPECT_EQ(hero->awakening(), 1);
  // Five stars give 50 and one awakening adds 10.
  EXPECT_EQ(hero->lv_max(), 60);
  EXPECT_EQ(hero->card(), 0);
  EXPECT_EQ(goods(goods_enum::STAR_STONE), 0);
  EXPECT_EQ(materials().get_count(1), 0);
}

TEST_F(hero_growth, the_card_shortage_popup_opens_the_pick_shop_and_nothing_is_paid) {
  // Same stock as the paid awakening, except for one card instead of two.
  ns_unit::hero::hero_info* hero = own(A, 50, 5, 0, 0, 0, 1);
  ns_user::user_info_mgr::instance().set_goods(goods_enum::STAR_STONE, 250);
  materials().set_item(1, 2);
  int shop_opened = 0;
  ns_unit::hero::hero_links::instance().show_pick_shop_hero = [&] { return ++shop_opened > 0; };
  EXPECT_FALSE(heroes().awakening(A));
  step(2);
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "txt_title"), "Awakening");
  EXPECT_EQ(confirm_desc(), "Cards: <color=Red>1</color> of 2");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(shop_opened, 1);
  // Card, star stones and material are all unchanged: a shortage in one part of the price must be
  // found before another part is taken.
  EXPECT_EQ(hero->awakening(), 0);
  EXPECT_EQ(hero->card(), 1);
  EXPECT_EQ(goods(goods_enum::STAR_STONE), 250);
  EXPECT_EQ(materials().get_count(1), 2);
}

TEST_F(hero_growth, gold_awakening_to_ten_then_every_maximum_refuses_with_its_text) {
  // Both awakenings are done and gold awakening stands at 9, so one paid step brings it to its
  // maximum of 10.
  ns_unit::hero::hero_info* hero = own(A, 50, 5, 2, 9);
  set_gold(50000000);
  materials().set_item(0, 1000);
  ASSERT_TRUE(heroes().gold_awakening(A));
  EXPECT_EQ(hero->gold_awakening(), 10);
  EXPECT_EQ(goods(goods_enum::GOLD), 0);
  EXPECT_EQ(materials().get_count(0), 0);

  // Both steps share one signature, so a member pointer lets the loop check the same refusal text
  // for each.
  const struct {
    bool (ns_unit::hero::hero_mgr::*step)(hero_enum::index);
    const char* text;
  } maxed[] = {{&ns_unit::hero::hero_mgr::gold_awakening, "Fully awakened"},
               {&ns_unit::hero::hero_mgr::awakening, "Fully awakened"}};
  for (const auto& c : maxed) {
    EXPECT_FALSE((heroes().*c.step)(A));
    step(2);
    EXPECT_EQ(toast(), c.text);
  }
}

TEST_F(hero_growth, transcendence_needs_both_awakenings_then_its_level_and_price) {
  // Ten gold awakenings lift the cap to 90.
  ns_unit::hero::hero_info* hero = own(A, 70, 5, 1, 10);
  // The cap of 90 is 50 from stars, 10 from one awakening and 30 from ten gold awakenings. Level
  // 70 fits under it, yet the missing second awakening refuses.
  EXPECT_FALSE(heroes().transcedence(A));
  step(2);
  EXPECT_EQ(text_in(idx::COMMON_CONFIRM_POPUP, "txt_title"), "Transcendence");
  EXPECT_EQ(confirm_desc(), "Awakening 2, now <color=Red>1</color>");

  // Level 100, 16 cards, 1000 rubies and 11 of the material are just what the step from 3 to 4
  // takes; the pointer now follows the second hero.
  hero = own(hero_enum::ROSE, 100, 5, 2, 0, 3, 16);
  ns_user::user_info_mgr::instance().set_goods(goods_enum::RUBY, 1000);
  materials().set_item(2, 11);
  ASSERT_TRUE(heroes().transcedence(hero_enum::ROSE));
  EXPECT_EQ(hero->transcedence(), 4);
  EXPECT_EQ(hero->card(), 0);
  EXPECT_EQ(goods(goods_enum::RUBY), 0);
  EXPECT_EQ(materials().get_count(2), 0);
  // At 4 the maximum is reached, and its notice comes although the wallet, cards and material are
  // empty.
  EXPECT_FALSE(heroes().transcedence(hero_enum::ROSE));
  step(2);
  EXPECT_EQ(toast(), "Done");
}

// The look-ups do not share one range: at 2 the awakening cost is already -1 while the awakening
// level still answers 70. The gold awakening cost still answers at 10, where the step itself is
// refused, so a price is no proof that a step is open.
TEST_F(hero_growth, cost_look_ups_answer_minus_one_outside_their_steps) {
  const struct {
    int32_t got;
    int32_t want;
  } cases[] = {
      {heroes().get_star_add_cost(4), 150000},       {heroes().get_star_add_need_item(5), -1},
      {heroes().get_awakening_cost(1), 500},         {heroes().get_awakening_cost(2), -1},
      {heroes().get_awakening_need_lv(2), 70},       {heroes().get_awakening_need_card(1), 4},
      {heroes().get_transcedence_cost(4), -1},       {heroes().get_transcedence_cost(-1), -1},
      {heroes().get_transcedence_need_card(3), 16},  {heroes().get_transcedence_need_lv(3), 100},
      {heroes().get_gold_awakening_cost(10), 55000000}, {heroes().get_gold_awakening_need_item(9), 1000},
      {heroes().get_gold_awakening_need_lv(), 50},     {heroes().get_gold_awakening_cost(500), -1},
  };
  // The case number in the message identifies the failing row, as the values alone would not.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

}  // namespace
}  // namespace heroes_test
