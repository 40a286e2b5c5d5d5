/*
 * Checks the names and index lookups of sort_mgr, then how sort_abstract keeps its list, its
 * current order and a drop-down in step. The base fixture supplies what the names are built from:
 * a small language table, two name hooks and a scene_mgr object. The derived fixture wakes a
 * sorter over a list the test chooses and records what event_refresh reports. One test uses
 * neither fixture, so that it reads the packaged languages instead of the small table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/scene_links.h"
#include "frame/scene_mgr.h"
#include "frame/test_content_dir.h"
#include "ui/sort_abstract.h"
#include "ui/sort_mgr.h"
#include "ui/widget_links.h"

namespace {

using E = ns_sort::sort_enum;

// The hooks sit in process-wide singletons, so whatever SetUp installs has to be taken out again
// in TearDown or it would leak into later tests.
class sort_test : public ::testing::Test {
 protected:
  void SetUp() override {
    content_.write("lang/lang_eng", R"({"infos":[
      {"i":"SORT_PARTY","s":"Party"},{"i":"SORT_LV","s":"Level"},{"i":"SORT_TYPE","s":"Type"},
      {"i":"ATK_SPEED_FORMULA","s":"Attack speed formula"},{"i":"TAB_TEAM","s":"Team {0}"},
      {"i":"GUILD_ATTACK","s":"Attack"},{"i":"GUILD_DEFENSE","s":"Defence"},
      {"i":"PVP_BASIC","s":"Arena"},{"i":"INFINITY_TOWER","s":"Tower"}]})");
    // The table has to be written before this call, since init is what loads it.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_ui::widget_links::instance().stat_name = [](int i) { return "stat" + std::to_string(i); };
    // Only this one hook of scene_links is replaced, so it is saved and put back by hand, while
    // widget_links is reset as a whole.
    saved_table_name_ = ns_scene::scene_links::instance().battle_scene_table_name;
    ns_scene::scene_links::instance().battle_scene_table_name = [](int i) { return "dungeon" + std::to_string(i); };
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  }
  void TearDown() override {
    ns_ui::widget_links::instance().reset_to_defaults();
    ns_scene::scene_links::instance().battle_scene_table_name = saved_table_name_;
  }

  // Declared before app_, so it is destroyed after it: the content directory outlives the engine.
  test_content_dir content_;
  engine::app app_;
  std::function<std::string(int)> saved_table_name_;
};

TEST_F(sort_test, every_kind_of_order_has_its_display_name) {
  // The numbers in the expected names are the indexes handed to the hooks: STAT_HP gives "stat4",
  // so the stat hook was called with 4. The SET rows fill the {0} of "Team {0}", so SET_3 gives
  // "Team 3". NONE, END and the out-of-range 99 must give an empty name, not a failure.
  const struct {
    int type;
    const char* name;
  } rows[] = {
      {E::PARTY, "Party"},
      {E::STAT_ATK, "stat0"},
      {E::STAT_HP, "stat4"},
      {E::STAT_RESISTANCE_SLOW, "stat19"},
      {E::STAT_ATTACK_SPEED_FORMULA, "Attack speed formula"},
      {E::SET_1, "Team 1"},
      {E::SET_3, "Team 3"},
      {E::SET_5, "Team 5"},
      {E::SET_ATTACK, "Attack"},
      {E::SET_DEFENSE, "Defence"},
      {E::SCENE_DUNGEON_BOSS, "dungeon6"},
      {E::SCENE_PVP_BASIC, "Arena"},
      {E::SCENE_DARK_EYE_RUBY, "dungeon25"},
      {E::SCENE_INFINITY_TOWER, "Tower"},
      {E::NONE, ""},
      {E::END, ""},
      {99, ""},
  };
  const ns_sort::sort_mgr& mgr = ns_sort::sort_mgr::instance();
  for (const auto& r : rows) EXPECT_EQ(mgr.str_type(r.type), r.name) << r.type;
}

TEST_F(sort_test, stat_and_scene_indexes_cover_exactly_their_ranges) {
  const ns_sort::sort_mgr& mgr = ns_sort::sort_mgr::instance();
  // The orders on either side of the stat range must give -1, because 0 is a valid index (attack).
  EXPECT_EQ(mgr.get_stat_index(E::STAT_OVERVIEW), -1);
  EXPECT_EQ(mgr.get_stat_index(E::STAT_ATK), 0);
  EXPECT_EQ(mgr.get_stat_index(E::STAT_RESISTANCE_SLOW), 19);
  EXPECT_EQ(mgr.get_stat_index(E::STAT_DAMAGE_FORMULA), -1);
  // Scene indexes don't run in step with the orders, so each is listed: SCENE_GAME + 4 gives 21,
  // but SCENE_GAME + 5 gives 7.
  const int scenes[] = {2, 6, 16, 20, 21, 7, 8, 22, 23, 24, 25, 26};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ns_sort::sort_mgr::get_scene_index(E::SCENE_GAME + i), scenes[i]);
  EXPECT_EQ(ns_sort::sort_mgr::get_scene_index(E::SET_DEFENSE), -1);
  EXPECT_EQ(ns_sort::sort_mgr::get_scene_index(E::END), -1);
}

TEST_F(sort_test, without_the_services_stat_and_scene_names_are_empty) {
  // Takes away the stat hook only; the scene hook of SetUp stays installed, so the empty scene
  // name below comes from the destroyed scene_mgr.
  ns_ui::widget_links::instance().reset_to_defaults();
  engine::destroy(ns_scene::scene_mgr::instance()->owner());
  app_.step(0.016f);
  EXPECT_EQ(ns_sort::sort_mgr::instance().str_type(E::STAT_HP), "");
  // "Arena" is still in the language table, yet the name is empty: scene names need a live
  // scene_mgr even when their text is a language key.
  EXPECT_EQ(ns_sort::sort_mgr::instance().str_type(E::SCENE_PVP_BASIC), "");
}

TEST(sort_names, the_packaged_languages_name_every_order_of_their_own) {
  engine::app app;
  for (const int lang : {lang_enum::ENG, lang_enum::KR}) {
    // The source must be set before init, which loads the table for the language it reports. The
    // lambda copies lang, so it doesn't refer to the loop variable.
    lang_mgr::instance().set_lang_type_source([lang] { return lang; });
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    for (int t = E::PARTY; t < E::END; ++t) {
      // Stat and scene orders take their names from hooks that this test doesn't install, so they
      // are skipped; the remaining ones must be named by the language files alone.
      if (ns_sort::sort_mgr::instance().get_stat_index(t) >= 0 || ns_sort::sort_mgr::get_scene_index(t) >= 0) continue;
      EXPECT_NE(ns_sort::sort_mgr::instance().str_type(t), "") << "language " << lang << " order " << t;
    }
  }
  // Clears the source first and reloads after, so that later tests don't inherit the last language
  // of the loop.
  lang_mgr::instance().set_lang_type_source(nullptr);
  lang_mgr::instance().init(true);
}

// The card sorter's orders, or what the test lists.
class test_sorter : public sort_abstract {
 public:
  // The override below takes no arguments, so the list reaches it through this static. It is
  // shared by every test_sorter and holds its value until the next make_sorter replaces it.
  static std::vector<sort_type>& next_list() {
    static std::vector<sort_type> list;
    return list;
  }

 protected:
  void init_sort_type_list() override {
    create_sort_type_list();
    for (sort_type t : next_list()) init_sort_type_list_internal(t);
  }
};

class sorter_test : public sort_test {
 protected:
  // The object stays inactive until the caption, drop-down and subscription are in place, so the
  // sorter wakes with everything set. Subscribing before the wake also means that an event raised
  // during start-up would land in picks_.
  test_sorter* make_sorter(std::vector<E::type> in_list) {
    test_sorter::next_list() = std::move(in_list);
    engine::game_object* obj = engine::create_object("sort");
    obj->set_active(false);
    caption_ = obj->add_component<engine::text>();
    dropdown_ = obj->add_component<engine::dropdown>();
    dropdown_->set_caption_text(caption_);
    auto* sorter = obj->add_component<test_sorter>();
    sorter->set_dropdown(dropdown_);
    picked_ = sorter->event_refresh.connect([this](E::type t) { picks_.push_back(t); });
    obj->set_active(true);
    return sorter;
  }

  engine::text* caption_ = nullptr;
  engine::dropdown* dropdown_ = nullptr;
  subscription picked_;
  std::vector<E::type> picks_;
};

TEST_F(sorter_test, options_follow_the_list_and_a_pick_reports_its_order) {
  test_sorter* sorter = make_sorter({E::PARTY, E::LV, E::TYPE});
  EXPECT_EQ(dropdown_->options(), (std::vector<std::string>{"Party", "Level", "Type"}));
  EXPECT_EQ(caption_->get_text(), "Party");
  EXPECT_EQ(sorter->current_sort_type(), E::PARTY);

  sorter->onClick();
  EXPECT_TRUE(dropdown_->is_expanded());
  dropdown_->select_option(1);
  // Exactly one entry: the first order became current on waking without being reported, and only
  // the pick of option 1 was.
  EXPECT_EQ(picks_, std::vector<E::type>{E::LV});
  EXPECT_EQ(sorter->current_sort_type(), E::LV);
  // Three orders fill the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(sorter->get_sort_type(3), E::NONE);
  EXPECT_EQ(sorter->get_sort_type(-1), E::NONE);
  EXPECT_EQ(sorter->get_list_index(E::TYPE), 2);
  EXPECT_EQ(sorter->get_list_index(E::GRADE), -1);
}

TEST_F(sorter_test, selecting_in_code_reports_changes_only_and_ignores_unlisted_orders) {
  test_sorter* sorter = make_sorter({E::PARTY, E::LV, E::TYPE});
  sorter->set_current_sort_type(E::TYPE);
  // Repeats the current order, which must not add a second entry to picks_.
  sorter->set_current_sort_type(E::TYPE);
  EXPECT_EQ(picks_, std::vector<E::type>{E::TYPE});
  EXPECT_EQ(caption_->get_text(), "Type");
  // GRADE isn't in the list, so the current order and the number of reports both stay as they
  // were.
  sorter->set_current_sort_type(E::GRADE);
  EXPECT_EQ(sorter->current_sort_type(), E::TYPE);
  EXPECT_EQ(picks_.size(), 1u);
  sorter->set_current_sort_type_without_notify(E::LV);
  EXPECT_EQ(sorter->current_sort_type(), E::LV);
  EXPECT_EQ(caption_->get_text(), "Level");
  EXPECT_EQ(picks_.size(), 1u) << "the silent setter raises nothing";
}

TEST_F(sorter_test, none_is_refused_and_an_empty_list_leaves_no_options) {
  test_sorter* sorter = make_sorter({});
  // NONE is what an empty sorter reports as its current order, so it can't be a list entry as
  // well.
  EXPECT_FALSE(sorter->init_sort_type_list_internal(E::NONE));
  EXPECT_TRUE(sorter->sort_type_list()->empty());
  EXPECT_FALSE(sorter->refresh_option());
  EXPECT_EQ(dropdown_->option_count(), 0);
  EXPECT_EQ(sorter->current_sort_type(), E::NONE);
}

TEST_F(sorter_test, a_destroyed_sorter_forgets_its_subscribers_and_ignores_its_drop_down) {
  test_sorter* sorter = make_sorter({E::PARTY, E::LV});
  engine::dropdown* dd = dropdown_;
  // Destroys the component alone, not its object, so the drop-down can still be used below.
  engine::destroy(sorter);
  app_.step(0.016f);
  // Index 1 would be LV if the sorter still listened, so an empty picks_ shows that the link is
  // cut.
  dd->set_value(1);
  EXPECT_TRUE(picks_.empty());
}

}  // namespace
