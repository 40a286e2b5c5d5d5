// The multi-item selection pieces over the packaged tables: the filter
// groups' boxes and the candidates they find, the selectable grid and its
// counts, the panel of the item clicked last.
#include <gtest/gtest.h>

#include "item_screens/equipment/overview_popups.h"

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "goods/counted_stores.h"
#include "items/equipment_analyze_mgr.h"
#include "item_screens/equipment/equipment_select_group.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/equipment_select_inven.h"
#include "item_screens/equipment/equipment_select_overview.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "items/equipment_info.h"

namespace {

using namespace equipment_screens_test;
namespace sel = ns_equipment::select;

constexpr int32_t SHIELD = 3;
constexpr int32_t UNIQUE_SWORD = 2;

std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// A missing list and an empty one both come out as an empty vector, so a test that cares which it
// got has to ask has_value() itself.
std::vector<int32_t> indices(const std::optional<sel::info_list>& in_list) {
  std::vector<int32_t> out;
  if (in_list)
    for (const auto& info : *in_list) out.push_back(info->inventory_index());
  return out;
}

std::string label(const engine::game_object* in_item) {
  engine::game_object* obj = in_item->find_child("txt");
  const engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
  return txt ? txt->get_text() : "<none>";
}

std::vector<std::string> labels(const sel::equipment_select_abstract* in_group) {
  std::vector<std::string> out;
  for (const auto& item : in_group->items()) out.push_back(label(item->owner()));
  return out;
}

// Both candidate groups sit on the one root that holds the type and grade boxes, so ticks made
// through type_ reach group_ and analyze_ alike, while those of grade_ narrow group_ alone.
class equipment_select : public equipment_manage_popup {
 protected:
  void SetUp() override {
    equipment_manage_popup::SetUp();
    root_ = engine::create_object("filters");
    type_ = sel::build_select_type(*root_)->get_component<sel::equipment_select_abstract>();
    grade_ = sel::build_select_grade(*root_)->get_component<sel::equipment_select_abstract>();
    group_ = root_->add_component<sel::equipment_select_group>();
    analyze_ = root_->add_component<sel::equipment_select_group_analyze>();
  }
  void TearDown() override {
    engine::destroy(root_);
    equipment_manage_popup::TearDown();
  }
  // Sets the boxes in code, without the event_select_changed that a click sends.
  static void tick(sel::equipment_select_abstract* in_group, bool in_is_select) {
    for (const auto& item : in_group->items()) item->set_select(in_is_select);
  }

  engine::game_object* root_ = nullptr;
  sel::equipment_select_abstract* type_ = nullptr;
  sel::equipment_select_abstract* grade_ = nullptr;
  sel::equipment_select_group* group_ = nullptr;
  sel::equipment_select_group_analyze* analyze_ = nullptr;
};

TEST_F(equipment_select, the_groups_label_their_boxes_and_select_all_leaves_a_and_set_clear) {
  EXPECT_EQ(type_->type(), sel::equipment_select_abstract::group_type::TYPE);
  EXPECT_EQ(grade_->type(), sel::equipment_select_abstract::group_type::GRADE);
  EXPECT_EQ(labels(type_), (std::vector<std::string>{lang("SWORD"), lang("BOW"), lang("CANE"), lang("SHIELD"),
                                                      lang("RING"), lang("NECKLACE")}));
  EXPECT_EQ(labels(grade_), (std::vector<std::string>{lang("GRADE_HIDDEN"), lang("GRADE_D"), lang("GRADE_C"),
                                                       lang("GRADE_B"), lang("GRADE_A"), lang("GRADE_SET")}));
  // All grades are cleared first, so the four ticks read below must come from select_all().
  tick(grade_, false);
  group_->select_all();
  std::vector<int32_t> ticked;
  const auto grades = grade_->select_index_list();
  ASSERT_TRUE(grades.has_value());
  for (const auto& pair : *grades) ticked.push_back(pair.type);
  // The boxes read hidden, D, C, B, A, SET. The first four give -1, 0, 1 and 2; A and SET are
  // missing because select_all() leaves them clear.
  EXPECT_EQ(ticked, (std::vector<int32_t>{-1, 0, 1, 2}));
  const std::vector<sel::type_index_data> types = type_->select_index_list().value_or(std::vector<sel::type_index_data>{});
  ASSERT_EQ(types.size(), 6u);
  EXPECT_EQ(types[1].type, 0);
  EXPECT_EQ(types[1].index, 1);  // the bow
  // Entry 3 is the shield, the fourth label. It carries -1 for its index, unlike the bow, which is
  // type 0 with index 1.
  EXPECT_EQ(types[3].index, -1);
}

TEST_F(equipment_select, only_a_click_on_a_box_reports_a_change) {
  int changes = 0;
  auto sub = equipment_mgr::instance().event_select_changed.connect([&] { ++changes; });
  // Box 0 is cleared in code first, so the click that follows turns it on: one event, and select()
  // reads true.
  type_->items()[0]->set_select(false);
  EXPECT_EQ(changes, 0);
  type_->items()[0]->box()->onClick();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(type_->items()[0]->select());
}

TEST_F(equipment_select, candidates_follow_type_then_grade_then_store_order_without_held_back_items) {
  item(20, SWORD);
  item(21, UNIQUE_SWORD);
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(22, SWORD, 0, 0, true, -1, false);  // locked
  item(23, CANE);
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 23, S::GAME, false, false, false);
  item(24, CANE, 0);  // unidentified
  item(25, RING);
  item(26, SHIELD);
  item(27, SWORD);

