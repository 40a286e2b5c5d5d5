/*
 * Checks the texts and pictures given to rewards and costs, with the subsystems that own the items
 * replaced by small lambdas in reward_name_links. SetUp writes a tiny English language table and
 * loads it, and the expected strings are put together from its entries. The links are shared by
 * the whole process, so TearDown empties them and a filled entry does not reach the next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/goods_mgr.h"
#include "goods/goods_test_fixture.h"
#include "goods/reward_name_links.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"

namespace ns_reward {
namespace {

using r = reward_enum;
using ns_goods::goods_enum;

// The {0} slots take an amount or a name: "{0} more" with 3 gives "3 more".
constexpr const char* LANG = R"({"infos":[
  {"i":"HERO","s":"Hero"},{"i":"GOLD","s":"Gold"},{"i":"KEY_STONE","s":"Key"},
  {"i":"REWARD_GACHA_ONE_MORE","s":"Ticket"},{"i":"REWARD_GACHA_ONE_MORE_VALUE","s":"{0} more"},
  {"i":"TROPHY_LIST","s":"Trophies"},{"i":"OBJ_MAKE","s":"Recipe"},{"i":"SOUL_STONE","s":"Soul"},
  {"i":"EQUIPMENT","s":"Gear"},{"i":"EQUIPMENT_HIDDEN_RANDOM_TYPE","s":"Hidden {0}"}]})";

class reward_names_test : public goods_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // The table has to be on disk before init() reads it. A fatal failure in SetUp also keeps the
    // test body from running against missing texts.
    content_.write("lang/lang_eng", LANG);
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
  }
  void TearDown() override {
    reward_name_links::instance() = {};
    fixture::TearDown();
  }
  // The last argument, fixed to true, asks for the amount; with false the same hero reads "Aria5"
  // instead of "Aria5 x1,200".
  static std::string name(int32_t in_type, int32_t in_index, int64_t in_value, bool in_map_tool = false) {
    return util_str().str_reward(in_type, in_index, in_value, in_map_tool, true);
  }

  test_content_dir content_;
};

TEST_F(reward_names_test, names_with_amounts_take_the_form_of_their_type) {
  // Until the hero owner fills its entry, the type's name stands in.
  EXPECT_EQ(name(r::HERO, 5, 1200), "Hero x1,200");
  // The entry is looked up at each naming, so filling it now changes the very next call.
  reward_name_links::instance().hero_name = [](int32_t i) { return "Aria" + std::to_string(i); };
  EXPECT_EQ(name(r::HERO, 5, 1200), "Aria5 x1,200");
  EXPECT_EQ(util_str().str_reward(r::HERO, 5, 1200, false, false), "Aria5");

  // A dungeon key borrows the texts of REWARD_GACHA_ONE_MORE. An amount of 0 gives an empty text,
  // not "0 more".
  EXPECT_EQ(name(r::DUNGEON_KEY, 0, 3), "3 more");
  EXPECT_EQ(name(r::DUNGEON_KEY, 0, 3), name(r::REWARD_GACHA_ONE_MORE, 0, 3));
  EXPECT_EQ(name(r::DUNGEON_KEY, 0, 0), "");
  EXPECT_EQ(name(r::REWARD_GACHA_ONE_MORE, 0, 0), "");
  EXPECT_EQ(util_str().str_reward(r::DUNGEON_KEY), "Ticket");

  // Goods put the amount before the name, and the leading space belongs to the form.
  EXPECT_EQ(name(r::GOODS, goods_enum::GOLD, 1500), " 1,500 Gold");
  // Type 8 and types past the table have no names.
  EXPECT_EQ(util_str().str_reward(8, 0, false), "");
  EXPECT_EQ(util_str().str_reward(99), "");

  // The amount 0 makes this reward invalid; invalid and null rewards get an empty text, not the
  // type's name.
  const reward_data invalid(r::HERO, 1, 0);
  EXPECT_EQ(util_str().str_reward(&invalid, true), "");
  EXPECT_EQ(util_str().str_reward(nullptr, true), "");
}

TEST_F(reward_names_test, map_tool_names_and_hidden_equipment) {
  reward_name_links& links = reward_name_links::instance();
  links.trophy_list_exists = [](int32_t i) { return i == 4; };
  links.recipe_reward = [](int32_t i) { return i == 2 ? std::make_shared<reward_data>(r::HERO, 1, 2) : nullptr; };
  // A random trophy has a name only for the map tool, and only when the link knows the list: 4
  // exists, 5 does not.
  EXPECT_EQ(util_str().str_reward(r::TROPHY_RANDOM, 4, false), "");
  EXPECT_EQ(util_str().str_reward(r::TROPHY_RANDOM, 4, true), "Trophies_4");
  EXPECT_EQ(util_str().str_reward(r::TROPHY_RANDOM, 5, true), "");
  EXPECT_EQ(util_str().str_reward(r::OBJ_MAKE, 2, false), "Recipe");
  // Recipe 2 makes two of hero 1. No hero_name entry is filled here, so the type's name stands in
  // and the result is "Hero x2".
  EXPECT_EQ(util_str().str_reward(r::OBJ_MAKE, 2, true), "Hero x2");
  EXPECT_EQ(util_str().str_reward(r::OBJ_MAKE, 3, true), "");

  EXPECT_EQ(util_str().str_reward(r::EQUIPMENT_HIDDEN_RANDOM, -1, false), "Hidden Gear");
  EXPECT_EQ(util_str().str_equipment_hidden(3), "");
  // The name takes two links: hidden item 3 maps to base 41, which is named "Base41". Item 4 maps
  // to -1, which ends in an empty text.
  links.hidden_base_equipment = [](int32_t i) { return i == 3 ? 41 : -1; };
  links.equipment_base_name = [](int32_t i) { return "Base" + std::to_string(i); };
  EXPECT_EQ(util_str().str_reward(r::EQUIPMENT_HIDDEN, 3, false), "Base41");
  EXPECT_EQ(util_str().str_reward(r::EQUIPMENT_HIDDEN, 4, false), "");
}

TEST_F(reward_names_test, picture_templates_and_fixed_bases) {
  const util_pic pic;
  EXPECT_EQ(pic.get_pic_path(r::HERO), "prefab/reward/pic/pic_normal");
  EXPECT_EQ(pic.get_pic_path(r::DUNGEON_KEY), "prefab/reward/pic/pic_reward_gacha_one_more");
  EXPECT_EQ(pic.get_pic_path(r::SOUL_STONE), "prefab/reward/pic/pic_soul_stone");
  // Type 8 still gets the normal template although it has no sprite of its own, as the null from
  // get_pic() below shows.
  EXPECT_EQ(pic.get_pic_path(8), "prefab/reward/pic/pic_normal");
  // Bases exist for types 0 to 3; the two types outside that range give 0.
  for (const auto& [type, base] : {std::pair{0, 41}, {1, 79}, {2, 226}, {3, 94}, {7, 0}, {-1, 0}})
    EXPECT_EQ(util_pic::hidden_random_base(type), base) << type;
  EXPECT_EQ(pic.get_pic(r::CARD, 3), nullptr);
  EXPECT_EQ(pic.get_pic(8, 0), nullptr);
}

TEST_F(reward_names_test, cost_texts) {
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  // With the name off, the spaces around the number stay. CASH has no entry in the table above,
  // and both its texts are empty.
  EXPECT_EQ(goods.str_cost(goods_enum::KEY_STONE, 3, true), "Key x 3 ");
  EXPECT_EQ(goods.str_cost(goods_enum::KEY_STONE, 3, false), " 3 ");
  EXPECT_EQ(goods.str_cost(goods_enum::GOLD, 1200, true), " 1,200 Gold");
  EXPECT_EQ(goods.str_cost(goods_enum::GOLD, 1200, false), " 1,200 ");
  EXPECT_EQ(goods.str_cost(goods_enum::CASH, 3, true), "");
  EXPECT_EQ(goods.str_goods(goods_enum::CASH), "");
}

TEST_F(reward_names_test, held_and_needed_texts_mark_a_shortage_red) {
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  reward_name_links::instance().ingredient_name_value = [](int32_t, int32_t, int64_t v) {
    return "Soul x" + std::to_string(v);
  };
  ASSERT_TRUE(goods.set_goods(r::SOUL_STONE, 0, 7));
  EXPECT_EQ(goods.str_goods(r::SOUL_STONE, 0, 5), "Soul x5(7/5)");
  // Only the held 7 turns red, because it is below the needed 10; the 7 of 5 above stays plain.
  EXPECT_EQ(goods.str_cost(r::SOUL_STONE, 0, 10, true), "Soul x10\n(<color=#FF0000>7</color>/10)");
  EXPECT_EQ(goods.str_cost(r::SOUL_STONE, 0, -1, false), "");
  EXPECT_EQ(goods.str_goods(r::HERO, 0, 5), "");  // not a counted kind
}

}  // namespace
}  // namespace ns_reward
