// The unit overviews in the composed client against the devserver: the
// world map HUD's album button opens the album; a hero entry opens
// HERO_OVERVIEW, which asks the hero's review score; a soldier entry opens
// SOLDIER_OVERVIEW_RANGE (the SPECIAL kind SOLDIER_OVERVIEW), whose job tree
// opens another kind in the same popup; a monster entry opens MONSTER_OVERVIEW,
// whose parts stand on its panel and whose stat tab shows every line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "hero_screens/overview/hero_overview.h"
#include "hero_screens/overview/soldier_overview.h"
#include "hero_screens/overview/soldier_panels.h"
#include "hero_screens/overview/unit_overview.h"
#include "hero_screens/overview_stat.h"
#include "hero_screens_fixture.h"
#include "services/album.h"
#include "support/offscreen_painter.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
namespace album_ui = ns_album;

class unit_overviews_screen : public e2e_support::hero_screens_test {
 protected:
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  template <class P>
  static P* shown(index in_index) {
    return is_show(in_index) ? dynamic_cast<P*>(ns_popup::popup_mgr::instance().get_item(in_index)) : nullptr;
  }
  // The album's tab tapped, then its entry of the index (the first one for -1).
  ::testing::AssertionResult tap_entry(album_ui::album* in_album, album_ui::album::type in_tab, const char* in_tab_name,
                                       int32_t in_index = -1) {
    // The shown tab takes no tap.
    if (in_album->parts().current_type() != in_tab)
      if (auto tapped = tap(index::ALBUM, in_tab_name); !tapped) return tapped;
    // The tab rebuilds its pages; the old entries go at the end of the frame.
    settle();
    auto* part = dynamic_cast<part_abstract*>(in_album->parts().get_part(in_tab));
    if (!part) return ::testing::AssertionFailure() << "no part for " << in_tab_name;
    for (const char* side : {"page_left", "page_right"}) {
      engine::game_object* page = part->owner()->find_child(side);
      if (!page) continue;
      for (engine::game_object* child : page->children()) {
        auto* entry = child->get_component<album_ui::item>();
        if (!entry || child->is_destroying() || (in_index >= 0 && entry->index() != in_index)) continue;
        return tap(*child);
      }
    }
    return ::testing::AssertionFailure() << "no entry " << in_index << " on " << in_tab_name;
  }
  void settle() {
    for (int i = 0; i < 30; ++i) app_.step(FRAME);
  }
  // The heroes the album's hero tab lists on its shown pages.
  static std::vector<int32_t> hero_entries(album_ui::album& in_album) {
    std::vector<int32_t> out;
    auto* part = dynamic_cast<part_abstract*>(in_album.parts().get_part(album_ui::album::HERO));
    for (const char* side : {"page_left", "page_right"})
      if (engine::game_object* page = part ? part->owner()->find_child(side) : nullptr)
        for (engine::game_object* child : page->children())
          if (auto* entry = child->get_component<album_ui::item>(); entry && !child->is_destroying())
            out.push_back(entry->index());
    return out;
  }
  // From the map, the album's first hero entry tapped: its overview shown.
  ::testing::AssertionResult open_album_hero(album_ui::album*& out_album, ns_hero_ui::overview::hero_overview*& out_hero) {
    if (!to_the_map()) return ::testing::AssertionFailure() << "not on the map";
    if (auto tapped = tap_until("btn_album", [] { return is_show(index::ALBUM); }, 120); !tapped) return tapped;
    out_album = shown<album_ui::album>(index::ALBUM);
    if (!out_album) return ::testing::AssertionFailure() << "no album";
    settle();
    if (auto tapped = tap_entry(out_album, album_ui::album::HERO, "item_hero"); !tapped) return tapped;
    if (!run_until([] { return is_show(index::HERO_OVERVIEW); }, 120)) return ::testing::AssertionFailure() << "no overview";
    out_hero = shown<ns_hero_ui::overview::hero_overview>(index::HERO_OVERVIEW);
    return out_hero ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no hero overview";
  }
  // The overview's stat tab (tapped unless shown) shows every stat line on its panel.
  ::testing::AssertionResult stat_lines_on_panel(index in_popup) {
    ns_popup::popup* popup = shown<ns_popup::popup>(in_popup);
    engine::game_object* part = popup ? popup->owner()->find_child("contents/stat") : nullptr;
    if (!part) return ::testing::AssertionFailure() << "no stat part";
    if (!part->active_in_hierarchy())
      if (auto tapped = tap(in_popup, "item_stat"); !tapped) return tapped;
    settle();
    const auto* stats = part->find_child("list")->get_component<ns_hero_ui::overview::stat::list>();
    if (!stats) return ::testing::AssertionFailure() << "no stat list";
    return lines_shown_apart(*popup, *stats);
  }
};

