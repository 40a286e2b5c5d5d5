/*
 * Checks how card rows, their ability records and the pick pool are built from the content tables.
 * Ability records attach to the normal rows loaded before them, card rows then refer to those, and
 * check_exception takes unusable cards out before the pool is read. The first tests use the
 * packaged tables that the fixture loads; the pool test writes small tables of its own and repeats
 * the loads in the same order.
 */
#include <algorithm>

#include "frame/test_content_dir.h"
#include "items/card_test_support.h"

namespace {

using ns_card::card_enum;
using ns_card::local_data;

class card_tables : public card_test::card_fixture {};

TEST_F(card_tables, packaged_rows_attach_their_valid_abilities_in_file_order) {
  const auto buff_card = local_data::instance().get_data_using_index(0);
  ASSERT_TRUE(buff_card);
  EXPECT_EQ(buff_card->type(), card_enum::type::BUFF);
  EXPECT_EQ(buff_card->name(), "Battle Cry");
  ASSERT_TRUE(buff_card->ability_list());
  ASSERT_EQ(buff_card->ability_list()->size(), 2u);
  EXPECT_EQ(buff_card->get_ability_using_index(0)->index(), 914);  // first record is list index 0
  EXPECT_EQ(buff_card->get_ability_using_index(1)->index(), 5);
  EXPECT_FALSE(buff_card->get_ability_using_index(2));

  const auto scroll = local_data::instance().get_data_using_index(1);
  ASSERT_EQ(scroll->ability_list()->size(), 1u);
  EXPECT_EQ(scroll->get_ability_using_index(0)->index(), 914);
  const auto debuff = local_data::instance().get_data_using_index(2);
  ASSERT_EQ(debuff->ability_list()->size(), 1u);
  // Ability index 0 is a real ability here, so code must not take 0 for "none"; the refused server
  // rows use -1.
  EXPECT_EQ(debuff->get_ability_using_index(0)->index(), 0);

  const auto monster = local_data::instance().get_data_using_index(3);
  // A monster card has a null ability list, not an empty one, so callers must test the pointer
  // before asking for a size.
  EXPECT_FALSE(monster->ability_list());
  ASSERT_TRUE(monster->monster_data());
  EXPECT_EQ(monster->monster_data()->monster_count(), 2);
  EXPECT_FLOAT_EQ(monster->monster_data()->hp().max, 0.8f);
  EXPECT_FLOAT_EQ(monster->monster_data()->defense().inc, 0.03f);
  EXPECT_FALSE(monster->is_boss_card());  // no monster test linked
}

// A record is skipped for a level-up value of 0 or for a summon ability
// without the stat it lends; a buff needs no such stat.
TEST_F(card_tables, an_ability_record_attaches_only_when_every_check_passes) {
  const auto scroll = ns_card::local_normal_data::instance().get_data_using_index(1);
  ASSERT_TRUE(scroll);
  // Every record aims at normal row 1 and sets its minimum and maximum values to 1, so the cases
  // differ just in the ability and the level-up value.
  const auto record = [](int32_t in_ability, float in_level_value) {
    ns_card::json_ability_data r;
    r.c_i = 1;
    r.a_i = in_ability;
    r.r_mi = r.r_ma = r.p_mi = r.p_ma = 1;
    r.t_t = 2;
    r.l_t = 0;
    r.l_v = in_level_value;
    return r;
  };
  struct attach_case {
    ns_card::json_ability_data record;
    bool attached;
  };
  const attach_case cases[] = {
      {record(914, 0.0f), false},  // no level-up value
      {record(70, 1.0f), false},   // summons the slime king, lends no stat
      {record(4000, 1.0f), false}, // no such ability
      {record(995, 1.0f), true},   // a buff without a lent stat
  };
  for (const attach_case& c : cases) {
    // The size is taken anew for each case because an attached record stays on the row for the
    // cases after it.
    const size_t before = scroll->ability_list().size();
    // make_data returns null for attached and refused records alike, so the growth of the list is
    // what tells them apart.
    EXPECT_EQ(ns_card::local_normal_data_ability::instance().make_data(&c.record), nullptr);
    EXPECT_EQ(scroll->ability_list().size(), before + (c.attached ? 1 : 0)) << "ability " << c.record.a_i;
  }
}

// Two buff cards, the second's only record refused: the load's check takes
// it out of the pick pool.
TEST_F(card_tables, the_pick_pool_leaves_out_cards_without_abilities_and_the_excepted_card) {
  const test_content_dir content;
  // Cards 0 and 2 share s_i 0, whose record has a level-up value of 0.01; card 1 has s_i 1, whose
  // single record has 0 and is refused.
  content.write("data/card_normal", R"({"infos":[{"i": 0}, {"i": 1}]})");
  content.write("data/card_normal_ability", R"({"infos":[
{"c_i": 0, "a_i": 914, "r_mi": 0.1, "r_ma": 0.2, "p_mi": 1, "p_ma": 1, "c_mi": 10, "c_ma": 10, "d_mi": 3, "d_ma": 3, "ra": -1, "ra2": -1, "t_t": 0, "s_si": -1, "l_t": 0, "l_v": 0.01},
{"c_i": 1, "a_i": 914, "r_mi": 0.1, "r_ma": 0.2, "p_mi": 1, "p_ma": 1, "c_mi": 10, "c_ma": 10, "d_mi": 3, "d_ma": 3, "ra": -1, "ra2": -1, "t_t": 0, "s_si": -1, "l_t": 0, "l_v": 0}]})");
  content.write("data/card", R"({"infos":[
{"i": 0, "n": "CARD_NAME_0", "t": 1, "s_i": 0, "p_e": 1, "f_i": 0},
{"i": 1, "n": "CARD_NAME_1", "t": 0, "s_i": 1, "p_e": 1, "f_i": 1},
{"i": 2, "n": "CARD_NAME_0", "t": 1, "s_i": 0, "p_e": 1, "f_i": 0}]})");
  // The fixture's set-up ends by resetting the ability links to their defaults, so they must be
  // set again before ability records are loaded.
  card_test::link_ability_skills();
  ns_card::local_normal_data::instance().load_data();
  ns_card::local_normal_data_ability::instance().load_data();
  ASSERT_EQ(local_data::instance().load_data(), 1);
  // True reports that the check removed something, here card 1; the same call at the end of the
  // test returns false.
  EXPECT_TRUE(local_data::instance().check_exception());
  auto indices = [](card_enum::index in_except) {
    std::vector<int32_t> out;
    const auto pool = local_data::instance().get_pick_enable_card_data_list(in_except);
    for (const auto& row : *pool) out.push_back(row->index());
    return out;
  };
  EXPECT_EQ(indices(card_enum::NONE), (std::vector<int32_t>{0, 2}));
  // The exception works on the catalogue index: leaving out card 2 keeps card 0, though both have
  // the same name and sub-row.
  EXPECT_EQ(indices(static_cast<card_enum::index>(2)), (std::vector<int32_t>{0}));
  EXPECT_FALSE(local_data::instance().check_exception());  // already clean
}

