/*
 * Tests the equipment and boss ingredient managers together with their overview popups. The
 * fixture writes small language and data files, loads them, empties both stocks and links the
 * stock's delayed refresh to the manager's event. Tests then add stock, call step to let pending
 * work run, and read the labels or the grades that were announced.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/counted_stores.h"
#include "goods/goods_store_links.h"
#include "engine/ui_outline.h"
#include "items/boss_ingredient_mgr.h"
#include "items/boss_ingredient_overview.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_ingredient_overview.h"
#include "ui/popup_test_support.h"

namespace {

using ns_boss_ingredient::boss_ingredient_mgr;
using ns_equipment_ingredient::equipment_ingredient_enum;
using ns_equipment_ingredient::equipment_ingredient_mgr;
using popup_test::index;
using grade = equipment_ingredient_enum;

// The popups can be shown in these tests because SetUp registers these builders.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::EQUIPMENT_INGREDIENT_OVERVIEW, ns_equipment_ingredient::build_equipment_ingredient_overview},
    {index::BOSS_INGREDIENT_OVERVIEW, ns_boss_ingredient::build_boss_ingredient_overview},
};

class ingredients : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // Of the four grades, just A gets a name and description, so the overview test uses A. The
    // files must be written before the init and load_data calls below, which read them.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"INGREDIENT_A","s":"Red stone"},)"
                                    R"({"i":"INGREDIENT_A_DESC","s":"Rare"},{"i":"INGREDIENT_HAVE","s":"Have {0}"},)"
                                    R"({"i":"BOSS_INGREDIENT_1","s":"Dragon scale"}]})");
    content_.write("data/boss_ingredient", R"({"infos":[{"i":0,"n":"BOSS_INGREDIENT_0"},{"i":1,"n":"BOSS_INGREDIENT_1"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_boss_ingredient::local_data::instance().load_data();
    ns_popup::register_popup_builders(BUILDERS);
    // The stocks are singletons, so counts left by an earlier test would otherwise add to this
    // one's.
    stock().init_items();
    ns_boss_ingredient::boss_ingredient_info_mgr::instance().init_items();
    // Without this link a stock change would not reach event_refresh, and the tests listening to
    // it would hear nothing.
    ns_goods::goods_store_links::instance().equipment_ingredient_refresh = [](int32_t in_grade) {
      equipment_ingredient_mgr::instance().dispatch_refresh(in_grade);
    };
  }
  void TearDown() override {
    // The link lives in a singleton and would stay set for later tests, so it is cleared here.
    ns_goods::goods_store_links::instance().equipment_ingredient_refresh = nullptr;
    stock().init_items();
    ns_boss_ingredient::boss_ingredient_info_mgr::instance().init_items();
    ns_boss_ingredient::local_data::instance().dispose();
    popup_fixture::TearDown();
  }
  static ns_equipment_ingredient::equipment_ingredient_info_mgr& stock() {
    return ns_equipment_ingredient::equipment_ingredient_info_mgr::instance();
  }
  // The kind travels as an int32_t inside std::any, so a grade passed here takes the base class's
  // path and not the enumeration branch of kind_param. The result can be null, which callers
  // assert against.
  ns_popup::popup* shown(index in_index, int32_t in_kind) {
    EXPECT_TRUE(show(in_index, {std::any(in_kind)}));
    step(3);
    return mgr().get_item(in_index);
  }
  static engine::text* text(const ns_popup::popup* in_popup, const char* in_name) {
    // The chain is dereferenced without checks, so in_name must be a child of the popup's object.
    return in_popup->owner()->find_child(in_name)->get_component<engine::text>();
  }

  test_content_dir content_;
};

TEST_F(ingredients, grades_outside_d_to_a_have_no_picture_or_name_and_show_white) {
  EXPECT_EQ(equipment_ingredient_mgr::get_color(grade::D), "#FFFFFF");
  EXPECT_EQ(equipment_ingredient_mgr::get_color(-1), "#FFFFFF");
  EXPECT_EQ(equipment_ingredient_mgr::get_color(grade::A), "#DE0067");
  // 4 is END, the first value past A.
  EXPECT_EQ(equipment_ingredient_mgr::get_pic(4), nullptr);
  EXPECT_EQ(equipment_ingredient_mgr::str_name(4), "");
  EXPECT_EQ(equipment_ingredient_mgr::str_name(grade::A), "Red stone");
}

TEST_F(ingredients, a_count_change_announces_its_grade_at_the_delayed_refresh_only) {
  // Declared before sub, so it is destroyed after the connection object whose handler refers to
  // it.
  std::vector<int32_t> heard;
  auto sub = equipment_ingredient_mgr::instance().event_refresh.connect([&](int32_t g) { heard.push_back(g); });
  ASSERT_TRUE(stock().add_item(grade::B, 4, false, false, ""));
  // The change itself is silent; the event comes once step has run the delayed refresh. The
  // comparison below also proves it came exactly once.
  EXPECT_TRUE(heard.empty());
  step(5);
  EXPECT_EQ(heard, (std::vector<int32_t>{grade::B}));
}

TEST_F(ingredients, the_overview_of_a_shows_its_coloured_name_with_an_outline_and_the_grouped_count) {
  // A five-digit count makes the thousands separator visible in the label.
  ASSERT_TRUE(stock().add_item(grade::A, 12345, false, false, ""));
  ns_popup::popup* popup = shown(index::EQUIPMENT_INGREDIENT_OVERVIEW, grade::A);
  ASSERT_NE(popup, nullptr);
  engine::text* name = text(popup, "txt_name");
  EXPECT_EQ(name->get_text(), "<Red stone>");
  const engine::color pink = util_mgr::instance().convert_color_using_string("#DE0067", engine::color{});
  EXPECT_EQ(name->get_color(), pink);
  EXPECT_TRUE(name->owner()->get_component<engine::outline>()->enabled());
  EXPECT_EQ(text(popup, "txt_desc")->get_color(), pink);
  EXPECT_EQ(text(popup, "txt_count")->get_text(), "Have 12,345");
  // Missing or empty parameters are refused, even on a popup that is already showing.
  EXPECT_FALSE(popup->set_info(nullptr));
  EXPECT_FALSE(popup->set_info(std::make_shared<std::vector<std::any>>()));
}

TEST_F(ingredients, boss_ingredients_name_their_rows_follow_the_language_and_count_quietly) {
  EXPECT_EQ(boss_ingredient_mgr::str_name(1), "Dragon scale");
  // The data file has rows 0 and 1, so 5 is unknown and gives an empty name.
  EXPECT_EQ(boss_ingredient_mgr::str_name(5), "");
  EXPECT_EQ(boss_ingredient_mgr::get_pic(-1), nullptr);
  // INGREDIENT_HAVE is written again because the popup's count label further down still needs it.
  // The new name is expected after both the language reload and reset_str.
  content_.write("lang/lang_eng", R"({"infos":[{"i":"BOSS_INGREDIENT_1","s":"Wyrm scale"},{"i":"INGREDIENT_HAVE","s":"Have {0}"}]})");
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  ASSERT_EQ(ns_boss_ingredient::local_data::instance().reset_str(), 1);
  EXPECT_EQ(boss_ingredient_mgr::str_name(1), "Wyrm scale");

  std::vector<int32_t> heard;
  // Listens to the equipment event to show that a change in the boss stock does not raise it, even
  // after the delay.
  auto sub = equipment_ingredient_mgr::instance().event_refresh.connect([&](int32_t g) { heard.push_back(g); });
  ASSERT_TRUE(ns_boss_ingredient::boss_ingredient_info_mgr::instance().add_item(1, 3, false, false, ""));
  step(5);
  EXPECT_EQ(boss_ingredient_mgr::get_count(1), 3);
  EXPECT_TRUE(heard.empty());
  ns_popup::popup* popup = shown(index::BOSS_INGREDIENT_OVERVIEW, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "txt_name")->get_text(), "<Wyrm scale>");
  EXPECT_EQ(text(popup, "txt_count")->get_text(), "Have 3");
  // A boss ingredient shows no description, so the label's whole object is switched off.
  EXPECT_FALSE(text(popup, "txt_desc")->owner()->active_self());
}

}  // namespace