TEST_F(unit_overviews_screen, album_entries_open_the_hero_soldier_and_monster_overviews) {
  album_ui::album* album = nullptr;
  ns_hero_ui::overview::hero_overview* hero = nullptr;
  ASSERT_TRUE(open_album_hero(album, hero));

  // A hero: the overview with its review score asked for once.
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("hero_review_score_get_req").empty(); }, 300));
  EXPECT_EQ(server_->requests_named("hero_review_score_get_req").back().fields,
            (std::vector<devserver::form_field>{{"idx", std::to_string(hero->hero_index())}}));
  EXPECT_FALSE(hero->owner()->find_child("btn_buy")->active_self());  // the album opens it without a store
  settle();
  EXPECT_TRUE(stat_lines_on_panel(index::HERO_OVERVIEW));
  ASSERT_TRUE(tap(index::HERO_OVERVIEW, "btn_close"));
  ASSERT_TRUE(run_until([] { return !is_show(index::HERO_OVERVIEW); }, 120));

  // The SPECIAL kind: the overview without ranges, no job tree.
  ASSERT_TRUE(tap_entry(album, album_ui::album::SOLDIER, "item_soldier", 5));
  ASSERT_TRUE(run_until([] { return is_show(index::SOLDIER_OVERVIEW); }, 120));
  auto* special = shown<ns_soldier_ui::overview::soldier_overview>(index::SOLDIER_OVERVIEW);
  ASSERT_NE(special, nullptr);
  EXPECT_FALSE(special->is_tab_visible(ns_soldier_ui::overview::soldier_overview::JOB_CHANGE));
  settle();
  EXPECT_TRUE(stat_lines_on_panel(index::SOLDIER_OVERVIEW));
  ASSERT_TRUE(tap(index::SOLDIER_OVERVIEW, "btn_close"));
  ASSERT_TRUE(run_until([] { return !is_show(index::SOLDIER_OVERVIEW); }, 120));

  // A NORMAL kind: the range overview; a node of its job tree shows that kind in it.
  ASSERT_TRUE(tap_entry(album, album_ui::album::SOLDIER, "item_soldier", 0));
  ASSERT_TRUE(run_until([] { return is_show(index::SOLDIER_OVERVIEW_RANGE); }, 120));
  auto* soldier =
      shown<ns_soldier_ui::overview_range::soldier_overview_range>(index::SOLDIER_OVERVIEW_RANGE);
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->soldier_index(), 0);
  ASSERT_TRUE(soldier->is_tab_visible(ns_soldier_ui::overview::soldier_overview::JOB_CHANGE));
  settle();
  ASSERT_TRUE(tap(index::SOLDIER_OVERVIEW_RANGE, "item_job_change"));
  settle();
  auto* tree = soldier->owner()
                   ->find_child("contents/job_change")
                   ->get_component<ns_soldier_ui::overview_range::job_change::job_change>();
  ASSERT_NE(tree, nullptr);
  auto* node = tree->node_at(1, 1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->soldier_index(), 2);
  ASSERT_TRUE(tap("pic", node->owner()));
  ASSERT_TRUE(run_until([soldier] { return soldier->soldier_index() == 2; }, 60));
  EXPECT_TRUE(soldier->is_tab_visible(ns_soldier_ui::overview::soldier_overview::ABILITY));
  settle();
  ASSERT_TRUE(tap(index::SOLDIER_OVERVIEW_RANGE, "btn_close"));
  ASSERT_TRUE(run_until([] { return !is_show(index::SOLDIER_OVERVIEW_RANGE); }, 120));

  // A monster: its overview at level 1.
  ASSERT_TRUE(tap_entry(album, album_ui::album::MONSTER, "item_monster"));
  ASSERT_TRUE(run_until([] { return is_show(index::MONSTER_OVERVIEW); }, 120));
  auto* monster = shown<ns_monster_ui::overview::monster_overview>(index::MONSTER_OVERVIEW);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->lv(), 1);
  settle();
  for (const char* part : {"txt_name", "txt_info", "pic", "obj_unit", "contents", "contents/tab/item_stat",
                           "contents/stat/btn_help", "btn_close"})
    EXPECT_TRUE(on_panel(*monster, monster->owner()->find_child(part))) << part;
  EXPECT_TRUE(stat_lines_on_panel(index::MONSTER_OVERVIEW));
}

