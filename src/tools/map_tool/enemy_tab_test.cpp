/*
 * Drives the enemy tab inside an editor scene and compares the widgets with the stage record
 * behind them. Some steps act through the widgets and read the entry, others write the entry and
 * read the rows. Tests that write entries straight into the record select stage 1 again, so that
 * the list rebuilds before its rows are read. The fixture puts a monster catalogue behind the
 * shared unit manager, which the boss order and the unit names rely on, and takes it out again
 * after each test.
 */
#include "tools/map_tool/enemy_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/lang_mgr.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "units/monster_catalogue.h"
#include "units/monster_local_data.h"
#include "units/unit_mgr.h"

namespace ns_map_tool {
namespace {

using kind = ns_unit::unit_enum::unit_type;
using u = ns_unit::unit_enum;
using control::enemy::type::item;

// The editor with stages 0..2, the enemy tab shown and stage 1 selected.
class enemy_tab_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(2);
    tab_ = show_tab<control::enemy::enemy>(control::control::ENEMY, "enemy");
    // The fatal checks stop the setup here, before a null tab or list is used.
    ASSERT_NE(tab_, nullptr);
    list_ = tab_->entry_list();
    ASSERT_NE(list_, nullptr);
    stage_ = table().get_item(1).get();
    tool().set_select_index(1);
    // The monster table (monster 29 is a boss) behind the unit manager.
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ns_unit::unit_mgr::instance().set_catalogue(u::MONSTER, &monsters_);
  }
  void TearDown() override {
    // The unit manager is shared and holds the address of a fixture member, so it must let go of
    // it before monsters_ is destroyed.
    ns_unit::unit_mgr::instance().set_catalogue(u::MONSTER, nullptr);
    editor_scene_fixture::TearDown();
  }
  // An entry written straight into the record.
  int32_t add_entry(kind in_type, int32_t in_index, int32_t in_stage_lv) {
    // add_enemy chooses the key, and the setters then fill the entry under it. No row is touched,
    // so the caller has to have the list rebuilt.
    const int32_t key = stage_->add_enemy();
    stage_->set_enemy_info(key, in_type, in_index);
    stage_->set_enemy_stage_lv(key, in_stage_lv);
    return key;
  }
  item* row_of(int32_t in_key) const {
    // Rows are looked up by key because sorting can put them in another order than the entries
    // were added.
    for (item* row : list_->items())
      if (row->index() == in_key) return row;
    return nullptr;
  }
  static void pick(control::enemy::type::unit_type* in_selector, kind in_type) {
    // The dropdown takes a list position, not a type value, so the type is translated first.
    in_selector->list()->set_value(in_selector->get_list_index(in_type));
  }

  control::enemy::enemy* tab_ = nullptr;
  control::enemy::type::list* list_ = nullptr;
  ::map::stage_data* stage_ = nullptr;
  ns_unit::monster::monster_catalogue monsters_;
};

// Removing key 1 out of 0, 1 and 2 leaves a gap, which the next add must fill instead of taking 3.
TEST_F(enemy_tab_test, a_new_entry_takes_the_smallest_free_key_and_starts_as_monster_zero) {
  for (int i = 0; i < 3; ++i) list_->onItemAdd();
  ASSERT_EQ(stage_->enemy_index_list(), (std::vector<int32_t>{0, 1, 2}));
  const auto& first = *stage_->get_enemy_item(0);
  EXPECT_EQ(first.data_.type_, u::MONSTER);
  EXPECT_EQ(first.data_.index_, 0);
  EXPECT_EQ(first.stage_lv_, -1);
  EXPECT_EQ(first.count_max_, -1);
  EXPECT_EQ(first.tower_unit_type_, u::NONE);
  EXPECT_EQ(first.tower_floor_, -1);

  int refreshed = 0;
  // Connected after the three adds, so the counter sees only what the removal sends.
  auto sub = tool().event_enemy_refresh.connect([&refreshed](int32_t) { ++refreshed; });
  row_of(1)->onItemRemove();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(list_->count_caption(), "Count 2");
  list_->onItemAdd();
  EXPECT_TRUE(stage_->get_enemy_item(1));
  // The new row is last although its key 1 is lower than the 2 already listed: an added row goes
  // to the end, not into key order.
  EXPECT_EQ(list_->get_last_item()->index(), 1);
  EXPECT_EQ(list_->count_caption(), "Count 3");

  // Stage 2 has no entries, so the caption must follow the selection and not keep the 3 of stage
  // 1.
  tool().set_select_index(2);
  EXPECT_EQ(list_->count_caption(), "Count 0");
}

