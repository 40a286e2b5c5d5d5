// The four hero orders and the hero texts screens show.
#include "heroes/hero_growth_test_fixture.h"
#include "ui/sort_enum.h"

namespace heroes_test {
namespace {

using place = ns_unit::hero::hero_party_place;

class hero_sort : public growth_fixture {
 protected:
  // A missing list comes out as an empty vector, so a comparison with expected indexes fails
  // without dereferencing it.
  static std::vector<int32_t> order_of(const std::optional<ns_unit::hero::hero_mgr::row_list>& in_rows) {
    std::vector<int32_t> out;
    if (in_rows)
      for (const auto& row : *in_rows) out.push_back(row->hero_index());
    return out;
  }
};

TEST_F(hero_sort, party_order_puts_members_then_jokers_then_levels_then_heroes_not_owned) {
  // Hero 0 not owned; 1 in the party at 10, 3 a joker at 50, 6 at 30, 7 at 20.
  own(hero(7), 20, 3);
  // The member has the lowest level of the four and the joker the highest, so sorting by level
  // alone would give 3, 6, 7, 1 and fail the party check.
  own(hero(1), 10, 1);
  own(hero(6), 30, 3);
  own(hero(3), 50, 5);
  ns_unit::hero::hero_links& links = ns_unit::hero::hero_links::instance();
  // Starts at a value the sort does not use as its own fallback, which is -1, so the 4 checked
  // later can only come from current_set.
  int32_t asked_set = -2;
  links.current_set = [](int32_t) { return 4; };
  links.party_place = [&](int32_t, int32_t in_set, int32_t in_hero) {
    asked_set = in_set;
    return in_hero == 1 ? place::PARTY : in_hero == 3 ? place::JOKER : place::NONE;
  };
  const auto rows = heroes().make_hero_data_list(ns_sort::sort_enum::PARTY);
  const std::vector<int32_t> order = order_of(rows);
  // Guards the begin() + 4 below and shows that at least one hero not owned is in the list.
  ASSERT_GE(order.size(), 5u);
  // Only the first four are compared, because heroes not owned are equal to each other and simply
  // follow.
  EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 4), (std::vector<int32_t>{1, 3, 6, 7}));
  EXPECT_EQ(asked_set, 4);
  // This list holds owned heroes only, so hero 0 is absent and plain level order applies.
  EXPECT_EQ(order_of(heroes().make_hero_data_list_using_info(ns_sort::sort_enum::LV, ns_team::team_enum::MY_TEAM)),
            (std::vector<int32_t>{3, 6, 7, 1}));
  EXPECT_FALSE(heroes().make_hero_data_list_using_info(ns_sort::sort_enum::LV, ns_team::team_enum::ENEMY_TEAM));
}

TEST_F(hero_sort, type_order_ignores_ownership) {
  // The second argument of hero_row is the type. Types 1, 0 and 6 must list as heroes 1, 0, 2.
  ASSERT_EQ(load_rows(hero_row(0, 1) + "," + hero_row(1, 0) + "," + hero_row(2, 6)), 1);
  // If ownership counted, hero 0 would come first.
  own(hero(0), 1, 1);  // an owned MAGIC hero
  EXPECT_EQ(order_of(heroes().make_hero_data_list(ns_sort::sort_enum::TYPE)), (std::vector<int32_t>{1, 0, 2}));
  // Another order leaves the table's order.
  EXPECT_EQ(order_of(heroes().make_hero_data_list(ns_sort::sort_enum::GRADE)), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(hero_sort, rows_that_compare_equal_keep_table_order) {
  // Enough rows of one type that an unstable sort would reorder them.
  std::string rows;
  std::vector<int32_t> table_order;
  for (int32_t index = 0; index < 40; ++index) {
    rows += (index ? "," : "") + hero_row(index, 0);
    table_order.push_back(index);
  }
  ASSERT_EQ(load_rows(rows), 1);
  EXPECT_EQ(order_of(heroes().make_hero_data_list(ns_sort::sort_enum::TYPE)), table_order);
  // No hero is owned here, so all rows are equal under the level order too.
  EXPECT_EQ(order_of(heroes().make_hero_data_list(ns_sort::sort_enum::LV)), table_order);
}

TEST_F(hero_sort, texts_of_types_tickets_cards_and_the_summary) {
  EXPECT_EQ(heroes().str_type(static_cast<int32_t>(hero_enum::type::SUB)), "Support");
  // A type or ticket number without a text gives an empty string, not an error.
  EXPECT_EQ(heroes().str_type(7), "");
  EXPECT_EQ(heroes().str_free(3), "");
  // Writes the text kind and the number it was given, so the expected strings show which value
  // reached which kind.
  ns_unit::hero::hero_links::instance().str_level = [](ns_unit::hero::hero_level_text in_kind, int32_t in_lv) {
    return std::to_string(static_cast<int>(in_kind)) + ":" + std::to_string(in_lv);
  };
  // The last two arguments appear in swapped order: kind 2 shows the final 0, and kind 3 shows the
  // 2 before it.
  EXPECT_EQ(heroes().str_lv_info(12, 3, 1, 2, 0),
            "<color=#FFFFFF>4:12</color> / <color=#00FF33>0:3</color> / <color=#CC33FF>1:1</color> / "
            "<color=#FF0099>2:0</color> / <color=#CC33FF>3:2</color>");
  EXPECT_EQ(heroes().str_soldier_slot_unlock_condition(2), "0:4");
  EXPECT_EQ(heroes().str_soldier_slot_unlock_condition(3), "");
  // Slot numbers show from 1; a hero without growth abilities unlocks no ability text.
  EXPECT_EQ(heroes().str_ability_unlock(6, hero_enum::grow_type::STAR_ADD, 4, 0, false), "Slot 3");
  EXPECT_EQ(heroes().str_ability_unlock(6, hero_enum::grow_type::STAR_ADD, 3, 0, false), "");
  EXPECT_EQ(heroes().str_ability_unlock(6, hero_enum::grow_type::TRANSCEDENCE, 1, 0, false), "");

  const auto row = heroes().get_data(6);
  const std::string not_owned = heroes().str_info(row.get(), nullptr);
  // A hero not owned has no card line, so the text ends right after the last level and its line
  // break.
  EXPECT_TRUE(not_owned.ends_with("<color=#CC33FF>3:0</color>\n")) << not_owned;
  // The last argument is the card count, which the next check expects as "2 cards".
  const ns_unit::hero::hero_info* owned = own(hero(6), 20, 3, 0, 0, 0, 2);
  EXPECT_TRUE(heroes().str_info(row.get(), owned).ends_with("\n<color=#FFFFFF>2 cards</color>"));
  // A null row gives an empty text even when an owned hero is passed with it.
  EXPECT_EQ(heroes().str_info(nullptr, owned), "");
}

}  // namespace
}  // namespace heroes_test