// The abilities tab of every hero of the album as a person reads it: each
// drawn line keeps the spaces between its phrases and a number's unit
// beside its number, and says no "for 0s" of a time the ability does not have.
TEST_F(unit_overviews_screen, every_heros_abilities_tab_reads_as_sentences) {
  album_ui::album* album = nullptr;
  ns_hero_ui::overview::hero_overview* hero = nullptr;
  ASSERT_TRUE(open_album_hero(album, hero));
  settle();
  ASSERT_TRUE(tap(index::HERO_OVERVIEW, "btn_close"));
  ASSERT_TRUE(run_until([] { return !is_show(index::HERO_OVERVIEW); }, 120));
  settle();
  const std::regex glued(R"(\d(s|%)[A-Za-z])");
  const std::regex bad_gap(R"(  |\s[.,]|for 0s\b|\{\d\})");
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  int lines = 0;
  for (int32_t entry : hero_entries(*album)) {
    ASSERT_TRUE(tap_entry(album, album_ui::album::HERO, "item_hero", entry));
    ASSERT_TRUE(run_until([] { return is_show(index::HERO_OVERVIEW); }, 120));
    settle();
    ASSERT_TRUE(tap(index::HERO_OVERVIEW, "item_ability"));
    settle();
    hero = shown<ns_hero_ui::overview::hero_overview>(index::HERO_OVERVIEW);
    ASSERT_NE(hero, nullptr);
    const engine::game_object* part = hero->owner()->find_child("contents/ability");
    ASSERT_TRUE(part != nullptr && part->active_in_hierarchy()) << entry;
    for (const engine::window::drawn& d : painter.paint(app_).items) {
      if (d.what != engine::window::drawn::kind::text || d.source == nullptr) continue;
      bool under_part = false;
      for (const engine::game_object* o = d.source->owner(); o != nullptr; o = o->parent()) under_part |= o == part;
      if (!under_part) continue;
      ++lines;
      EXPECT_FALSE(std::regex_search(d.content, glued)) << "hero " << entry << ": " << d.content;
      EXPECT_FALSE(std::regex_search(d.content, bad_gap)) << "hero " << entry << ": " << d.content;
    }
    ASSERT_TRUE(tap(index::HERO_OVERVIEW, "btn_close"));
    ASSERT_TRUE(run_until([] { return !is_show(index::HERO_OVERVIEW); }, 120));
    settle();
  }
  EXPECT_GT(lines, 0) << "the tabs draw their texts";
}

}  // namespace