// MONSTER_BIG leads in spite of its level 1 because it counts as a boss. The level 5 MONSTER comes
// next, and the four level 2 entries follow by falling type value, MONSTER, GAME_OBJ, HERO, with
// TOWER after them.
TEST_F(enemy_tab_test, rows_sort_boss_first_then_level_then_type_with_towers_last) {
  add_entry(u::MONSTER, 3, 5);
  add_entry(u::TOWER, 0, 2);
  add_entry(u::HERO, 0, 2);
  add_entry(u::MONSTER_BIG, 1, 1);
  add_entry(u::GAME_OBJ, 0, 2);
  add_entry(u::MONSTER, 3, 2);
  // Stage 1 is already selected; selecting it again makes the list pick up the entries written
  // above.
  tool().set_select_index(1);
  std::vector<std::pair<int, int>> shown;
  for (const item* row : list_->items()) shown.emplace_back(row->select_unit_type(), row->stage_lv());
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{
                       {u::MONSTER_BIG, 1}, {u::MONSTER, 5}, {u::MONSTER, 2}, {u::GAME_OBJ, 2}, {u::HERO, 2}, {u::TOWER, 2}}));
}

TEST_F(enemy_tab_test, the_index_caption_names_the_unit_with_its_suffix) {
  using control::enemy::type::unit_index;
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // The boss suffix expected for monster 29 depends on the loaded table, so that is settled before
  // the captions are compared.
  ASSERT_TRUE(units.is_boss(u::MONSTER, 29));
  struct row {
    kind type;
    int32_t index;
    const char* suffix;
  };
  // The suffix depends on type and index together: index 43 has one as a MONSTER and none as a
  // HERO.
  for (const row& r : {row{u::MONSTER, 43, "독"}, row{u::MONSTER, 81, "BLACK"}, row{u::MONSTER, 29, "(보스)"},
                       row{u::MONSTER_BIG, 7, "(보스)"}, row{u::GAME_OBJ, 4, "지상"}, row{u::GAME_OBJ, 12, "아래"},
                       row{u::HERO, 43, ""}})
    EXPECT_EQ(unit_index::get_unit_name_add(r.type, r.index), r.suffix) << r.type << " " << r.index;
  const std::string name = units.str_unit_name(u::MONSTER, 29);
  // With an empty name the caption checks below would prove nothing about the name part.
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(unit_index::str_caption(u::MONSTER, 29), name + " (보스)");
  // Monster 3 has no suffix, so its caption must be the bare name without a trailing space.
  EXPECT_EQ(unit_index::str_caption(u::MONSTER, 3), units.str_unit_name(u::MONSTER, 3));

  // Typed into a row: the caption follows and the entry takes the index.
  list_->onItemAdd();
  item* row = list_->get_last_item();
  row->sub_normal()->index_field()->owner()->find_child("input")->get_component<engine::input_field>()->set_text("29");
  EXPECT_EQ(row->sub_normal()->index_field()->caption(), name + " (보스)");
  EXPECT_EQ(stage_->get_enemy_item(row->index())->data_.index_, 29);
  // Text that is not a number does not keep the old index: the 29 stored just before becomes 0.
  row->sub_normal()->index_field()->owner()->find_child("input")->get_component<engine::input_field>()->set_text("x");
  EXPECT_EQ(stage_->get_enemy_item(row->index())->data_.index_, 0);
}