  // The boxes run sword, bow, cane, shield, ring, necklace, so swords 20 and 27 lead in store
  // order, then cane 24, shield 26 and ring 25. The locked sword 22 and the worn cane 23 stay out
  // although their type boxes are ticked.
  EXPECT_EQ(indices(group_->target_list()), (std::vector<int32_t>{20, 27, 24, 26, 25}));
  group_->select_all();
  // select_all() clears grades A and SET, and ring 25 drops out with them. The analysis group
  // takes just the unidentified cane 24.
  EXPECT_EQ(indices(group_->target_list()), (std::vector<int32_t>{20, 27, 24, 26}));
  EXPECT_EQ(indices(analyze_->target_list()), (std::vector<int32_t>{24}));

  // With no grade ticked group_ returns no list at all, rather than an empty one. The analysis
  // group does not depend on grades, and loses its list once the types are cleared as well.
  tick(grade_, false);
  EXPECT_FALSE(group_->target_list().has_value());
  EXPECT_TRUE(analyze_->target_list().has_value());
  tick(type_, false);
  EXPECT_FALSE(analyze_->target_list().has_value());
}

class equipment_select_grid : public equipment_select {
 protected:
  void SetUp() override {
    equipment_select::SetUp();
    inven_ = sel::inven::build_select_inven(*root_, true)->get_component<sel::inven::equipment_select_inven>();
  }
  void TearDown() override {
    // The ticket count lives in a singleton that outlasts the fixture, so it goes back to 0 here;
    // otherwise the 2 tickets of the analysis test would carry over into later tests.
    ns_equipment_analyze::equipment_analyze_info_mgr::instance().set_item(ns_equipment_analyze::equipment_analyze_enum::D, 0);
    equipment_select::TearDown();
  }
  std::string count_text() const {
    return inven_->owner()->find_child("txt_count")->get_component<engine::text>()->get_text();
  }
  std::vector<int32_t> selected() const { return indices(inven_->select_info_list()); }

  sel::inven::equipment_select_inven* inven_ = nullptr;
};

TEST_F(equipment_select_grid, analysis_selects_as_many_as_tickets_and_reds_the_count_beyond_them) {
  ns_equipment_analyze::equipment_analyze_info_mgr::instance().set_item(ns_equipment_analyze::equipment_analyze_enum::D, 2);
  for (int32_t i = 30; i < 35; ++i) item(i, CANE, 0);
  ASSERT_TRUE(inven_->set_info(*analyze_->target_list()));
  inven_->select_all(2);
  EXPECT_EQ(selected(), (std::vector<int32_t>{30, 31}));
  const std::string head = lang("SELECT") + " : ";
  // rfind() from position 0 can match at the very start only, which makes this a prefix check.
  EXPECT_EQ(count_text().rfind(head + "2/5\n(", 0), 0u) << count_text();
  EXPECT_NE(count_text().find(" : 2)"), std::string::npos) << count_text();

  // A third picked by hand: the row shows it and the count turns red.
  std::vector<int32_t> heard;
  auto sub = equipment_mgr::instance().event_select.connect([&](int32_t, int32_t in_index) { heard.push_back(in_index); });
  // Row 4 is the fifth, item 34. The limit binds select_all() but not a click, so a third choice
  // is still added; 3 chosen against 2 tickets puts the red tag around the 3.
  sel::inven::item* row = inven_->get_list()->GetItemType(4);
  ASSERT_NE(row, nullptr);
  row->onClick();
  EXPECT_TRUE(row->is_select_shown());
  EXPECT_TRUE(row->is_dark_shown());
  EXPECT_EQ(heard, std::vector<int32_t>{34});
  EXPECT_EQ(count_text().rfind(head + "<color=#FF0000>3</color>/5", 0), 0u) << count_text();
}

