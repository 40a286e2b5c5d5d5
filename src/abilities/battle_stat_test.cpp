/*
 * Tests the statistics from a recorded hit to a drawn row, with three fixtures. The first sends
 * plain test units through the link's reader and checks the sums, ranks and shares that come out
 * of the stores. The second binds hand-made rows to a single list item and reads back its texts,
 * gauge and taps. The third opens the whole popup, checks its pages and paints it offscreen.
 * Stores and links are shared by the whole process, so the fixtures clean up what they set, or one
 * test's data would show in the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "abilities/battle_stat_info_mgr.h"
#include "abilities/battle_stat_item.h"
#include "abilities/battle_stat_item_data.h"
#include "abilities/battle_stat_list.h"
#include "abilities/battle_stat_mgr.h"
#include "abilities/battle_stat_popup.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/battle_enums.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "engine/window/frame_record.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_battle_stat;
using bse = battle_stat_enum;

// A stand-in battle unit: the stores see it only as an opaque unit pointer
// read through the link.
struct unit {
  unit_view view;
  // Set to make the reader refuse a unit whose pointer is still not null.
  bool destroyed = false;
  // Lets a test pass this struct where the manager wants a unit pointer. The pointer is only ever
  // cast back in read_test_unit, so that reader must be linked whenever one is passed.
  operator const ns_unit::unit*() const { return reinterpret_cast<const ns_unit::unit*>(this); }
};

// Needs no null check, since battle_stat_mgr::read stops a null unit before it calls the reader.
// On refusal out_view is left as it was.
bool read_test_unit(const ns_unit::unit* in_unit, unit_view& out_view) {
  const unit& u = *reinterpret_cast<const unit*>(in_unit);
  if (u.destroyed) return false;
  out_view = u.view;
  return true;
}

unit make_unit(int id, int team) {
  unit u;
  // The unit index is the id plus 100, so unit 1 shows as 101. Keeping the two apart makes a
  // mix-up of row key and unit index fail a test.
  u.view = unit_view{id, team, 0, 100 + id, -1, 5};
  return u;
}

class battle_stat_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults come first, as resetting the links afterwards would drop the test reader.
    battle_stat_links::instance().reset_to_defaults();
    battle_stat_links::instance().read_unit = read_test_unit;
    battle_stat_mgr::instance().reset_stores();
  }
  void TearDown() override {
    battle_stat_mgr::instance().reset_stores();
    battle_stat_links::instance().reset_to_defaults();
  }

  static unit make(int id, int team) { return make_unit(id, team); }
  // A missing table, a missing row and a sum of 0 all give 0, so an expected 0 means that nothing
  // was counted there.
  static int32_t value_of(int team, int type, int id) {
    const battle_stat_info* table = battle_stat_info_mgr::get_info_mgr(team).get_item(type);
    const battle_stat_unit_info* row = table ? table->get_item(id) : nullptr;
    return row ? row->value() : 0;
  }
  // Looks for rows and not for sums, so even a row with the value 0 would fail it. It relies on
  // each type from KILL up to END having a table, filled or not.
  static bool all_empty() {
    for (int team : {0, 1})
      for (int type = bse::KILL; type < bse::END; ++type)
        if (!battle_stat_info_mgr::get_info_mgr(team).get_item(type)->index_list().empty()) return false;
    return true;
  }
  battle_stat_mgr& mgr() { return battle_stat_mgr::instance(); }
};

TEST_F(battle_stat_test, hits_count_under_their_kind_on_each_units_side) {
  const unit a = make(1, 0);
  const unit b = make(2, 1);
  struct row {
    int attack_type;
    int attack_kind;
    int hurt_kind;
  };
  // The last three rows share the ETC kind; 42 shows that a type without a case in add_attack
  // lands there too.
  const row rows[] = {{ns_unit::unit_enum::NORMAL, bse::ATTACK_NORMAL, bse::HURT_NORMAL},
                      {ns_unit::unit_enum::SKILL, bse::ATTACK_SKILL, bse::HURT_SKILL},
                      {ns_unit::unit_enum::REFLECT, bse::ATTACK_ETC, bse::HURT_ETC},
                      {ns_unit::unit_enum::BOMB, bse::ATTACK_ETC, bse::HURT_ETC},
                      {42, bse::ATTACK_ETC, bse::HURT_ETC}};
  for (const row& r : rows) {
    // Without this the sums would pile up over the rows, and the second turn would find 240 in
    // ATTACK_TOTAL instead of 120.
    mgr().reset_stores();
    EXPECT_TRUE(mgr().add_attack(r.attack_type, a, b, 120));
    EXPECT_EQ(value_of(0, bse::ATTACK_TOTAL, 1), 120);
    EXPECT_EQ(value_of(0, r.attack_kind, 1), 120);
    EXPECT_EQ(value_of(1, bse::HURT_TOTAL, 2), 120);
    EXPECT_EQ(value_of(1, r.hurt_kind, 2), 120);
    EXPECT_EQ(value_of(1, bse::ATTACK_TOTAL, 1), 0);  // nothing on the wrong side
    EXPECT_EQ(value_of(0, bse::HURT_TOTAL, 2), 0);
  }
}

TEST_F(battle_stat_test, nothing_is_recorded_for_zero_none_or_missing_units) {
  unit a = make(1, 0);
  const unit b = make(2, 1);
  EXPECT_FALSE(mgr().add_attack(ns_unit::unit_enum::NORMAL, a, b, 0));
  EXPECT_FALSE(mgr().add_attack(ns_unit::unit_enum::NORMAL, nullptr, b, 5));
  EXPECT_EQ(mgr().add_value(bse::NONE, a, 1), -1);
  EXPECT_EQ(mgr().add_value(bse::HEAL, a, 0), -1);
  // The pointer stays valid from here on, so the -1 comes from the reader's refusal and not from
  // the null check.
  a.destroyed = true;
  EXPECT_EQ(mgr().add_value(bse::HEAL, a, 3), -1);
  // A refused call must leave no row behind, which its return value alone does not show.
  EXPECT_TRUE(all_empty());
  // Even good units cannot be read without a reader, so the hit must be refused rather than call
  // an empty link.
  battle_stat_links::instance().read_unit = nullptr;
  EXPECT_FALSE(mgr().add_attack(ns_unit::unit_enum::NORMAL, b, b, 5));
  EXPECT_TRUE(all_empty());
}

TEST_F(battle_stat_test, kills_accumulate_and_team_none_counts_in_my_store) {
  const unit a = make(1, ns_team::team_enum::NONE);
  EXPECT_EQ(mgr().add_value(bse::KILL, a, 1), 1);
  EXPECT_EQ(mgr().add_value(bse::KILL, a, 1), 2);
  // The unit's team is NONE, yet its row is found through team 0, so both lead to the same store.
  EXPECT_EQ(value_of(0, bse::KILL, 1), 2);
  // The first reset has a row to clear and returns true; the second finds the store empty and
  // returns false.
  EXPECT_TRUE(battle_stat_info_mgr_my::instance().reset());
  EXPECT_FALSE(battle_stat_info_mgr_my::instance().reset());
  // NONE and END lie outside the range of real statistics and have no table.
  EXPECT_EQ(battle_stat_info_mgr_my::instance().get_item(bse::NONE), nullptr);
  EXPECT_EQ(battle_stat_info_mgr_my::instance().get_item(bse::END), nullptr);
}

TEST_F(battle_stat_test, ranked_lists_give_shares_and_keep_first_scored_order_on_ties) {
  const unit u1 = make(1, 0), u2 = make(2, 0), u3 = make(3, 0);
  mgr().add_value(bse::HEAL, u1, 100);
  mgr().add_value(bse::HEAL, u2, 300);
  // The total is 100 + 300 = 400, so unit 2 leads with 300 / 400 = 0.75 although it scored second.
  auto items = make_ranked_items(bse::HEAL, 0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->rank(), 1);
  EXPECT_EQ(items[0]->battle_stat_unit_info()->unit_index(), 102);
  EXPECT_FLOAT_EQ(items[0]->battle_stat_unit_info()->percent(), 0.75f);
  EXPECT_FLOAT_EQ(items[1]->battle_stat_unit_info()->percent(), 0.25f);
  EXPECT_EQ(items[1]->total_value(), 400);

  // All three tie at one kill, scored in the order 3, 1, 2. The list must keep that order, so
  // sorting by id or a sort that shuffles equals would fail.
  for (const unit* u : {&u3, &u1, &u2}) mgr().add_value(bse::KILL, *u, 1);
  items = make_ranked_items(bse::KILL, 0);
  ASSERT_EQ(items.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(items[static_cast<size_t>(i)]->battle_stat_unit_info()->percent(), 1.0f / 3, 1e-6);
  EXPECT_EQ(items[0]->battle_stat_unit_info()->unit_index(), 103);
  EXPECT_EQ(items[1]->battle_stat_unit_info()->unit_index(), 101);
  EXPECT_EQ(items[2]->battle_stat_unit_info()->unit_index(), 102);
  // A type without a table and a table without rows both give an empty list.
  EXPECT_TRUE(make_ranked_items(bse::NONE, 0).empty());
  EXPECT_TRUE(make_ranked_items(bse::HURT_ETC, 1).empty());
}

TEST_F(battle_stat_test, long_battles_neither_wrap_the_total_nor_a_row) {
  // This is 2147483637, so a further 100 would pass the 32-bit limit of 2147483647 and the row has
  // to stop there.
  constexpr int32_t big = std::numeric_limits<int32_t>::max() - 10;
  const unit u1 = make(1, 0), u2 = make(2, 0);
  mgr().add_value(bse::ATTACK_TOTAL, u1, big);
  mgr().add_value(bse::ATTACK_TOTAL, u2, big);
  EXPECT_EQ(mgr().add_value(bse::ATTACK_TOTAL, u1, 100), std::numeric_limits<int32_t>::max());
  const auto items = make_ranked_items(bse::ATTACK_TOTAL, 0);
  ASSERT_EQ(items.size(), 2u);
  // The rows hold 2147483647 and 2147483637, together 4294967284, which fits only a 64-bit total.
  // A wrapped total would also spoil the shares of about one half checked below.
  EXPECT_GT(items[0]->total_value(), int64_t{std::numeric_limits<int32_t>::max()});
  EXPECT_NEAR(items[0]->battle_stat_unit_info()->percent(), 0.5f, 1e-6);
  EXPECT_NEAR(items[1]->battle_stat_unit_info()->percent(), 0.5f, 1e-6);
}

TEST_F(battle_stat_test, a_total_below_one_shows_every_row_at_zero) {
  battle_stat_unit_info row(unit_view{1, 0, 0, 1, -1, 1});
  row.add_value(-5);
  // A total of 0 cannot be divided by, so the share is set to 0 and the call returns false.
  EXPECT_FALSE(row.calc_percent(0));
  EXPECT_EQ(row.percent(), 0.0f);
  // Here the total is usable, so the call returns true; the share of -5 / 10 = -0.5 is raised to
  // 0.
  EXPECT_TRUE(row.calc_percent(10));
  EXPECT_EQ(row.percent(), 0.0f);  // clamped to [0, 1]
}

}  // namespace

namespace {

using namespace ns_battle_stat;

// One list item over text and image objects.
class battle_stat_item_test : public ::testing::Test {
 protected:
  void SetUp() override {
    lang_mgr::instance().init(true);
    engine::game_object* root = engine::create_object("item");
    auto text = [root](const char* name) { return engine::create_object(name, root)->add_component<engine::text>(); };
    rank_ = text("txt_rank");
    name_ = text("txt_name");
    lv_ = text("txt_lv");
    percent_ = text("txt_percent");
    value_ = text("txt_value");
    pic_ = engine::create_object("img_pic", root)->add_component<engine::image>();
    gauge_ = engine::create_object("img_gauge", root)->add_component<engine::image>();
    item_ = root->add_component<item>();
    item_->set_refs(rank_, name_, pic_, gauge_, lv_, percent_, value_);
    battle_stat_links& l = battle_stat_links::instance();
    // The made-up name carries both arguments, so the test sees which type and index the item
    // passed on.
    l.unit_name = [](int type, int index) { return "unit" + std::to_string(type) + "_" + std::to_string(index); };
    // Both screens note their call in opened_. Heroes get 1000 added, so 40 means a soldier's
    // inventory index and 1012 the hero with index 12.
    l.show_soldier_overview = [this](int inventory) { opened_.push_back(inventory); return true; };
    l.show_hero_manage = [this](int, int hero) { opened_.push_back(1000 + hero); return true; };
  }
  // Two of the links capture this fixture, so they must be gone before it is destroyed.
  void TearDown() override { battle_stat_links::instance().reset_to_defaults(); }

  void bind(int rank, int team, int unit_type, int32_t value, int64_t total) {
    auto row = std::make_shared<battle_stat_unit_info>(unit_view{1, team, unit_type, 12, 40, 7});
    row->add_value(value);
    // The share stays 0 until it is worked out, so this has to come before the item is set up from
    // the row.
    row->calc_percent(total);
    item_->Setup(std::make_shared<item_data>(rank, team, row, total));
  }

  engine::app app_;
  engine::text *rank_ = nullptr, *name_ = nullptr, *lv_ = nullptr, *percent_ = nullptr, *value_ = nullptr;
  engine::image *pic_ = nullptr, *gauge_ = nullptr;
  item* item_ = nullptr;
  std::vector<int> opened_;
};

TEST_F(battle_stat_item_test, a_row_shows_rank_name_value_gauge_and_rounded_share) {
  // 12345 / 16460 is exactly 0.75, which gives both the 75% text and the gauge's fill.
  bind(2, 0, ns_unit::unit_enum::SOLDIER, 12345, 16460);
  EXPECT_EQ(rank_->get_text(), "#2");
  EXPECT_EQ(name_->get_text(), "unit1_12");
  EXPECT_EQ(value_->get_text(), "12,345");
  EXPECT_EQ(percent_->get_text(), "75%");
  EXPECT_NEAR(gauge_->fill_amount(), 0.75f, 1e-4);
  EXPECT_FALSE(pic_->owner()->active_self());  // no portrait
  // Shares are rounded to one decimal, and a zero decimal is left out: a third reads 33.3%, a
  // quarter 25%.
  const std::pair<float, const char*> shares[] = {{1.0f / 3, "33.3%"}, {0.25f, "25%"}, {0.0f, "0%"}, {1.0f, "100%"}};
  for (const auto& [share, text] : shares) EXPECT_EQ(item::str_percent(share), text);
}

TEST_F(battle_stat_item_test, portrait_taps_open_my_units_screens_and_ignore_enemy_rows) {
  bind(1, 1, ns_unit::unit_enum::HERO, 5, 5);
  item_->onPicClick();
  EXPECT_TRUE(opened_.empty());
  bind(1, 0, ns_unit::unit_enum::SOLDIER, 5, 5);
  item_->onPicClick();
  bind(1, 0, ns_unit::unit_enum::HERO, 5, 5);
  item_->onPicClick();
  bind(1, 0, ns_unit::unit_enum::MONSTER, 5, 5);
  item_->onPicClick();
  // The enemy hero and my monster add nothing, so just the soldier and then the hero remain.
  EXPECT_EQ(opened_, (std::vector<int>{40, 1012}));
}

}  // namespace

namespace {

using namespace ns_battle_stat;
using popup_test::index;

class battle_stat_popup_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().init(true);
    // The templates must be registered before open() asks for the popup.
    register_battle_stat_templates();
    battle_stat_links::instance().read_unit = read_test_unit;
    battle_stat_mgr::instance().reset_stores();
  }
  void TearDown() override {
    battle_stat_mgr::instance().reset_stores();
    battle_stat_links::instance().reset_to_defaults();
    // The base goes down last, after the stores and links that were set on top of it.
    popup_fixture::TearDown();
  }
  // Gives null when the entry found is not a battle_stat, so callers assert the result before
  // using it.
  battle_stat* open() {
    show(index::BATTLE_STAT, {});
    step(2);
    return dynamic_cast<battle_stat*>(mgr().get_item(index::BATTLE_STAT));
  }
  // Follows the same path as init: the outer contents, the inner contents, then the page by name.
  static engine::game_object* page(battle_stat* in_popup, const char* in_name) {
    return in_popup->owner()->find_child("contents")->find_child("contents")->find_child(in_name);
  }
  static std::string help_of(battle_stat* in_popup, const char* in_page) {
    return page(in_popup, in_page)->find_child("txt_help")->get_component<engine::text>()->get_text();
  }
  static list* list_of(battle_stat* in_popup, const char* in_page, const char* in_list) {
    return page(in_popup, in_page)->find_child(in_list)->get_component<list>();
  }
};

TEST_F(battle_stat_popup_test, opens_on_kill_with_both_sides_ranked_and_pages_fill_once) {
  const unit mine = make_unit(1, 0), theirs = make_unit(2, 1);
  // The only kill belongs to the enemy, so on the kill page my list stays empty and theirs has one
  // row.
  battle_stat_mgr::instance().add_value(bse::KILL, theirs, 1);
  battle_stat_mgr::instance().add_attack(ns_unit::unit_enum::SKILL, mine, theirs, 80);
  battle_stat* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().current_type(), battle_stat::KILL);
  EXPECT_TRUE(page(popup, "kill")->active_self());
  EXPECT_EQ(list_of(popup, "kill", "list_my_team")->data_count(), 0);
  EXPECT_EQ(list_of(popup, "kill", "list_enemy_team")->data_count(), 1);

  popup->set_part(battle_stat::ATTACK_SKILL);
  EXPECT_EQ(list_of(popup, "attack_skill", "list_my_team")->data_count(), 1);
  EXPECT_FALSE(page(popup, "kill")->active_self());
  EXPECT_EQ(help_of(popup, "attack_skill"), "Damage dealt by skill attacks.");
  popup->set_part(battle_stat::HURT_TOTAL);
  EXPECT_EQ(help_of(popup, "hurt_total"), "Damage taken from attacks.");
  // The skill hit of 80 also counts in HURT_TOTAL on the side of the unit that took it.
  EXPECT_EQ(list_of(popup, "hurt_total", "list_enemy_team")->data_count(), 1);
  // A later hit does not change a page already built.
  battle_stat_mgr::instance().add_attack(ns_unit::unit_enum::SKILL, theirs, mine, 5);
  // Leaves the page and comes back, since a list refilled on return would now show the enemy's new
  // hit as one row.
  popup->set_part(battle_stat::KILL);
  popup->set_part(battle_stat::ATTACK_SKILL);
  EXPECT_EQ(list_of(popup, "attack_skill", "list_enemy_team")->data_count(), 0);
}

// Each side's rows are drawn in its list, one under the other, each with its
// rank, name, value and share apart, on the kill tab and a damage tab alike.
TEST_F(battle_stat_popup_test, each_tab_draws_its_ranked_rows_in_their_lists) {
  make_tappable_screen({1280.0f, 720.0f});
  battle_stat_links::instance().unit_name = [](int32_t, int32_t in_index) { return "Unit " + std::to_string(in_index); };
  const unit mine = make_unit(1, 0), mine_too = make_unit(3, 0), theirs = make_unit(2, 1);
  // Two kills against one fix the order of the kill tab, and only the first unit deals damage, so
  // the damage tab has a single row.
  battle_stat_mgr::instance().add_value(bse::KILL, mine, 2);
  battle_stat_mgr::instance().add_value(bse::KILL, mine_too, 1);
  battle_stat_mgr::instance().add_attack(ns_unit::unit_enum::SKILL, mine, theirs, 80);
  battle_stat* popup = open();
  ASSERT_NE(popup, nullptr);
  step(30);  // its fade-in over, the tabs take taps
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  for (const char* tab : {"kill", "attack_total"}) {
    SCOPED_TRACE(tab);
    // The popup opens on the kill tab, so only the other one needs a tap.
    if (std::string(tab) != "kill") {
      ASSERT_TRUE(test_support::tap("item_" + std::string(tab), popup->owner(), [this] { step(); }));
    }
    step(2);
    const engine::game_object* my_list = page(popup, tab)->find_child("list_my_team");
    const engine::window::frame_record& frame = painter.paint(app_);
    test_support::screen_box list_box;
    ASSERT_TRUE(test_support::screen_box_of(*my_list, list_box));
    const float height = 720.0f;
    std::vector<std::string> names;
    std::vector<SDL_FRect> runs;
    for (const engine::window::drawn& d : frame.items) {
      if (d.what != engine::window::drawn::kind::text || d.source == nullptr) continue;
      bool in_list = false;
      // Climbs from the text's owner through its parents; texts that never meet my list belong to
      // tabs, help lines or the enemy's list.
      for (const engine::game_object* o = d.source->owner(); o != nullptr && !in_list; o = o->parent()) in_list = o == my_list;
      if (!in_list) continue;
      // The list's box counts upwards from the bottom of the screen and the drawn boxes downwards
      // from the top, so its edges are turned over: a top of 600 becomes 720 - 600 = 120. One unit
      // of slack allows for rounding.
      EXPECT_TRUE(d.box.x >= list_box.left - 1.0f && d.box.x + d.box.w <= list_box.right + 1.0f &&
                  d.box.y >= height - list_box.top - 1.0f && d.box.y + d.box.h <= height - list_box.bottom + 1.0f)
          << "\"" << d.content << "\" outside its list";
      // Two texts collide only when they overlap by more than one unit both across and down, so
      // stacked rows and neighbouring fields pass.
      for (const SDL_FRect& other : runs)
        EXPECT_FALSE(d.box.x < other.x + other.w - 1.0f && other.x < d.box.x + d.box.w - 1.0f &&
                     d.box.y < other.y + other.h - 1.0f && other.y < d.box.y + d.box.h - 1.0f)
            << "\"" << d.content << "\" lies over another text of the list";
      runs.push_back(d.box);
      // Names are gathered in drawing order, so the comparison below checks the ranking as well as
      // the names.
      if (d.content.rfind("Unit ", 0) == 0) names.push_back(d.content);
    }
    const std::vector<std::string> expected = std::string(tab) == "kill" ? std::vector<std::string>{"Unit 101", "Unit 103"}
                                                                         : std::vector<std::string>{"Unit 101"};
    EXPECT_EQ(names, expected);
    // Two kill rows need at least six texts, and the one damage row at least three.
    EXPECT_GE(runs.size(), 3 * expected.size()) << "rank, name, value and share of each row";
  }
}

}  // namespace
