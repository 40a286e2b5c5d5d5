#include <algorithm>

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
  EXPECT_EQ(buff_card->get_ability_using_index(0)->index(), 1);  // first record is list index 0
  EXPECT_EQ(buff_card->get_ability_using_index(1)->index(), 5);
  EXPECT_FALSE(buff_card->get_ability_using_index(2));

  // Row 1's only record has "l_v" 0; row 2 keeps its buff record and drops the
  // summon record that names no source stat.
  const auto skipped = local_data::instance().get_data_using_index(1);
  EXPECT_FALSE(skipped->has_ability());
  EXPECT_FALSE(skipped->pick_enable());
  const auto debuff = local_data::instance().get_data_using_index(2);
  ASSERT_EQ(debuff->ability_list()->size(), 1u);
  EXPECT_EQ(debuff->get_ability_using_index(0)->index(), 995);

  const auto monster = local_data::instance().get_data_using_index(3);
  EXPECT_FALSE(monster->ability_list());
  ASSERT_TRUE(monster->monster_data());
  EXPECT_EQ(monster->monster_data()->monster_count(), 2);
  EXPECT_FLOAT_EQ(monster->monster_data()->hp().max, 0.8f);
  EXPECT_FLOAT_EQ(monster->monster_data()->defense().inc, 0.03f);
  EXPECT_FALSE(monster->is_boss_card());  // no monster test linked
}

TEST_F(card_tables, the_pick_pool_leaves_out_cards_without_abilities_and_the_excepted_card) {
  auto indices = [](card_enum::index in_except) {
    std::vector<int32_t> out;
    const auto pool = local_data::instance().get_pick_enable_card_data_list(in_except);
    for (const auto& row : *pool) out.push_back(row->index());
    return out;
  };
  EXPECT_EQ(indices(card_enum::NONE), (std::vector<int32_t>{0, 2, 3}));
  EXPECT_EQ(indices(static_cast<card_enum::index>(2)), (std::vector<int32_t>{0, 3}));
  EXPECT_FALSE(local_data::instance().check_exception());  // already clean
}

TEST_F(card_tables, a_monster_card_without_sub_row_has_no_monster) {
  ns_card::card_data row;
  ns_card::json_data record;
  record.i = 41;
  record.t = static_cast<int32_t>(card_enum::type::MONSTER);
  EXPECT_FALSE(row.load(&record));  // no sub-row attached, but the row is whole
  EXPECT_EQ(row.monster_index(), -1);
  EXPECT_FALSE(row.is_boss_card());
}

TEST_F(card_tables, a_language_change_rereads_the_names) {
  auto row = local_data::instance().get_data_using_index(0);
  lang_mgr::instance().set_lang_type_source([] { return 1; });
  lang_mgr::instance().init(true);
  local_data::instance().reset_str();
  EXPECT_EQ(row->name(), "함성");
  lang_mgr::instance().set_lang_type_source(nullptr);
  lang_mgr::instance().init(true);
  local_data::instance().reset_str();
  EXPECT_EQ(row->name(), "Battle Cry");
}

}  // namespace
