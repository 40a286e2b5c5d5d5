/*
 * Pins down the map's contract through small scenarios: key order across replace, remove and
 * re-add, the split between plain and object values, reset, and a custom comparer. Each test
 * builds its own objects, so tests share no state and can run in any order. The last one checks
 * the starting values of the small pair types from the other included header.
 */
#include "frame/data_struct.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/data_pairs.h"

namespace {

TEST(data_struct_test, keeps_first_insertion_order_and_replaces_in_place) {
  data_struct<int, int> map;
  map.add(5, 50);
  map.add(2, 20);
  map.add(9, 90);
  // Key 2 already exists, so only its value changes from 20 to 21: the list stays 5, 2, 9 and the
  // count stays 3.
  map.add(2, 21);
  EXPECT_EQ(map.index_list(), (std::vector<int>{5, 2, 9}));
  EXPECT_EQ(map.count(), 3);
  EXPECT_EQ(map.get_item(2), 21);

  EXPECT_EQ(map.remove(2), 1);
  EXPECT_EQ(map.index_list(), (std::vector<int>{5, 9}));
  // Removal dropped the old position, so key 2 now joins behind 9, at position 2.
  map.add(2, 22);
  EXPECT_EQ(map.index_list(), (std::vector<int>{5, 9, 2}));
  EXPECT_EQ(map.get_item_using_list_index(2), 22);
}

TEST(data_struct_test, plain_values_read_defaults_and_remove_absent_keys_quietly) {
  data_struct<std::string, bool> map;
  map.add("a", true);
  EXPECT_EQ(map.remove("missing"), 1);
  EXPECT_EQ(map.count(), 1);
  EXPECT_FALSE(map.get_item("missing"));
  EXPECT_FALSE(map.has_item("missing"));
  EXPECT_TRUE(map.has_item(std::string("a")));  // by content
  EXPECT_FALSE(map.get_item_using_list_index(-1));
  // Positions run from 0 to count() - 1, so count() itself is the first one out of range.
  EXPECT_FALSE(map.get_item_using_list_index(map.count()));
}

TEST(data_struct_test, object_values_refuse_null_and_absent_removal) {
  data_struct<int, std::shared_ptr<std::string>> map;
  auto first = std::make_shared<std::string>("first");
  EXPECT_EQ(map.add(1, first), 1);
  // The refused null must leave the value already stored under key 1 untouched.
  EXPECT_EQ(map.add(1, nullptr), 0);
  EXPECT_EQ(map.get_item(1), first);
  // ASSERT stops the test here on null, since the next line dereferences the result.
  ASSERT_NE(map.find_item(1), nullptr);
  EXPECT_EQ(*map.find_item(1), first);
  // The two owners are the local `first` and the map's copy; the temporary that get_item returned
  // is already gone.
  EXPECT_EQ(first.use_count(), 2);  // the find copied nothing
  EXPECT_EQ(map.find_item(7), nullptr);
  EXPECT_EQ(map.add(2, nullptr), 0);
  EXPECT_FALSE(map.has_item(2));
  EXPECT_EQ(map.remove(7), 0);
  EXPECT_EQ(map.get_item(7), nullptr);
  EXPECT_EQ(map.remove(1), 1);
  EXPECT_EQ(map.count(), 0);
}

TEST(data_struct_test, reset_empties_the_same_key_list) {
  data_struct<int, float> map;
  map.add(1, 1.5f);
  map.add(2, 2.5f);
  // Taken before the reset, so the later checks prove that holders of the list's address see it
  // emptied.
  const std::vector<int>* keys = &map.index_list();
  EXPECT_EQ(map.reset(), 1);
  EXPECT_EQ(map.count(), 0);
  EXPECT_EQ(&map.index_list(), keys);
  EXPECT_TRUE(keys->empty());
}

enum class kind { A, B, C };
// One functor serves as hash and equality; keys that compare equal must hash alike, or lookups
// miss.
struct kind_comparer {
  std::size_t operator()(kind k) const { return static_cast<std::size_t>(k); }
  bool operator()(kind a, kind b) const { return a == b; }
};

TEST(data_struct_test, takes_a_key_comparer) {
  data_struct<kind, int, kind_comparer> map{kind_comparer{}};
  map.add(kind::C, 3);
  map.add(kind::A, 1);
  EXPECT_EQ(map.index_list(), (std::vector<kind>{kind::C, kind::A}));
  EXPECT_EQ(map.get_item(kind::A), 1);
}

TEST(data_pairs_test, defaults_and_protected_count) {
  type_count_data<int> counted;
  EXPECT_EQ(counted.count(), 1);
  EXPECT_EQ(counted.type(), 0);
  counted.set_count(7);
  EXPECT_EQ(counted.count(), 7);
  type_index_data indexed;
  EXPECT_EQ(indexed.type(), -1);
  EXPECT_EQ(indexed.index(), -1);
  minmax_data<float> range(1.0f, 3.0f);
  EXPECT_EQ(range.min(), 1.0f);
  EXPECT_EQ(range.max(), 3.0f);
}

}  // namespace
