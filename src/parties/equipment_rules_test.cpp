/*
 * Tests the helpers from make_party_equipment_utils through equipment_mgr, against real singletons
 * filled with small tables. The fixture loads three heroes, clears what is worn and the parties,
 * then installs the helpers; tests add items and wear them through the same managers. The
 * set-bonus fixture extends this with a full outfit and a hook that records the offered buffs. The
 * last test builds equipment_texts directly and needs no fixture.
 */
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_tables.h"
#include "items/equipment_test_fixture.h"
#include "parties/party_links.h"
#include "parties/equipment_party_utils.h"
#include "parties/equipment_texts.h"
#include "parties/party_info_mgr.h"
#include "ui/sort_enum.h"
#include "units/stat_mgr.h"

namespace {

using ns_equipment::equipment_mgr;
using S = ns_scene::scene_enum;
using W = ns_party::party_enum::warning_type;

// Heroes: 0 a melee ATTACK hero, 1 a ranged ATTACK hero, 2 a MAGIC hero.
class equipment_rules : public equipment_test::fixture {
 protected:
  // The order counts: the hero table is loaded before the owned heroes that refer to it, and the
  // helpers are installed once the wear and party state is empty.
  void SetUp() override {
    fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    // Type 0 with range 0 makes the sword hero and with range 1 the bow hero; type 1 gives the
    // cane hero, whose range is left out because it plays no part.
    content_.write("data/hero", R"({"infos":[{"i":0,"n":"H0","b_h":300,"t":0,"r":0},)"
                                R"({"i":1,"n":"H1","b_h":300,"t":0,"r":1},{"i":2,"n":"H2","b_h":300,"t":1}]})");
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    for (int32_t hero : {0, 1, 2})
      heroes().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(hero), 0, 1, 0, 0, 0, 0, 0, false);
    wear().init();
    ns_party::party_info_mgr_my::instance().init();
    mgr().set_utils(ns_equipment::make_party_equipment_utils());
  }
  // The managers are singletons that outlive a test, so helpers, heroes, worn items and parties
  // are cleared here to keep them out of the next one.
  void TearDown() override {
    mgr().set_utils({});
    heroes().reset();
    wear().init();
    ns_party::party_info_mgr_my::instance().init();
    fixture::TearDown();
  }
  static ns_unit::hero::hero_info_mgr_my& heroes() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static ns_equipment_equip::equipment_equip_info_mgr_my& wear() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  // Takes an equipment index and returns the inventory index of the new copy, so adding 6 twice
  // gives two different results.
  static int32_t add(int32_t in_equipment_index) { return my().add_item(in_equipment_index, false, true); }
  // Reduces a list to inventory indexes, which tell two copies of the same equipment apart. The
  // list must hold no null items.
  static std::vector<int32_t> order_of(const std::vector<std::shared_ptr<ns_equipment::equipment_info>>& in_list) {
    std::vector<int32_t> out;
    for (const auto& item : in_list) out.push_back(item->inventory_index());
    return out;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the life
  // of the scene manager object made there.
  engine::app app_;
};

TEST_F(equipment_rules, weapons_suit_heroes_of_their_kind_and_other_items_suit_all) {
  EXPECT_EQ(mgr().get_weapon_sub_type(0), 0);   // SWORD
  EXPECT_EQ(mgr().get_weapon_sub_type(1), 1);   // BOW
  EXPECT_EQ(mgr().get_weapon_sub_type(2), 2);   // CANE
  EXPECT_EQ(mgr().get_weapon_sub_type(-1), -1);
  const auto cane = my().get_info_using_inventory_index(add(0));
  const auto ring = my().get_info_using_inventory_index(add(1));
  EXPECT_FALSE(mgr().is_proper_type(cane->base_data().get(), 0));
  EXPECT_TRUE(mgr().is_proper_type(cane->base_data().get(), 2));
  EXPECT_TRUE(mgr().is_proper_type(ring->base_data().get(), 0));
  // The ring suits any real hero, but -1 names none and is refused.
  EXPECT_FALSE(mgr().is_proper_type(ring->base_data().get(), -1));
}

TEST_F(equipment_rules, auto_equip_takes_the_hero_kind_then_the_better_grade) {
  const int32_t cane_a = add(0), sword_b = add(4), sword_a = add(2), shield = add(8);
  std::vector<int32_t> worn;
  // Unsuitable items are allowed here, so the cane competes for the weapon slot too. It loses on
  // weapon kind, then sword_a beats sword_b on grade. The result is 1 although two slots changed;
  // the list tells which items were put on.
  EXPECT_EQ(mgr().equip_auto(S::GAME, 0, true, false, false, &worn), 1);
  EXPECT_EQ(worn, (std::vector<int32_t>{sword_a, shield}));
  EXPECT_EQ(wear().get_inventory_index(S::GAME, 0, 0), sword_a);
  // The mage takes the cane; the worn sword is nobody else's candidate.
  worn.clear();
  // The shield is on hero 0 by now, so the cane is the one entry expected.
  EXPECT_EQ(mgr().equip_auto(S::GAME, 2, false, false, false, &worn), 1);
  EXPECT_EQ(worn, (std::vector<int32_t>{cane_a}));
  // Again: the best is already worn, so nothing changes or is listed.
  worn.clear();
  // An item worn in the very slot being filled stays a candidate, so sword_a wins again and counts
  // as no change.
  EXPECT_EQ(mgr().equip_auto(S::GAME, 0, true, false, false, &worn), 0);
  EXPECT_TRUE(worn.empty());
  // Hero 1 was never equipped, so its weapon slot reads -1.
  EXPECT_EQ(wear().get_inventory_index(S::GAME, 1, 0), -1);
  // Shows that the weaker sword really was in the store, so sword_a won against a rival.
  EXPECT_NE(sword_b, -1);
}

TEST_F(equipment_rules, the_grade_sort_puts_free_items_first_then_the_lower_index_and_keeps_ties) {
  // The two copies of 6 tie on every sort key while both are free, and 7 differs from them by its
  // equipment index.
  const int32_t d6 = add(6), d7 = add(7), d6_again = add(6);
  const auto list = std::vector{my().get_info_using_inventory_index(d7), my().get_info_using_inventory_index(d6),
                                my().get_info_using_inventory_index(d6_again)};
  // The list goes in as d7, d6, d6_again. The index key moves d7 to the end, and the tied copies
  // keep their order.
  EXPECT_EQ(order_of(mgr().sort_equipment(list, S::GAME, ns_sort::sort_enum::GRADE, 0)),
            (std::vector<int32_t>{d6, d6_again, d7}));
  // Wearing d6 changes the worn key, which is compared before the index, so d6 now falls behind
  // even d7.
  ASSERT_TRUE(wear().equip_set(S::GAME, 2, 0, d6, false));
  EXPECT_EQ(order_of(mgr().sort_equipment(list, S::GAME, ns_sort::sort_enum::GRADE, 0)),
            (std::vector<int32_t>{d6_again, d7, d6}));
  // PARTY has no sort keys here, so the list comes back in the order it was given.
  EXPECT_EQ(order_of(mgr().sort_equipment(list, S::GAME, ns_sort::sort_enum::PARTY, 0)),
            (std::vector<int32_t>{d7, d6, d6_again}));
}

TEST_F(equipment_rules, the_equipment_warning_names_a_free_item_that_would_fit) {
  auto& parties = ns_party::party_info_mgr_my::instance();
  // Hero 0 is in the party, but the store is still empty, so there is nothing to warn about.
  parties.party_set(S::GAME, 0, 0, 0, false, false, false, false);
  EXPECT_EQ(mgr().check_warning(S::GAME, -1), static_cast<int>(W::OK));
  add(0);  // a cane: no weapon for the melee hero
  EXPECT_EQ(mgr().check_warning(S::GAME, -1), static_cast<int>(W::OK));
  // The same cane now has a taker: hero 2 joins as joker and uses canes, so the warning turns on
  // without a new item.
  parties.joker_set(S::GAME, 0, 0, 2, false, false, false);
  EXPECT_EQ(mgr().check_warning(S::GAME, -1), static_cast<int>(W::EQUIPMENT_ENABLE));
  EXPECT_EQ(mgr().check_warning(S::GUILD_BATTLE, 3), static_cast<int>(W::OK));
  // This scene answers UNKNOWN, which is not the same as OK.
  EXPECT_EQ(mgr().check_warning(S::GUILD_BATTLE_MONSTER, -1), static_cast<int>(W::UNKNOWN));
}

}  // namespace

