/*
 * Checks what loading makes of the fixture's records and what the table queries return. Default
 * stat rows are recognised by their main range, since each stat row carries its own position times
 * ten. One test rewrites the catalogue file and loads that table again; the others read the tables
 * as the fixture loaded them. Expected lists hold row indices, so both the choice and the order of
 * rows are checked.
 */
#include <gtest/gtest.h>

#include "items/equipment_enum.h"
#include "items/equipment_test_fixture.h"

namespace {

using namespace ns_equipment;
using equipment_test::fixture;

class equipment_tables : public fixture {};

// The stat row a record takes is visible in its main range (row r: r*10).
float main_min(int32_t in_equipment_index) {
  // The row is used without a test, so the index must exist in the catalogue.
  return local_data::instance().get_data_using_index(in_equipment_index)->stat().value_min_;
}

TEST_F(equipment_tables, records_without_a_stat_row_take_the_default_row_of_their_base_and_grade) {
  struct row {
    int32_t equipment;
    float expect_min;
    const char* what;
  };
  // None of these records names a stat row, so the loader picks one; a minimum of 90 means row 9.
  // Rows 0 and 3 share a base and differ only in grade, yet take rows 9 and 5. Rows 0 and 2 share
  // a grade and differ in weapon kind.
  const row rows[] = {{0, 90.0f, "cane A: weapon row 9"},
                      {2, 40.0f, "sword A: weapon row 4"},
                      {1, 30.0f, "ring SET: ring row 3"},
                      {3, 50.0f, "cane of grade 7: weapon row 5"},
                      {4, 20.0f, "sword B: weapon row 2"},
                      {8, 0.0f, "shield D: shield row 0"}};
  for (const row& r : rows) EXPECT_FLOAT_EQ(main_min(r.equipment), r.expect_min) << r.what;
  const auto shield = local_data::instance().get_data_using_index(8);
  // A minimum of 0 says little by itself; the stat kind proves that the row came from the shield
  // table.
  EXPECT_EQ(shield->stat().index_, ns_unit::stat_enum::DEFENSE);
  EXPECT_EQ(shield->add_stat_list().size(), 4u);
  EXPECT_NE(local_data::instance().get_data_using_index(0)->get_ability_data(), nullptr);
  // The number in the file name is the one in the base record, 7 here and 2 for the shield, behind
  // a word for the kind.
  EXPECT_EQ(local_base_data::instance().get_data_using_index(0)->filename(), "cane-7");
  EXPECT_EQ(local_base_data::instance().get_data_using_index(0)->name(), "Oak cane");
  EXPECT_EQ(local_base_data::instance().get_data_using_index(3)->filename(), "shield-2");
}

TEST_F(equipment_tables, a_record_whose_stat_row_is_missing_is_kept_without_stats_and_reported_once) {
  // Row 5 asks for stat row 20, but the ring table has rows 0 to 4. The row itself must survive.
  const auto ring = local_data::instance().get_data_using_index(5);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->stat().index_, ns_unit::stat_enum::NONE);
  EXPECT_TRUE(ring->add_stat_list().empty());
  // Comparing the whole list also proves that loading the rest of the catalogue reported nothing.
  EXPECT_EQ(reports, (std::vector<std::string>{"equipment data: row 5: stat row 20 missing, kept without stats"}));
}

