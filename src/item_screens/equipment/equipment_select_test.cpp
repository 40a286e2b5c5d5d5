// The multi-item selection pieces over the packaged tables: the filter
// groups' boxes and the candidates they find.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "item_screens/equipment/equipment_select_group.h"
#include "items/equipment_info.h"

namespace {

using namespace equipment_screens_test;
namespace sel = ns_equipment::select;

constexpr int32_t SHIELD = 3;
constexpr int32_t UNIQUE_SWORD = 2;

std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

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
  tick(grade_, false);
  group_->select_all();
  std::vector<int32_t> ticked;
  const auto grades = grade_->select_index_list();
  ASSERT_TRUE(grades.has_value());
  for (const auto& pair : *grades) ticked.push_back(pair.type);
  EXPECT_EQ(ticked, (std::vector<int32_t>{-1, 0, 1, 2}));
  const std::vector<sel::type_index_data> types = type_->select_index_list().value_or(std::vector<sel::type_index_data>{});
  ASSERT_EQ(types.size(), 6u);
  EXPECT_EQ(types[1].type, 0);
  EXPECT_EQ(types[1].index, 1);  // the bow
  EXPECT_EQ(types[3].index, -1);
}

TEST_F(equipment_select, only_a_click_on_a_box_reports_a_change) {
  int changes = 0;
  auto sub = equipment_mgr::instance().event_select_changed.connect([&] { ++changes; });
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

  EXPECT_EQ(indices(group_->target_list()), (std::vector<int32_t>{20, 27, 24, 26, 25}));
  group_->select_all();
  EXPECT_EQ(indices(group_->target_list()), (std::vector<int32_t>{20, 27, 24, 26}));
  EXPECT_EQ(indices(analyze_->target_list()), (std::vector<int32_t>{24}));

  tick(grade_, false);
  EXPECT_FALSE(group_->target_list().has_value());
  EXPECT_TRUE(analyze_->target_list().has_value());
  tick(type_, false);
  EXPECT_FALSE(analyze_->target_list().has_value());
}

}  // namespace