namespace {

// Item 0 is a cane: it suits only the MAGIC hero 2; its ability rises with the reinforcement level.
TEST_F(equipment_rules, an_items_ability_is_taken_at_its_level_and_reduced_for_an_unsuitable_hero) {
  // The ability table must be loaded before the item is added, because the cane gets its ability
  // when it is made. The exact ratio is not fixed by the test, so the checks below compare results
  // with each other.
  content_.write("data/equipment_ability",
                 R"({"infos":[{"i":0,"a_i":0,"r_mi":0.1,"r_ma":0.2,"p_mi":0.2,"p_ma":0.3,"c_mi":5,"c_ma":8,)"
                 R"("d_mi":2,"d_ma":3,"t_t":1,"l_t":0,"l_v":0.05}]})");
  equipment_test::load_catalogue();
  const auto cane = my().get_info_using_inventory_index(add(0));
  ASSERT_NE(cane, nullptr);
  const auto at_zero = mgr().get_ability(*cane, 2);
  ASSERT_TRUE(at_zero);
  // The level is raised after at_zero was taken, so the two results differ by the level alone.
  cane->set_reinforcement_lv(4);
  const auto suited = mgr().get_ability(*cane, 2);
  const auto unsuited = mgr().get_ability(*cane, 0);
  // Hero -1 means no reduction here, unlike is_proper_type, which answers false for it.
  const auto anyone = mgr().get_ability(*cane, -1);
  ASSERT_TRUE(suited && unsuited && anyone);
  EXPECT_GT(suited->ratio(), at_zero->ratio());
  // A ratio of 0.2 for the mage would be 0.13 for the melee hero; the ability index stays the
  // same.
  EXPECT_FLOAT_EQ(unsuited->ratio(), suited->ratio() * 0.65f);
  EXPECT_FLOAT_EQ(anyone->ratio(), suited->ratio());
  EXPECT_EQ(unsuited->index(), suited->index());
  EXPECT_FLOAT_EQ(cane->get_ability(0)->ratio(), at_zero->ratio());  // the rolled ability is left as it was
  EXPECT_FALSE(mgr().get_ability(*my().get_info_using_inventory_index(add(1)), 2));  // the ring rolls none
}

TEST_F(equipment_rules, stat_ranges_kinds_disable_lines_and_help_texts) {
  content_.write("lang/lang_eng", R"({"infos":[{"i":"CANE","s":"Cane"},{"i":"WEAPON","s":"Weapon"},)"
                                  R"({"i":"RING","s":"Ring"},{"i":"TYPE_ATTACK","s":"Attacker"},)"
                                  R"({"i":"EQUIPMENT_DISABLE_TYPE","s":"Not for {0}"},)"
                                  R"({"i":"EQUIPMENT_RANDOM_DESC1","s":"{0} extra"},)"
                                  R"({"i":"EQUIPMENT_RANDOM_DESC2","s":"{0} to {1} extra"}]})");
  // The texts are written first and loaded here, so the lookups below find these words.
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  const ns_unit::stat_minmax_data same{ns_unit::stat_enum::ATTACK, 5.0f, 5.0f};
  const ns_unit::stat_minmax_data spread{ns_unit::stat_enum::ATTACK, 5.0f, 7.0f};
  // The unit is asked of the stat manager, so the test does not depend on how it is written.
  const std::string unit = ns_unit::stat_mgr::instance().str_unit(ns_unit::stat_enum::ATTACK, false, false);
  // Equal ends collapse into one number; 5 and 7 are joined as a range.
  EXPECT_EQ(mgr().str_stat_min_max(&same, false, false), "5" + unit);
  EXPECT_EQ(mgr().str_stat_min_max(&spread, false, false), "5~7" + unit);
  EXPECT_EQ(mgr().str_stat_min_max(nullptr, false, false), "");

  struct row {
    int32_t type, sub_type;
    bool empty_if_none;
    const char* text;
  };
  // The sub type names the item when there is one. With -1 the flag decides between an empty text
  // and the name of the type, as the two middle rows show.
  for (const row& r : {row{0, 2, false, "Cane"}, row{0, -1, true, ""}, row{0, -1, false, "Weapon"},
                       row{2, 0, true, "Ring"}})
    EXPECT_EQ(mgr().str_equipment(r.type, r.sub_type, r.empty_if_none), r.text) << r.type << "/" << r.sub_type;
  EXPECT_EQ(mgr().str_disable_type(0, false), "Not for Attacker");
  EXPECT_EQ(mgr().str_disable_type(-1, true), "");

  // Item 0's range row rolls 1 to 2 extra stats.
  const auto* cane_row = my().get_info_using_inventory_index(add(0))->data().get();
  EXPECT_EQ(mgr().str_stat_help(cane_row), "1 to 2 extra");
  EXPECT_EQ(mgr().str_stat_help(nullptr), "");
  // The cast picks the overload that takes a table row.
  EXPECT_EQ(mgr().str_ability(static_cast<const ns_equipment::equipment_data*>(nullptr), true), "");
  EXPECT_EQ(mgr().str_ability(my().get_info_using_inventory_index(add(1)).get(), 0, 0), "");  // no ability
}

// Dresses hero 2 in a fixed outfit and collects the ratios that refresh_global_buff offers, so its
// tests differ just in the set table they pass in.
class equipment_set_bonus : public equipment_rules {
 protected:
  // The ratios of the abilities offered to the team-wide buffs.
  std::vector<float> offered_after_wearing(const std::string& in_sets) {
    content_.write("data/equipment_set", in_sets);
    EXPECT_EQ(ns_equipment::local_set_data::instance().load_data(), 1);
    ns_party::party_info_mgr_my::instance().party_set(S::GAME, 0, 4, 2, false, false, false, false);
    // The position in this array is the slot number used by the loop below, so the order must stay
    // weapon, shield, ring, necklace.
    const int32_t worn[] = {add(6), add(8), add(1), add(9)};  // cane, shield, ring, necklace
    for (int32_t type = 0; type < 4; ++type) EXPECT_TRUE(wear().equip_set(S::GAME, 2, type, worn[type], false));
    std::vector<float> ratios;
    // The hook captures the local vector by reference, so it must not stay installed after this
    // method returns.
    ns_party::party_links::instance().add_global_buff = [&ratios](int32_t, int32_t in_part,
                                                                  const ns_ability::ability_stat_data& in_ability,
                                                                  int32_t, int32_t, int32_t in_hero) {
      EXPECT_EQ(in_part, 2);
      EXPECT_EQ(in_hero, 2);
      ratios.push_back(in_ability.ratio());
    };
    EXPECT_EQ(mgr().refresh_global_buff(S::GAME, 0, false, true, false), 1);
    // TearDown does not clear this hook; left in place, a later refresh would write into a vector
    // that is gone.
    ns_party::party_links::instance().add_global_buff = nullptr;
    return ratios;
  }
  // Returns the fields of one bonus tier with a leading comma, so it must follow another field.
  // For 2 and "0.2" it gives ,"s2_i":0,"s2_r":0.2,"s2_p":1,"s2_t_t":1.
  static std::string bonus(int in_pieces, const char* in_ratio) {
    const std::string p = "\"s" + std::to_string(in_pieces) + "_";
    return "," + p + "i\":0," + p + "r\":" + in_ratio + "," + p + "p\":1," + p + "t_t\":1";
  }
};

TEST_F(equipment_set_bonus, four_pieces_of_one_set_give_the_two_three_and_four_piece_bonuses) {
  // The set row names its pieces 0, 3, 1 and 4, which are not the numbers passed to add(). All
  // four match, and the tiers add up: 0.2, 0.3 and 0.4 are all offered, not just the highest.
  const std::string sets = R"({"infos":[{"i":0,"i_w1":0,"i_s1":3,"i_r1":1,"i_n1":4)" + bonus(2, "0.2") +
                           bonus(3, "0.3") + bonus(4, "0.4") + "}]}";
  EXPECT_EQ(offered_after_wearing(sets), (std::vector<float>{0.2f, 0.3f, 0.4f}));
}

TEST_F(equipment_set_bonus, two_pieces_each_of_two_sets_give_each_set_its_two_piece_bonus) {
  // Set 0 holds the weapon and shield, set 1 the ring and necklace. Set 0 also has a three-piece
  // bonus of 0.3, which must stay out of the result with two pieces worn.
  const std::string sets = R"({"infos":[{"i":0,"i_w1":0,"i_s1":3)" + bonus(2, "0.2") + bonus(3, "0.3") +
                           R"(},{"i":1,"i_r1":1,"i_n1":4)" + bonus(2, "0.5") + "}]}";
  EXPECT_EQ(offered_after_wearing(sets), (std::vector<float>{0.2f, 0.5f}));
}

}  // namespace

