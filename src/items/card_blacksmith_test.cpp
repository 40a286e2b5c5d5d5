/*
 * Drives the card blacksmith against small hand-written tables and a fake server, and checks
 * costs, chances, checks, attempts and disassembly. Every test places cards in inventory slots
 * with held(), calls the manager, and reads the result from the shared card, goods and deck
 * singletons. Local effects are checked before drain(), because the answers it delivers bring the
 * server's own values; the requests are read after it. Missions and diagnostics are collected in
 * the fixture's vectors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/test_content_dir.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_request_fixture.h"

namespace {

using ns_card::card_enum;
using ns_card_blacksmith::reinforcement_enum;
using r = ns_reward::reward_enum;
using card_ptr = std::shared_ptr<ns_card::card_info>;

// Card rows by type: 0 SKILL, 1 SUMMON, 2 a common monster's card, 3 a boss's
// card of reinforcement type 2, 4 a boss's card of an unknown reinforcement type.
constexpr int32_t SKILL = 0, SUMMON = 1, MONSTER = 2, BOSS = 3, BOSS_BAD_TYPE = 4;
// BOSS_MONSTER equals m_i in the last two card_monster rows below, which makes cards 3 and 4 boss
// cards; the first row's monster 5 is a common one.
constexpr int32_t BOSS_MONSTER = 9, BOSS_INGREDIENT = 6;
// The fields shared by all three monster rows. The text starts in the middle of an object and ends
// with its closing brace, so SetUp must write the opening brace, i, m_i and r_t in front of it.
constexpr const char* MONSTER_ROW =
    R"("m_c":1,"s_si":0,"a_r_mi":0.2,"a_r_ma":0.4,"l_a":0.02,"sa_r_mi":0.2,"sa_r_ma":0.4,"l_sa":0.02,"de_r_mi":0.3,"de_r_ma":0.5,"l_de":0.03,"sd_r_mi":0.3,"sd_r_ma":0.5,"l_sd":0.03,"h_r_mi":0.5,"h_r_ma":0.8,"l_h":0.05})";

class card_blacksmith : public card_test::card_request_fixture {
 protected:
  void SetUp() override {
    card_request_fixture::SetUp();
    {
      // The tables are loaded inside this block, while the content directory object is still
      // alive.
      test_content_dir content;
      // The array position of each row matches the card constants above. The three cards with t 4
      // carry s_i 0, 1 and 2, the indices of the card_monster rows written below.
      content.write("data/card", R"({"infos":[{"i":0,"t":0,"s_i":0,"p_e":1,"f_i":0},{"i":1,"t":3,"s_i":0,"p_e":1,"f_i":0},
        {"i":2,"t":4,"s_i":0,"p_e":1,"f_i":0},{"i":3,"t":4,"s_i":1,"p_e":1,"f_i":0},{"i":4,"t":4,"s_i":2,"p_e":1,"f_i":0}]})");
      content.write("data/card_normal", R"({"infos":[{"i":0}]})");
      content.write("data/card_normal_ability", R"({"infos":[{"c_i":0,"a_i":1,"r_mi":0.1,"r_ma":0.2,"p_mi":1,"p_ma":1,
        "c_mi":10,"c_ma":10,"d_mi":3,"d_ma":3,"t_t":2,"l_t":0,"l_v":0.01}]})");
      // The rows differ in monster and r_t alone: 0 for the common card, 2 for the boss, and 7 as
      // a type for which no cost exists.
      content.write("data/card_monster", std::string(R"({"infos":[{"i":0,"m_i":5,"r_t":0,)") + MONSTER_ROW +
                                             R"(,{"i":1,"m_i":9,"r_t":2,)" + MONSTER_ROW + R"(,{"i":2,"m_i":9,"r_t":7,)" +
                                             MONSTER_ROW + "]}");
      ns_card::local_normal_data::instance().load_data();
      ns_card::local_normal_data_ability::instance().load_data();
      ns_card::local_monster_data::instance().load_data();
      ns_card::local_data::instance().load_data();
    }
    auto& links = ns_card::card_links::instance();
    // These links are plain function slots of a singleton, so a test can replace or clear one to
    // see how the blacksmith behaves without it.
    links.is_boss_monster = [](int32_t m) { return m == BOSS_MONSTER; };
    // Follows the convention that -1 means no boss ingredient.
    links.boss_ingredient_index = [](int32_t m) { return m == BOSS_MONSTER ? BOSS_INGREDIENT : -1; };
    // Records each report as a pair of mission number and value, in call order, so tests can
    // compare the whole sequence.
    links.mission_set_value = [this](int32_t m, int32_t v) { missions_.emplace_back(m, v); };
    // The guild decks' owner, here holding none of the cards.
    links.guild_unequip_all = [](int32_t) { return false; };
    // Goods live in a singleton that outlasts a test, so they are cleared both here and in
    // TearDown.
    ns_goods::goods_mgr::instance().reset_goods();
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports_.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture goes away.
    engine::set_diagnostic_sink({});
    ns_goods::goods_mgr::instance().reset_goods();
    card_request_fixture::TearDown();
  }
  static ns_card_blacksmith::card_blacksmith_mgr& smith() { return ns_card_blacksmith::card_blacksmith_mgr::instance(); }
  // Puts a card into the given slot by the same call that loads server rows, then returns the
  // stored object itself, so changes made by the blacksmith show through the returned pointer.
  static card_ptr held(int32_t in_inventory, int32_t in_card, int32_t in_lv, int32_t in_fails = 0, bool in_lock = false) {
    store().load_from_server(in_inventory, static_cast<card_enum::index>(in_card), in_lv, in_fails, in_lock, false);
    card_ptr card = store().get_item(in_inventory);
    card->set_data();
    return card;
  }
  static std::string cost_of(const card_ptr& in_card) {
    const auto data = smith().make_reinforcement_data(in_card.get());
    return data ? data->str_goods_list() : "<none>";
  }
  // Plenty of every material and currency.
  static void give_everything() {
    // Materials and boss ingredients are kept by goods_mgr, but the two currencies by
    // user_info_mgr, so both have to be filled.
    ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
    for (int32_t grade = 0; grade < 5; ++grade) goods.set_goods(r::CARD_INGREDIENT, grade, 100000);
    goods.set_goods(r::BOSS_INGREDIENT, BOSS_INGREDIENT, 1000);
    ns_user::user_info_mgr::instance().set_goods(0, 100000000);
    ns_user::user_info_mgr::instance().set_goods(1, 100000);
  }
  static std::string yield_of(const ns_blacksmith::disassemble_result_data& in_result) { return in_result.str_list(); }

  // Holds (14, cards taken apart) and, when monster cards are among them, (16, their number).
  std::vector<std::pair<int32_t, int32_t>> missions_;
  std::vector<std::string> reports_;
};

TEST_F(card_blacksmith, step_costs_follow_the_formulas_and_the_ingredient_patterns) {
  struct cost_case {
    int32_t card, lv;
    const char* cost;
  };
  // Each cost entry reads type|index|amount, and the level is the one before the step. For SKILL
  // at level 1 the next level is 2: 30 * 2 - 10 = 50 of each material and 45000 * 2 - 40000 =
  // 50000 of currency 0. Type 15 is the card ingredient, with the grade as index, and 13 the boss
  // ingredient. Levels 10 and 11 have no next step within the maximum of 10.
  const cost_case cases[] = {
      {SKILL, 1, "15|0|50,15|1|50,15|2|50,0|0|50000"},
      {SUMMON, 4, "15|0|140,15|2|140,15|4|140,0|0|185000"},
      {MONSTER, 1, "15|1|50,15|2|50,15|3|50,0|0|50000"},
      {BOSS, 1, "15|2|70,15|3|70,15|4|70,13|6|8,0|1|400"},
      {SKILL, 0, "15|0|20,15|1|20,15|2|20,0|0|5000"},
      {SKILL, 9, "15|0|290,15|1|290,15|2|290,0|0|410000"},
      {SKILL, 10, "<none>"},
      {SKILL, 11, "<none>"},
      {BOSS_BAD_TYPE, 1, "<none>"},
  };
  int32_t inventory = 0;
  // Every case gets its own slot, in table order; the code below relies on slot 0 holding SKILL
  // and slot 3 holding BOSS.
  for (const cost_case& c : cases) EXPECT_EQ(cost_of(held(inventory++, c.card, c.lv)), c.cost) << c.card << " L" << c.lv;
  const ns_card::card_data* skill = store().get_item(0)->card_data_row();
  // The accepted range for the next level is 1 to the maximum, so 0 and 11 both fail for a maximum
  // of 10.
  EXPECT_EQ(smith().make_reinforcement_data(skill, 0, 10), nullptr);
  EXPECT_EQ(smith().make_reinforcement_data(skill, 11, 10), nullptr);
  EXPECT_EQ(smith().make_reinforcement_data(nullptr, 2, 10), nullptr);
  for (int32_t key : {-1, 5}) EXPECT_FALSE(ns_card_blacksmith::util_reinforcement::ingredients_of(key)) << key;
  // Without the monster's boss ingredient there is no boss cost.
  ns_card::card_links::instance().boss_ingredient_index = nullptr;
  EXPECT_EQ(cost_of(store().get_item(3)), "<none>");
}

TEST_F(card_blacksmith, the_chance_falls_with_the_level_and_rises_with_each_failure) {
  struct chance_case {
    int32_t card, lv, fails;
    float chance;
  };
  // For SKILL the chance is 1 - 0.05 * level + 0.03 * failures, so level 9 with 5 failures gives
  // 0.55 + 0.15 = 0.70. With 16 failures the sum is 1.03 and is capped at 1, and a failure count
  // of -1 counts as 0. Both monster cards fall faster, to 0.37 at level 9.
  const chance_case cases[] = {{SKILL, 1, 0, 0.95f}, {SKILL, 9, 0, 0.55f},   {SKILL, 9, 5, 0.70f},
                               {SKILL, 9, 16, 1.0f}, {SKILL, 9, -1, 0.55f},  {SKILL, 0, 0, 1.0f},
                               {MONSTER, 9, 0, 0.37f}, {BOSS, 9, 0, 0.37f}};
  int32_t inventory = 0;
  for (const chance_case& c : cases)
    EXPECT_NEAR(smith().get_reinforcement_prob(held(inventory++, c.card, c.lv, c.fails).get()), c.chance, 1e-5f)
        << c.card << " L" << c.lv << " f" << c.fails;
  EXPECT_EQ(smith().get_reinforcement_prob(nullptr), 0.0f);
}

TEST_F(card_blacksmith, the_check_asks_for_materials_then_currency_and_knows_the_maximum) {
  const card_ptr card = held(0, SKILL, 1);
  // Materials and currency are both lacking here, and the material shortage is the one reported.
  EXPECT_EQ(smith().is_enable_reinforcement(card.get(), false), reinforcement_enum::FAIL_INGREDIENT_SHORTAGE);
  // Exactly the cost of going from level 1 to 2, so the test also shows that an amount equal to
  // the cost is enough.
  for (int32_t grade = 0; grade < 3; ++grade) ns_goods::goods_mgr::instance().set_goods(r::CARD_INGREDIENT, grade, 50);
  EXPECT_EQ(smith().is_enable_reinforcement(card.get(), false), reinforcement_enum::FAIL_GOODS_SHORTAGE);
  ns_user::user_info_mgr::instance().set_goods(0, 50000);
  EXPECT_EQ(smith().is_enable_reinforcement(card.get(), false), reinforcement_enum::OK);
  const card_ptr top = held(1, SKILL, 10);
  // The card overload finds no cost for level 11 and so answers FAIL_UNKNOWN; FAIL_MAX_LV is
  // reached below only by passing a cost made for another card.
  EXPECT_EQ(smith().is_enable_reinforcement(top.get(), false), reinforcement_enum::FAIL_UNKNOWN);
  const auto data = smith().make_reinforcement_data(card.get());
  EXPECT_EQ(smith().is_enable_reinforcement(10, 10, data.get(), false), reinforcement_enum::FAIL_MAX_LV);
  EXPECT_EQ(smith().is_enable_reinforcement(1, 10, nullptr, false), reinforcement_enum::FAIL_UNKNOWN);
  EXPECT_FALSE(smith().reinforcement(top.get()));
}

TEST_F(card_blacksmith, an_attempt_pays_rolls_applies_and_reports) {
  const card_ptr card = held(0, MONSTER, 9);
  int failures = 0, successes = 0, fails = 0;
  // The roll is random, so attempts repeat until both outcomes have been seen, up to 40 times. At
  // level 9 a fresh monster card succeeds with chance 0.37, which makes both outcomes very likely
  // within the limit.
  for (int i = 0; i < 40 && (failures == 0 || successes == 0); ++i) {
    // The server's answer (its fixture's level and goods) is put back to this run's state.
    give_everything();
    card->set_level(9);
    // Failures carry over from one attempt to the next, so the count has to grow by one on each
    // failure and return to 0 on success.
    card->set_reinforcement_fail_count(fails);
    const int32_t lv = card->level();
    const int64_t gold = ns_user::user_info_mgr::instance().get_goods(0);
    const int64_t dust = ns_goods::goods_mgr::instance().get_value(r::CARD_INGREDIENT, 1);
    const bool ok = smith().reinforcement(card.get());
    // The price is taken whether or not the roll succeeds: from level 9 that is 45000 * 10 - 40000
    // = 410000 currency and 30 * 10 - 10 = 290 of the grade.
    EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(0), gold - (45000 * (lv + 1) - 40000));
    EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(r::CARD_INGREDIENT, 1), dust - (30 * (lv + 1) - 10));
    if (ok) {
      ++successes;
      EXPECT_EQ(card->level(), lv + 1);
      EXPECT_EQ(card->reinforcement_fail_count(), 0);
    } else {
      ++failures;
      EXPECT_EQ(card->level(), lv);
      EXPECT_EQ(card->reinforcement_fail_count(), fails + 1);
    }
    // Read before drain(), since the answer overwrites the card's values with the fixture's.
    fails = card->reinforcement_fail_count();
    drain();
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(successes, 0);
  const auto sent_list = sent("card_reinforcement_req");
  // Failed attempts are sent as well, one request for each attempt.
  ASSERT_EQ(sent_list.size(), static_cast<size_t>(failures + successes));
  // Materials first, the currency last, as the equipment blacksmith sends it.
  EXPECT_EQ(value(sent_list.front(), "goods_list"), "15|1|290,15|2|290,15|3|290,0|0|410000");
  EXPECT_EQ(value(sent_list.front(), "inven"), "0");
}

TEST_F(card_blacksmith, disassembly_gives_back_sixty_percent_of_every_level) {
  struct yield_case {
    int32_t card, lv;
    const char* yield;
  };
  // A level 3 SKILL has cost 5000 + 50000 + 95000 = 150000 currency and 20 + 50 + 80 = 150 of each
  // grade, and 60 percent of these is 90000 and 90. Level 15 is counted as 10: 2075000 * 0.6 =
  // 1245000.
  const yield_case cases[] = {
      {SKILL, 3, "0|0|90000,15|0|90,15|1|90,15|2|90"},
      {SKILL, 2, "0|0|33000,15|0|42,15|1|42,15|2|42"},
      {SKILL, 15, "0|0|1245000,15|0|930,15|1|930,15|2|930"},  // as level 10
      {BOSS, 1, "0|1|120,15|2|18,15|3|18,15|4|18,13|6|2"},
  };
  for (const yield_case& c : cases) {
    // Slot 0 is used again by the first three cases, which works because each card is gone before
    // the next is placed.
    const auto result = smith().disassemble(held(c.card, c.card, c.lv)->inventory_index());
    ASSERT_NE(result, nullptr) << c.card;
    EXPECT_EQ(yield_of(*result), c.yield) << c.card << " L" << c.lv;
  }
  // Only the BOSS case yields this ingredient, so the total equals its single yield; the yields
  // are added to the local goods at once.
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(r::BOSS_INGREDIENT, BOSS_INGREDIENT), 2);
  EXPECT_EQ(store().count(), 0);
}

TEST_F(card_blacksmith, a_card_below_level_one_gives_one_grade_of_one_to_three) {
  const auto expect = smith().make_disassemble_expect_data(held(0, SKILL, 0).get());
  ASSERT_NE(expect, nullptr);
  // The preview lists five possible rows, while the real run below draws just one of them with an
  // amount from 1 to 3.
  ASSERT_EQ(expect->items().size(), 5U);
  for (const auto& row : expect->items()) {
    EXPECT_EQ(row->type(), r::CARD_INGREDIENT);
    EXPECT_EQ(row->value_min(), 1);
    EXPECT_EQ(row->value_max(), 3);
  }
  const auto result = smith().disassemble(0);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->items().size(), 1U);
  EXPECT_EQ(result->items()[0]->type(), r::CARD_INGREDIENT);
  EXPECT_GE(result->items()[0]->value(), 1);
  EXPECT_LE(result->items()[0]->value(), 3);
}

TEST_F(card_blacksmith, a_list_skips_locked_cards_leaves_every_deck_and_reports_once) {
  held(0, SKILL, 2);
  held(1, MONSTER, 1);
  held(2, SUMMON, 3, 0, true);
  const int32_t scene = ns_scene::scene_enum::GAME;
  // One card sits in a deck beforehand, so the test can see its place set to -1 afterwards.
  ASSERT_TRUE(decks().equip_set(scene, 0, 0, 0, false, false));
  std::vector<int32_t> guild_removed;
  // The return value false does not stop the run; the link is called once for each card that is
  // taken apart, and not for the locked one.
  ns_card::card_links::instance().guild_unequip_all = [&](int32_t i) { guild_removed.push_back(i); return false; };
  int refreshed = 0;
  const subscription sub = ns_card::card_mgr::instance().event_refresh.connect([&] { ++refreshed; });
  const ns_card_blacksmith::card_blacksmith_mgr::card_list list{store().get_item(0), store().get_item(1), store().get_item(2)};
  const auto result = smith().disassemble_using_list(&list);
  ASSERT_NE(result, nullptr);
  // Before the answer, which has the server's cards and goods fetched again.
  EXPECT_EQ(store().count(), 1);
  EXPECT_NE(store().get_item(2), nullptr) << "the locked card stays";
  EXPECT_EQ(decks().get_inventory_index(scene, 0, 0), -1);
  EXPECT_EQ(guild_removed, (std::vector<int32_t>{0, 1}));
  // One refresh for the whole list, not one for each card.
  EXPECT_EQ(refreshed, 1);
  // Two cards were taken apart and one of them was a monster card.
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{14, 2}, {16, 1}}));
  // Grade 0 comes from the SKILL card alone, (20 + 50) * 0.6 = 42, as monster cards are paid for
  // with grades 1 to 3.
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(r::CARD_INGREDIENT, 0), 42);
  drain();
  const auto requests = sent("card_disassemble3_req");
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(value(requests[0], "inven_list"), "0,1");
  // The request carries the same text as the returned result, so the player is shown what the
  // server is told.
  EXPECT_EQ(value(requests[0], "goods_list"), result->str_list());
}

TEST_F(card_blacksmith, without_the_guild_decks_owner_nothing_is_taken_apart_or_sent) {
  held(0, SKILL, 2);
  // A null link refuses the whole run before any card, goods, mission or event is touched, whereas
  // a link that returns false lets it go on.
  ns_card::card_links::instance().guild_unequip_all = nullptr;
  int refreshed = 0;
  const subscription sub = ns_card::card_mgr::instance().event_refresh.connect([&] { ++refreshed; });
  const ns_card_blacksmith::card_blacksmith_mgr::card_list list{store().get_item(0)};
  EXPECT_EQ(smith().disassemble_using_list(&list), nullptr);
  EXPECT_EQ(smith().disassemble(0), nullptr);
  // Two equal entries, one from each of the two calls above.
  EXPECT_EQ(reports_, (std::vector<std::string>(
                          2, "ns_card_blacksmith.util_disassemble: guild decks have no owner in this build; nothing taken apart")));
  EXPECT_EQ(store().count(), 1);
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(missions_.empty());
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(r::CARD_INGREDIENT, 0), 0);
  drain();
  EXPECT_TRUE(sent("card_disassemble3_req").empty());
}

TEST_F(card_blacksmith, a_card_listed_twice_or_not_held_is_taken_apart_at_most_once) {
  held(0, SKILL, 2);
  held(1, SKILL, 2);
  // Made without being put into the store, so it has no slot to be taken from.
  const auto unplaced = ns_card::card_info_mgr::make_info(static_cast<card_enum::index>(SKILL));
  // The first card stands in the list twice and the one in slot 1 not at all, so one card goes,
  // slot 1 keeps its own, and the mission value is 1 rather than 3.
  const ns_card_blacksmith::card_blacksmith_mgr::card_list list{store().get_item(0), store().get_item(0), unplaced};
  const auto result = smith().disassemble_using_list(&list);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(store().count(), 1);
  EXPECT_EQ(missions_, (std::vector<std::pair<int32_t, int32_t>>{{14, 1}}));
  drain();
  const auto requests = sent("card_disassemble3_req");
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(value(requests[0], "inven_list"), "0");
}

TEST_F(card_blacksmith, a_disassembly_that_takes_nothing_apart_does_nothing) {
  held(0, SKILL, 3, 0, true);
  int refreshed = 0;
  const subscription sub = ns_card::card_mgr::instance().event_refresh.connect([&] { ++refreshed; });
  // A list with nothing but locked cards gives null, not an empty result, and no request follows.
  const ns_card_blacksmith::card_blacksmith_mgr::card_list locked{store().get_item(0)};
  EXPECT_EQ(smith().disassemble_using_list(&locked), nullptr);
  EXPECT_EQ(smith().disassemble(0), nullptr);
  // The remaining cases are a negative index, a slot that holds no card, and a null list.
  EXPECT_EQ(smith().disassemble(-1), nullptr);
  EXPECT_EQ(smith().disassemble(7), nullptr);
  EXPECT_EQ(smith().disassemble_using_list(nullptr), nullptr);
  drain();
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(missions_.empty());
  EXPECT_TRUE(sent("card_disassemble3_req").empty());
  EXPECT_EQ(store().count(), 1);
}

}  // namespace
