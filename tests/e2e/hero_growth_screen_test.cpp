// The growth tab's gold button held against the devserver: every repeat of
// the held button buys one level, and the level-ups travel as one request a
// second after the last.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_screen_templates.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_level_up.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "session_fixture.h"
#include "support/tap.h"
#include "ui/btn_goods.h"
#include "ui/ui_raycast_mgr.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_unit::hero::hero_enum;

constexpr const char* UID = "1000000000000001";
constexpr hero_enum::index HERO = hero_enum::TIRN;

class hero_growth_screen : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    net().set_db_index(7);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    store().reset();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 100000000);
    ns_hero_ui::register_hero_screen_templates();
  }
  void TearDown() override {
    if (auto* rule = ns_unit::hero::hero_mgr::instance().level_up_rule()) rule->reset();
    ns_unit::hero::hero_links::instance() = {};
    ns_goods::goods_mgr::instance().reset_goods();
    store().reset();
    net().set_db_index(-1);
    fixture::TearDown();
  }
  static ns_unit::hero::hero_info_mgr_my& store() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static int32_t exp_at(int32_t in_lv) {
    return ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, in_lv);
  }
};

TEST_F(hero_growth_screen, a_gold_button_held_two_seconds_sends_one_batch_a_second_after_the_last_level) {
  store().load_from_server(HERO, exp_at(1), 5, 0, 0, 0, 0, 0, false);
  // The tab on the scene's canvas, where the pointer reaches it.
  engine::game_object* tab_obj = engine::instantiate(ns_hero_ui::GROWTH_TAB_TEMPLATE, engine::find("ui"));
  ASSERT_NE(tab_obj, nullptr);
  frame();
  auto* tab = tab_obj->get_component<ns_hero_ui::manage::hero_ability::hero_ability>();
  ASSERT_TRUE(tab->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{2}, int32_t{HERO}})));
  frame();
  auto* button = tab_obj->find_child("btm/level_up/action/btn_action")->get_component<btn_type1>();
  ASSERT_NE(button, nullptr);
  ns_raycast::ui_raycast_mgr::instance().reset();  // as a scene's start does
  int touches = 0;
  const subscription counted = button->event_touch.connect([&touches] { ++touches; });

  // Held 2 s, one frame being 1/20 s: the repeater raises it on the press,
  // after 0.3 s, then every 0.1 s.
  engine::vec2 centre{};
  ASSERT_TRUE(test_support::reachable(*button->owner(), centre));
  engine::input::feed_pointer(centre);
  engine::input::feed_key(engine::key_code::mouse0, true);
  engine::input::feed_touch_count(1);
  for (int f = 0; f <= 40; ++f) frame();
  engine::input::feed_key(engine::key_code::mouse0, false);
  engine::input::feed_touch_count(0);
  frame();
  ASSERT_EQ(touches, 19);
  EXPECT_EQ(store().get_item(HERO)->lv(), 20);
  EXPECT_EQ(count_of("hero_exp_add_req"), 0u);
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 1; }, 40));
  const int32_t exp = exp_at(20) - exp_at(1);
  EXPECT_EQ(fields_of("hero_exp_add_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"exp", std::to_string(exp)}, {"cost", std::to_string(exp * 50)},
                    {"goods_type", "0"}, {"goods_index", "0"}, {"db_idx", "7"}}));
  settle(30);
  EXPECT_EQ(count_of("hero_exp_add_req"), 1u);
  // The panel follows the hero at once.
  EXPECT_EQ(tab_obj->find_child("btm/level_up/action/txt_lv_max")->active_self(), false);
}

}  // namespace