namespace {

// Expected texts are fetched from the language manager itself, so the test holds whichever table
// is loaded.
TEST(equipment_texts, grades_levels_colours_and_tickets_at_their_edges) {
  const ns_equipment::equipment_texts texts;
  const std::string hidden = lang_mgr::instance().get_text("GRADE_HIDDEN");
  EXPECT_EQ(texts.str_grade(5, true), hidden);
  EXPECT_EQ(texts.str_grade(-1, false), hidden);
  EXPECT_STREQ(ns_equipment::equipment_texts::get_grade_color_str(-1), "#999999");
  EXPECT_STREQ(ns_equipment::equipment_texts::get_grade_color_str(4), "#CC00FF");
  EXPECT_EQ(texts.str_reinforcement_lv(0), "+0");
  EXPECT_EQ(texts.str_reinforcement_lv(-1), "");
  // Level 0 alone reads "+0", but after a name it is left out.
  EXPECT_EQ(texts.str_name_with_reinforcement_lv("Oak", 0, false), "Oak");
  EXPECT_EQ(texts.str_name_with_reinforcement_lv("Oak", 3, false), "Oak +3");
  // The edges lie at 30 and 29: 31 gives no text, 30 the low one and 29 the premium one.
  EXPECT_EQ(texts.str_free_base(31), "");
  EXPECT_EQ(texts.str_free_base(30), lang_mgr::instance().get_text("EQUIPMENT_FREE_LOW"));
  EXPECT_EQ(texts.str_free_base(29), lang_mgr::instance().get_text("EQUIPMENT_FREE_PREMIUM"));
  // A type that does not exist falls back to the general word.
  EXPECT_EQ(texts.str_equipment(7), lang_mgr::instance().get_text("EQUIPMENT"));
}

}  // namespace