TEST_F(equipment_select_grid, a_limited_select_all_leaves_later_choices_and_a_refill_drops_them) {
  for (int32_t i = 30; i < 36; ++i) item(i, SWORD);
  ASSERT_TRUE(inven_->set_info(*group_->target_list()));
  inven_->get_list()->GetItemType(5)->onClick();
  // Row 5, item 35, is already chosen. select_all(3) ticks the first three rows and leaves that
  // one alone, so four stay chosen although the limit is 3.
  inven_->select_all(3);
  EXPECT_EQ(selected(), (std::vector<int32_t>{30, 31, 32, 35}));
  EXPECT_TRUE(inven_->get_list()->GetItemType(0)->is_select_shown());
  inven_->select_none();
  EXPECT_EQ(selected(), std::vector<int32_t>{});
  // Chooses rows again, 0 meaning no limit, so that the refill has a selection to drop; without it
  // the next check would pass on what select_none() left.
  inven_->select_all(0);
  ASSERT_TRUE(inven_->set_info(*group_->target_list()));
  EXPECT_EQ(selected(), std::vector<int32_t>{});
  EXPECT_FALSE(inven_->get_list()->GetItemType(0)->is_select_shown());

  // No candidates: an empty grid has no selection list at all.
  tick(type_, false);
  // With no type ticked there is no target list, so an empty one is passed in. The check reads
  // select_info_list() directly, because selected() would show a missing list as an empty one.
  inven_->set_info(group_->target_list().value_or(sel::info_list{}));
  EXPECT_FALSE(inven_->select_info_list().has_value());
}

class equipment_select_panel : public equipment_select {
 protected:
  void SetUp() override {
    equipment_select::SetUp();
    panel_ = sel::build_select_overview(*root_)->get_component<sel::equipment_select_overview>();
  }
  bool help_shown() const { return panel_->owner()->find_child("btn_help")->active_self(); }

  sel::equipment_select_overview* panel_ = nullptr;
};

TEST_F(equipment_select_panel, shows_the_item_clicked_last_and_opens_its_overview) {
  EXPECT_EQ(panel_->owner()->find_child("txt_name")->get_component<engine::text>()->get_text(), "");
  EXPECT_FALSE(help_shown());
  panel_->onPicClick();  // nothing shown yet
  // The last argument is the reinforcement level, expected below as " +3" after the name. Item 41
  // is unidentified through its 0.
  item(40, SWORD, -1, 3);
  item(41, CANE, 0);

  equipment_mgr::instance().dispatch_select(WEAPON, 40);
  ASSERT_NE(panel_->info(), nullptr);
  const std::string sword = panel_->info()->name();
  EXPECT_EQ(panel_->owner()->find_child("txt_name")->get_component<engine::text>()->get_text(),
            ns_equipment::screen_text::name_grade_line(sword + " +3", 0, "\n"));
  EXPECT_TRUE(help_shown());
  equipment_mgr::instance().dispatch_select(WEAPON, 99);  // not held: unchanged
  EXPECT_EQ(panel_->info()->inventory_index(), 40);
  panel_->onPicClick();
  // Gives the popup time to open before it is looked up. The cast yields null if it is absent or
  // of another class.
  step(10);
  auto* have = dynamic_cast<ns_equipment::overview::equipment_overview_have*>(mgr().get_item(index::EQUIPMENT_OVERVIEW_HAVE));
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(have->contents()->equipment_index(), SWORD);
  EXPECT_FALSE(have->owner()->find_child("btn_equip")->active_self());  // equipping not offered here

  // The same picture click now has to open the hidden overview, since item 41 is unidentified.
  equipment_mgr::instance().dispatch_select(WEAPON, 41);
  panel_->onPicClick();
  step(10);
  auto* hidden =
      dynamic_cast<ns_equipment::overview::equipment_overview_hidden*>(mgr().get_item(index::EQUIPMENT_OVERVIEW_HIDDEN));
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->current_equipment_data()->base_index(), 0);  // the unidentified cane's base row
  EXPECT_TRUE(hidden->owner()->find_child("btn_analyze")->active_self());  // an owned item

  panel_->reset();
  EXPECT_EQ(panel_->info(), nullptr);
  EXPECT_FALSE(help_shown());
}

}  // namespace
