#include <any>
#include <string>
#include <vector>

#include "abilities/stat_detail.h"
#include "abilities/stat_detail_links.h"
#include "abilities/stat_format_links.h"
#include "engine/ui_dropdown.h"
#include "ui/popup_test_support.h"
#include "ui/sort_enum.h"

namespace {

using namespace ns_stat_detail;
using popup_test::index;
using E = ns_sort::sort_enum;

constexpr ns_popup::popup_builder_row BUILDERS[] = {{index::STAT_DETAIL, build_stat_detail}};

// STAT_DETAIL through the popup manager, with one owned hero (index 7) whose
// attack is raised from 100 to 120.
class stat_detail_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    ns_popup::register_popup_builders(BUILDERS);
    ns_stat::stat_format_links& f = ns_stat::stat_format_links::instance();
    f.str_name = [](int stat) { return "stat" + std::to_string(stat); };
    f.str_stat = [](int, float v, bool, bool, bool) { return std::to_string(static_cast<int>(v)); };
    f.convert_value_for_viewing = [](int, float v, bool, bool) { return v; };
    stat_detail_links& l = stat_detail_links::instance();
    l.scene_name = [](int scene) { return "scene" + std::to_string(scene); };
    // Captures the fixture, so the link must not outlive it; TearDown resets it. Only stat 0 gets
    // an item, which leaves the other stats absent.
    l.refresh_unit = [this](int type, int hero, int, int scene) -> std::optional<stat_detail_unit> {
      refreshed_scene_ = scene;
      if (type != 0 || hero != 7) return std::nullopt;
      stat_detail_unit unit{"Hero", 10, {}};
      unit.stat.value_for_viewing[0] = 120.0f;
      unit.stat.origin_value_for_viewing[0] = 100.0f;
      unit.stat.items[0] = stat_item_view{0, 100.0f, {}, {}};
      return unit;
    };
  }
  void TearDown() override {
    stat_detail_links::instance().reset_to_defaults();
    ns_stat::stat_format_links::instance().reset_to_defaults();
    popup_fixture::TearDown();
  }

  stat_detail* open(std::vector<std::any> in_params) {
    show(index::STAT_DETAIL, std::move(in_params));
    step(2);
    // The cast passes a null item through, which is how the refusal test sees that nothing opened.
    return dynamic_cast<stat_detail*>(mgr().get_item(index::STAT_DETAIL));
  }
  static std::string text_of(stat_detail* in_popup, const char* in_name) {
    return in_popup->owner()->find_child(in_name)->get_component<engine::text>()->get_text();
  }
  // Stays -1 until refresh_unit runs, which shows whether the scene parameter arrived.
  int refreshed_scene_ = -1;
};

TEST_F(stat_detail_test, opens_on_the_overview_with_name_and_scene_and_switches_pages) {
  // Unit type 0, hero 7, no inventory index, scene 3, stage -1, set 0.
  stat_detail* popup = open({0, 7, -1, 3, -1, 0});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(refreshed_scene_, 3);
  EXPECT_EQ(text_of(popup, "txt_name"), "Hero\n(scene3)");
  const std::string overview = text_of(popup, "txt_info");
  // The total is 120 and the unbuffed value 100, so the overview shows the difference as +20.
  EXPECT_EQ(overview.substr(0, overview.find('\n')), "stat0 : 120(<color=#FFFFFF>100</color> +20)");
  EXPECT_TRUE(popup->set_detail(E::STAT_ATK));
  const std::string page = text_of(popup, "txt_info");
  EXPECT_NE(page.find(" : 120\n"), std::string::npos);
  // Both buff lists are empty, so the unbuffed value is the last word on the page.
  EXPECT_EQ(page.substr(page.rfind(' ') + 1), "<color=#FFFFFF>100</color>");
  popup->set_detail(E::STAT_DEF);  // a stat the unit does not carry
  EXPECT_EQ(text_of(popup, "txt_info"), "");
}

TEST_F(stat_detail_test, drop_down_lists_overview_twenty_stats_and_three_formulas) {
  stat_detail* popup = open({0, 7, -1, 3, -1, 0});
  ASSERT_NE(popup, nullptr);
  const auto* list = popup->owner()->find_child("sort_stat")->get_component<sort_stat_detail>()->sort_type_list();
  ASSERT_NE(list, nullptr);
  std::vector<E::type> expect{E::STAT_OVERVIEW};
  // Counts on the stat entries being consecutive in the enum; with the overview and three formulas
  // the list has 24 entries.
  for (int t = E::STAT_ATK; t <= E::STAT_RESISTANCE_SLOW; ++t) expect.push_back(static_cast<E::type>(t));
  expect.insert(expect.end(), {E::STAT_DAMAGE_FORMULA, E::STAT_ATTACK_SPEED_FORMULA, E::STAT_RESISTANCE_FORMULA});
  EXPECT_EQ(*list, expect);
}

TEST_F(stat_detail_test, bad_parameters_or_an_unknown_unit_show_nothing) {
  const std::vector<std::any> bad[] = {
      {0, 7, -1, 3, -1},      // five parameters
      {0, 7, -1, -1, -1, 0},  // scene -1
      {3, 7, -1, 3, -1, 0},   // a monster
      {0, 8, -1, 3, -1, 0},   // a hero the player does not own
  };
  // The first three are turned down by set_info before refresh_unit is called; the last gets past
  // those checks and fails because the link returns no unit.
  for (const auto& params : bad) EXPECT_EQ(open(params), nullptr);
}

}  // namespace
