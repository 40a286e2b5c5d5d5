// Object-making recipes and conditions, and what a job counts of the
// equipment placed in its slots.
#include <gtest/gtest.h>

#include <memory>

#include "items/equipment_enum.h"
#include "items/equipment_test_fixture.h"
#include "items/obj_make_info.h"
#include "items/obj_make_tables.h"

namespace {

using namespace ns_obj_make;
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;

class obj_make : public equipment_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    content_.write("data/obj_make", R"({"infos":[{"i":0,"p":72,"c":3,"r_t":3,"r_i":5,"r_v":1},)"
                                    R"({"i":1,"p":24,"c":-1,"r_t":0,"r_i":1,"r_v":100}]})");
    // Kept: 0's count of 2, 0's second count (ignored for the slots), 1's goods.
    // Dropped: v_mi 0 even for goods, a kind below 0, a recipe that does not exist.
    content_.write("data/obj_make_condition",
                   R"({"infos":[{"b_i":0,"t":3,"v_mi":1,"v_ma":2},{"b_i":0,"t":3,"v_mi":1,"v_ma":5},)"
                   R"({"b_i":1,"t":4,"s_t1":0,"s_t2":0,"v_mi":0,"v_ma":500},{"b_i":1,"t":-1,"v_mi":1,"v_ma":1},)"
                   R"({"b_i":7,"t":4,"v_mi":1,"v_ma":1},{"b_i":1,"t":4,"s_t1":0,"s_t2":0,"v_mi":1,"v_ma":500}]})");
    local_data::instance().load_data();
    local_condition_data::instance().load_data();
  }
  void TearDown() override {
    local_data::instance().dispose();
    fixture::TearDown();
  }
  static std::shared_ptr<obj_make_data> recipe(int32_t in_index) {
    return local_data::instance().get_data_using_index(in_index);
  }
};

TEST_F(obj_make, conditions_attach_to_their_recipe_and_bad_rows_are_dropped) {
  ASSERT_TRUE(recipe(0));
  EXPECT_EQ(recipe(0)->period_hour(), 72);
  EXPECT_EQ(recipe(0)->reward()->type(), EQUIPMENT);
  EXPECT_EQ(recipe(0)->condition_items().size(), 2u);
  EXPECT_EQ(recipe(0)->equipment_slot_count(), 2);
  ASSERT_EQ(recipe(1)->condition_items().size(), 1u);
  EXPECT_EQ(recipe(1)->condition_items()[0]->value_max(), 500);
  EXPECT_EQ(recipe(1)->equipment_slot_count(), 0);
  EXPECT_EQ(local_condition_data::instance().item_count(), 0);
}

TEST_F(obj_make, a_new_job_reads_ended_until_the_server_gives_its_seconds) {
  obj_make_info job(0);
  EXPECT_EQ(job.count(), 0);
  EXPECT_EQ(job.count_max(), 3);
  EXPECT_TRUE(job.is_period_end());
  EXPECT_TRUE(job.is_end());
  job.load_from_server(3, 3, obj_make_info::PERIOD_INFINITY, false);
  EXPECT_FALSE(job.is_period_end());
  EXPECT_TRUE(job.is_count_end());
  EXPECT_FALSE(job.is_running());
  obj_make_info unknown(8);
  EXPECT_EQ(unknown.count(), -1);
  EXPECT_FALSE(unknown.obj_make_data_row());
  EXPECT_FALSE(unknown.is_count_end());
}

TEST_F(obj_make, slots_count_only_items_still_held_and_identified_where_the_kind_says) {
  // Slots 0..3: a cane D, a cane A with stat values, a hidden item, then an item sold since.
  my().load_from_server(10, 6, 0, 0, false, -1, false);
  my().load_from_server(11, 0, 0, 0, false, -1, false);
  const int32_t hidden = my().add_item_hidden(0, false, true);
  obj_make_info job(0);
  ASSERT_EQ(job.add_ingredient_item(0, EQUIPMENT, 10), 1);
  ASSERT_EQ(job.add_ingredient_item(1, EQUIPMENT, 11), 1);
  ASSERT_EQ(job.add_ingredient_item(2, EQUIPMENT, hidden), 1);
  ASSERT_EQ(job.add_ingredient_item(3, EQUIPMENT, 12), 1);
  EXPECT_EQ(job.add_ingredient_item(4, -1, 12), 0);
  EXPECT_EQ(job.get_ingredient_count_equipment(-1, -1, -1), 2);     // the hidden and the missing item do not count
  EXPECT_EQ(job.get_ingredient_count_equipment(0, 2, ns_equipment::equipment_enum::D), 1);  // cane D
  EXPECT_EQ(job.get_ingredient_count_equipment(6), 1);
  EXPECT_EQ(job.get_ingredient_count_equipment(-1), 0);
  EXPECT_TRUE(job.is_equipped_ingredient(EQUIPMENT, 11));
  // Emptying a slot never filled adds an empty entry.
  EXPECT_EQ(job.unequip_ingredient_item(7, EQUIPMENT), 1);
  ASSERT_TRUE(job.get_ingredient_item(7));
  EXPECT_EQ(job.get_ingredient_item(7)->inventory_index(), -1);
  EXPECT_EQ(job.unequip_ingredient_item(1, ns_reward::reward_enum::GOODS), 0);
  EXPECT_EQ(job.get_ingredient_stat_average_equipment(-1, -1, -1), 0.0f);
}

}  // namespace