TEST_F(enemy_tab_test, tower_rows_switch_panels_and_keep_the_tower_fields) {
  list_->onItemAdd();
  item* row = list_->get_last_item();
  const int32_t key = row->index();
  // Picking TOWER swaps the active panel and starts the tower fields at MONSTER 0 on floor 1,
  // while the stage level stays unset at -1.
  pick(row->type_selector(), u::TOWER);
  EXPECT_EQ(row->current_sub_type(), item::sub_type::TOWER);
  EXPECT_TRUE(row->sub_tower()->owner()->active_self());
  EXPECT_FALSE(row->sub_normal()->owner()->active_self());
  EXPECT_EQ(row->select_tower_unit_type(), u::MONSTER);
  EXPECT_EQ(row->select_tower_unit_index(), 0);
  EXPECT_EQ(row->tower_floor(), 1);
  EXPECT_EQ(row->stage_lv(), -1);
  ::map::stage_unit_data& entry = *stage_->get_enemy_item(key);
  EXPECT_EQ(entry.data_.type_, u::TOWER);
  EXPECT_EQ(entry.data_.index_, 0);

  // A new tower unit resets its index and writes the floor shown.
  pick(row->sub_tower()->type_selector(), u::SOLDIER);
  EXPECT_EQ(entry.tower_unit_type_, u::SOLDIER);
  EXPECT_EQ(entry.tower_unit_index_, 0);
  EXPECT_EQ(entry.tower_floor_, 1);
  row->sub_tower()->owner()->find_child("input_tower_floor")->get_component<engine::input_field>()->set_text("4");
  EXPECT_EQ(entry.tower_floor_, 4);

  // Add and clone copies the tower row, panel and fields.
  list_->onItemAddAndClone();
  item* copy = list_->get_last_item();
  EXPECT_EQ(copy->current_sub_type(), item::sub_type::TOWER);
  // The copy has its own key, so its record is read separately; this shows that the fields were
  // stored and not merely displayed in the new row.
  const ::map::stage_unit_data& copied = *stage_->get_enemy_item(copy->index());
  EXPECT_EQ(copied.data_.type_, u::TOWER);
  EXPECT_EQ(copied.tower_unit_type_, u::SOLDIER);
  EXPECT_EQ(copied.tower_floor_, 4);

  // Going back to MONSTER changes only which panel and type are in use. The SOLDIER and floor 4
  // chosen before stay in the entry.
  pick(row->type_selector(), u::MONSTER);
  EXPECT_EQ(row->current_sub_type(), item::sub_type::NORMAL);
  EXPECT_EQ(entry.data_.type_, u::MONSTER);
  EXPECT_EQ(entry.tower_unit_type_, u::SOLDIER);
  EXPECT_EQ(entry.tower_floor_, 4);
}

// The tower fields get values other than the defaults of a fresh tower row, so a row that wrote
// its defaults while being filled would show up as a changed entry.
TEST_F(enemy_tab_test, showing_the_entries_writes_nothing_and_the_numbers_write_through) {
  const int32_t tower = add_entry(u::TOWER, 0, 3);
  ::map::stage_unit_data& t = *stage_->get_enemy_item(tower);
  t.tower_unit_type_ = u::GAME_OBJ;
  t.tower_unit_index_ = 2;
  t.tower_floor_ = 7;
  t.count_min_ = 2;
  const int32_t monster = add_entry(u::MONSTER, 3, 4);
  stage_->get_enemy_item(monster)->lv_add_ = 9;
  stage_->scaling().count_start_ = 5;
  // Taken by value, so that they keep the state from before the rows are shown.
  const ::map::stage_unit_data tower_before = t;
  const ::map::stage_unit_data monster_before = *stage_->get_enemy_item(monster);
  tool().set_select_index(1);
  // The rows are filled a second time, since refreshing existing rows must not write either.
  list_->refresh();
  EXPECT_EQ(*stage_->get_enemy_item(tower), tower_before);
  EXPECT_EQ(*stage_->get_enemy_item(monster), monster_before);
  EXPECT_EQ(row_of(tower)->tower_floor(), 7);
  EXPECT_EQ(row_of(tower)->select_tower_unit_type(), u::GAME_OBJ);

  // The seven numbers: all but the count maximum refresh the stage's item.
  std::vector<int32_t> refreshed;
  // Records the stage index of each event, so one comparison checks both how often it fired and
  // for which stage.
  auto sub = tool().event_stage_item_refresh.connect([&refreshed](int32_t in_index) { refreshed.push_back(in_index); });
  auto input = [](const char* in_name) {
    return engine::find(std::string("map_tool/canvas/control/enemy/") + in_name)->get_component<engine::input_field>();
  };
  EXPECT_EQ(input("input_start_count")->text(), "5");
  input("input_start_count")->set_text("12");
  EXPECT_EQ(stage_->scaling().count_start_, 12);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{1}));
  // A blank text stores -1. No event may follow, which the final comparison proves: its two
  // entries belong to the start count and the last level input.
  input("input_max_count")->set_text("");
  EXPECT_EQ(stage_->scaling().count_max_, -1);
  input("input_add_lv_11")->set_text("3");
  EXPECT_EQ(stage_->scaling().lv_add_11_, 3);
  EXPECT_EQ(refreshed, (std::vector<int32_t>{1, 1}));

  // A count edit writes all four of the row's numbers.
  item* row = row_of(monster);
  // The row writes its four inputs back together, so count_min_ stays -1 and lv_add_ stays 9 only
  // if the row was showing those values correctly.
  row->sub_normal()->owner()->find_child("input_count_max")->get_component<engine::input_field>()->set_text("6");
  const ::map::stage_unit_data& m = *stage_->get_enemy_item(monster);
  EXPECT_EQ(m.count_max_, 6);
  EXPECT_EQ(m.count_min_, -1);
  EXPECT_EQ(m.lv_add_, 9);
}

}  // namespace
}  // namespace ns_map_tool