// Every packaged card can be picked.
TEST_F(card_tables, the_packaged_pick_pool_holds_every_card) {
  // Card 3 is a monster without an ability list and still counts among the four, so a missing list
  // does not bar a monster card.
  const auto pool = local_data::instance().get_pick_enable_card_data_list(card_enum::NONE);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->size(), 4u);
}

TEST_F(card_tables, a_monster_card_without_sub_row_has_no_monster) {
  ns_card::card_data row;
  ns_card::json_data record;
  record.i = 41;
  record.t = static_cast<int32_t>(card_enum::type::MONSTER);
  EXPECT_FALSE(row.load(&record));  // no sub-row attached, but the row is whole
  // Readers of the monster part must cope with a row that has none: the index answers -1 and the
  // boss test answers false.
  EXPECT_EQ(row.monster_index(), -1);
  EXPECT_FALSE(row.is_boss_card());
}

TEST_F(card_tables, a_language_change_rereads_the_names) {
  auto row = local_data::instance().get_data_using_index(0);
  lang_mgr::instance().set_lang_type_source([] { return 1; });
  lang_mgr::instance().init(true);
  // Rows keep their name text, so a new language shows only after reset_str; the row pointer
  // fetched before the change then gives the new name.
  local_data::instance().reset_str();
  EXPECT_EQ(row->name(), "함성");
  // The language manager outlives the test, so the default source and texts are put back for the
  // tests that follow.
  lang_mgr::instance().set_lang_type_source(nullptr);
  lang_mgr::instance().init(true);
  local_data::instance().reset_str();
  EXPECT_EQ(row->name(), "Battle Cry");
}

}  // namespace