TEST_F(equipment_tables, wrong_kinds_keep_defaults_and_references_outside_their_tables_leave_parts_empty) {
  // Record 0 has a text for its index and grade and a fraction for the pick flag; record 1 points
  // to base 40, beyond the five bases.
  content_.write("data/equipment",
                 R"({"infos":[{"i":"zero","o_i":7,"ba_i":0,"g":"A","p_e":1.5},{"i":1,"o_i":0,"ba_i":40,"g":3}]})");
  // The load in SetUp already left the line about row 5, which would spoil the count below.
  reports.clear();
  // Only the catalogue is read again; its references are resolved against the other tables from
  // SetUp. Wrong kinds do not make the load fail.
  ASSERT_EQ(local_data::instance().load_data(), 1);
  const auto odd = local_data::instance().get_data_using_index(0);
  // The row is found at position 0 although its own index fell back to -1: the key is the place in
  // the array.
  EXPECT_EQ(odd->index(), -1);
  EXPECT_EQ(odd->grade(), equipment_enum::NONE);
  EXPECT_FALSE(odd->pick_enable2());
  EXPECT_EQ(odd->get_ability_data(), nullptr);              // ability row 7 is not there
  EXPECT_FLOAT_EQ(odd->stat().value_min_, 50.0f);           // cane of no grade: row 5
  const auto orphan = local_data::instance().get_data_using_index(1);
  EXPECT_EQ(orphan->base_data(), nullptr);
  EXPECT_EQ(orphan->stat().index_, ns_unit::stat_enum::NONE);  // no base: no default row
  EXPECT_NE(orphan->get_ability_data(), nullptr);
  // The wrong kinds are said once, the first named.
  ASSERT_EQ(reports.size(), 1u);
  // The missing base of record 1 and the missing ability row 7 add no line of their own.
  EXPECT_NE(reports[0].find("data/equipment: record 0: \"i\" is a text, not a whole number"),
            std::string::npos)
      << reports[0];
}

TEST_F(equipment_tables, the_pick_list_filters_by_type_and_grade_and_sorts_higher_grades_first) {
  // Takes the result apart without testing it, so it suits only queries that must give a list.
  const auto ids = [](const std::optional<local_data::row_list>& in_rows) {
    std::vector<int32_t> out;
    for (const auto& row : *in_rows) out.push_back(row->index());
    return out;
  };
  // The -1 is dropped, which leaves grade B alone and thus row 4.
  const std::vector<int32_t> b_only = {equipment_enum::B, -1};
  EXPECT_EQ(ids(local_data::instance().get_pick_enable_data_list_using_type_and_grade(-1, &b_only)),
            (std::vector<int32_t>{4}));
  const std::vector<int32_t> none;
  // Grades run SET, A, B, C, then three of D, where the canes 6 and 7 come before the shield 8
  // because of their type. Rows 2, 3 and 5 are absent as they lack the pick flag.
  EXPECT_EQ(ids(local_data::instance().get_pick_enable_data_list_using_type_and_grade(-1, &none)),
            (std::vector<int32_t>{1, 0, 4, 9, 6, 7, 8}));
  EXPECT_EQ(ids(local_data::instance().get_pick_enable_data_list_using_type_and_grade(0, nullptr)),
            (std::vector<int32_t>{0, 4, 6, 7}));
  // Row 2 is also of grade A but is not offered for picking.
  EXPECT_EQ(ids(local_data::instance().get_pick_enable_data_list_using_type_and_grade_minmax(-1, 3, 4)),
            (std::vector<int32_t>{1, 0}));
}

TEST_F(equipment_tables, sets_count_worn_pieces_under_their_own_type_and_recipes_keep_whole_pairs) {
  // Base indices, not catalogue rows: cane base 0 and shield base 3 are both pieces of set 0.
  const auto found = local_set_data::instance().find_equip_set(0, 3, -1, -1);  // cane and shield of set 0
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().index(), 0);
  EXPECT_EQ(found->front().set_count(), 2);
  // One piece is below the minimum, so the list is present but empty.
  EXPECT_TRUE(local_set_data::instance().find_equip_set(0, -1, -1, -1)->empty());
  // Set 1 lists a ring only: a worn ring and a weapon base never make two pieces.
  EXPECT_EQ(local_set_data::instance().get_data_using_index(1)->find_set_count(0, -1, 1, -1), 1);
  // Catalogue row 1 is the ring of base 1, which both sets list; the first set is returned.
  EXPECT_EQ(local_set_data::instance().get_data_using_equipment_index(1)->index(), 0);
  const auto recipe = local_deck_data::instance().get_data_using_index(0);
  ASSERT_EQ(recipe->boss_ingredient_items().size(), 1u);  // the second pair has count 0
  // Hidden row 1 names base 9, which does not exist, so it is left out even when any type is asked
  // for.
  EXPECT_EQ(local_hidden_data::instance().get_index_list_using_type(-1), (std::vector<int32_t>{0}));
}

}  // namespace
