/*
 * Tests the page arithmetic on its own, then the album's row order and its popup. The arithmetic
 * needs no game data, while the fixture loads the hero table and registers templates before each
 * of its tests. The popup tests show the album, step some frames and then inspect the components
 * found by object path. Expected counts come from rows_of or from the entries themselves, so they
 * follow the loaded data.
 */
#include <set>
#include <utility>

#include "engine/ui_rect_transform.h"
#include "frame/resource_loader.h"
#include "heroes/hero_local_data.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_view_template.h"
#include "items/card_local_data.h"
#include "services/album.h"
#include "services/album_rows.h"
#include "services/services_test_fixture.h"
#include "services/trophy_templates.h"
#include "units/monster_enum.h"
#include "units/monster_local_data.h"

namespace {

using ns_album::album_pages;
using services_test::index;

// Covers partly filled, exactly filled and empty lists, where rounding and wrapping are easiest to
// break.
TEST(album_pages, spreads_fill_left_then_right_and_the_arrows_wrap) {
  album_pages heroes(9);
  heroes.reset(19);
  EXPECT_EQ(heroes.max_page(), 2);
  EXPECT_EQ(heroes.left_positions().size(), 9u);
  EXPECT_EQ(heroes.right_positions().size(), 9u);
  heroes.go_right();
  // Position 18 is the nineteenth row, alone on the second spread. Page numbers count single
  // pages, so spread 1 shows 1 * 2 + 1 = 3 and 4.
  EXPECT_EQ(heroes.left_positions(), std::vector<int>{18});
  EXPECT_TRUE(heroes.right_positions().empty());
  EXPECT_EQ(heroes.txt_page_left(), "- 3 -");
  EXPECT_EQ(heroes.txt_page_right(), "- 4 -");

  album_pages cards(4);
  cards.reset(9);
  EXPECT_EQ(cards.left_positions(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(cards.right_positions(), (std::vector<int>{4, 5, 6, 7}));
  cards.go_right();
  EXPECT_EQ(cards.left_positions(), std::vector<int>{8}) << "the ninth card opens the next left page";

  album_pages three(9);
  // 45 rows make spreads of 18, 18 and 9. From the first, the left arrow wraps to the third
  // spread, whose right page is 2 * 2 + 2 = 6, and the right arrow leads to page 3.
  three.reset(45);
  EXPECT_EQ(three.txt_arrow_left(), "6");
  EXPECT_EQ(three.txt_arrow_right(), "3");
  three.go_left();
  EXPECT_EQ(three.current_page(), 2) << "left from the first spread shows the third";

  struct row {
    int count;
    int spreads;
    bool arrows;
  };
  // The streamed count tells which row of the table failed.
  for (const row r : {row{18, 1, false}, row{0, 0, false}, row{19, 2, true}}) {
    album_pages pages(9);
    pages.reset(r.count);
    EXPECT_EQ(pages.max_page(), r.spreads) << r.count;
    EXPECT_EQ(pages.is_arrow_shown(), r.arrows) << r.count;
  }
}

class album : public services_test::services_fixture {
 protected:
  // A fatal failure here keeps the test body from running, so no test works on a hero table that
  // failed to load.
  void SetUp() override {
    services_fixture::SetUp();
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    ns_services::register_trophy_popup_templates();
  }
};

TEST_F(album, monsters_list_bosses_by_type_then_elite_then_normal_without_the_defence_boss) {
  using ns_unit::monster::monster_enum;
  const std::vector<int32_t> rows = ns_album::rows_of(ns_album::album_kind::MONSTER);
  ASSERT_FALSE(rows.empty());
  // Restates the expected order as one number: a boss of type t gets 10 - t, another monster 20 -
  // t. The groups stay apart as long as no other monster's type exceeds a boss's by 10 or more.
  auto rank = [](int32_t in_index) {
    const auto type = ns_unit::monster::local_data::instance().get_data_using_index(in_index)->type();
    return monster_enum::is_boss_type(type) ? 10 - static_cast<int>(type) : 20 - static_cast<int>(type);
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NE(rows[i], monster_enum::DEFENSE_BOSS);
    if (i > 0) {
      EXPECT_LE(rank(rows[i - 1]), rank(rows[i])) << rows[i];
      if (rank(rows[i - 1]) == rank(rows[i])) {
        // Strictly increasing keys within a rank check the tie order and also rule out duplicates.
        EXPECT_LT(rows[i - 1], rows[i]);
      }
    }
  }
}

TEST_F(album, opening_shows_the_pickable_heroes_with_the_missing_ones_gray) {
  ASSERT_TRUE(mgr().show(index::ALBUM, nullptr));
  step(3);
  ns_popup::popup* shown = mgr().get_item(index::ALBUM);
  ASSERT_NE(shown, nullptr);
  auto* heroes = shown->owner()->find_child("contents/hero")->get_component<ns_album::hero::part_hero>();
  ASSERT_NE(heroes, nullptr);
  const size_t expected = ns_album::rows_of(ns_album::album_kind::HERO).size();
  ASSERT_GT(expected, 0u);
  // The left page fills first, so it holds nine heroes or all of them if there are fewer.
  const auto left = heroes->page_items(true);
  EXPECT_EQ(left.size(), std::min<size_t>(expected, 9));
  for (const ns_album::item* entry : left) EXPECT_TRUE(entry->is_gray()) << "no hero is owned";
  EXPECT_EQ(heroes->txt_page(true), "- 1 -");
}

// Each page lays its entries out apart; a card entry is the card's view with
// its description, tapped as a whole.
TEST_F(album, entries_lie_apart_and_cards_show_their_view_with_the_description) {
  // The fixture loads only hero data, so the card tables are loaded here before the card tab is
  // opened.
  ASSERT_EQ(ns_card::local_normal_data::instance().load_data(), 1);
  ASSERT_EQ(ns_card::local_monster_data::instance().load_data(), 1);
  ASSERT_EQ(ns_card::local_data::instance().load_data(), 1);
  // Created only when absent, so an instance that already exists is reused.
  if (!ns_loader::resource_loader::instance())
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
  ns_card_ui::overview::register_card_view_templates();
  ASSERT_TRUE(mgr().show(index::ALBUM, nullptr));
  step(3);
  engine::game_object* root = mgr().get_item(index::ALBUM)->owner();
  // Counts distinct positions. Entries lying on the same spot collapse into one set element, and
  // the result falls below the number of entries.
  const auto spots = [](const std::vector<ns_album::item*>& in_entries) {
    std::set<std::pair<float, float>> out;
    for (const ns_album::item* entry : in_entries) {
      const engine::vec2 at = entry->owner()->get_component<engine::rect_transform>()->anchored_position();
      out.insert({at.x, at.y});
    }
    return out.size();
  };
  auto* heroes = root->find_child("contents/hero")->get_component<ns_album::hero::part_hero>();
  const auto hero_entries = heroes->page_items(true);
  // A single entry would pass the position check without proving anything, so at least two are
  // required.
  ASSERT_GT(hero_entries.size(), 1u);
  EXPECT_EQ(spots(hero_entries), hero_entries.size());

  // Switches the tab directly, without the click sound of onClickTab, then steps again before the
  // new page is read.
  root->get_component<ns_album::album>()->set_part(ns_album::album::CARD);
  step(2);
  auto* cards = root->find_child("contents/card")->get_component<ns_album::card::part_card>();
  const auto card_entries = cards->page_items(true);
  ASSERT_GT(card_entries.size(), 1u);
  EXPECT_EQ(spots(card_entries), card_entries.size());
  for (const ns_album::item* entry : card_entries) {
    engine::game_object* contents = entry->owner()->find_child("contents");
    ASSERT_NE(contents, nullptr);
    const auto* view = contents->get_component<ns_card_ui::overview::contents_abstract>();
    ASSERT_NE(view, nullptr);
    // The view must show the same card as its entry, which proves that set_up passed the table key
    // and not the position on the page.
    EXPECT_EQ(view->card_index(), entry->index());
    EXPECT_TRUE(view->is_show_desc());
  }
}

}  // namespace
