// The growth tab's gold button held in the composed client against the
// devserver, reached from the map menu through HERO_MANAGE: every repeat of
// the held button buys one level, and the level-ups travel as one request a
// second after the last.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "network/session.h"
#include "support/tap.h"
#include "ui/btn_goods.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_unit::hero::hero_enum;

constexpr hero_enum::index HERO = hero_enum::TIRN;

class hero_growth_screen : public e2e_support::hero_screens_test {
 protected:
  static int32_t exp_at(int32_t in_lv) {
    return ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, in_lv);
  }
  size_t count_of(const std::string& in_name) const { return server_->requests_named(in_name).size(); }
  // The growth tab's gold button for a 5-star hero at Lv.1 with gold for every level.
  btn_type1* gold_button(ns_unit::hero::hero_info*& out_hero) {
    if (!to_the_map()) return nullptr;
    auto& store = ns_unit::hero::hero_info_mgr_my::instance();
    out_hero = store.get_item(HERO).get();
    if (out_hero == nullptr) return nullptr;
    out_hero->set_star(5);
    out_hero->set_exp(exp_at(1));
    out_hero->reset_prev_exp();
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 100000000);
    if (!server_->apply("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "100000000"}})) return nullptr;
    ns_hero_ui::manage::hero_manage* popup = open_hero_manage(static_cast<int32_t>(HERO));
    panel_ = popup ? popup->owner()->find_child("contents/right/ability/btm/level_up") : nullptr;
    if (!panel_ || !panel_->active_in_hierarchy()) return nullptr;  // HERO_MANAGE opens on the growth tab's level-up
    return panel_->find_child("action/btn_action")->get_component<btn_type1>();
  }
  engine::game_object* panel_ = nullptr;
};

TEST_F(hero_growth_screen, a_gold_button_held_two_seconds_sends_one_batch_a_second_after_the_last_level) {
  ns_unit::hero::hero_info* hero = nullptr;
  btn_type1* button = gold_button(hero);
  ASSERT_NE(button, nullptr);
  int touches = 0;
  const subscription counted = button->event_touch.connect([&touches] { ++touches; });

  // Held 2 s: the repeater raises it on the press, after 0.3 s, then every 0.1 s.
  engine::vec2 centre{};
  ASSERT_TRUE(test_support::reachable(*button->owner(), centre));
  engine::input::feed_pointer(centre);
  engine::input::feed_key(engine::key_code::mouse0, true);
  engine::input::feed_touch_count(1);
  for (int f = 0; f <= 120; ++f) tap_step()();
  engine::input::feed_key(engine::key_code::mouse0, false);
  engine::input::feed_touch_count(0);
  tap_step()();
  ASSERT_EQ(touches, 19);
  EXPECT_EQ(hero->lv(), 20);
  EXPECT_EQ(count_of("hero_exp_add_req"), 0u);
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 1; }, 120, 1));
  const int32_t exp = exp_at(20) - exp_at(1);
  EXPECT_EQ(server_->requests_named("hero_exp_add_req")[0].fields,
            (fields{{"uid", KNOWN_UID}, {"idx", "31"}, {"exp", std::to_string(exp)}, {"cost", std::to_string(exp * 50)},
                    {"goods_type", "0"}, {"goods_index", "0"},
                    {"db_idx", ns_network::session::instance().str_db_index()}}));
  settle(90);
  EXPECT_EQ(count_of("hero_exp_add_req"), 1u);
  // The panel follows the hero at once.
  EXPECT_EQ(panel_->find_child("action/txt_lv_max")->active_self(), false);
}

// A touchpad's tap presses and releases within one frame: each still buys a level.
TEST_F(hero_growth_screen, each_quick_tap_on_the_gold_button_buys_one_level) {
  ns_unit::hero::hero_info* hero = nullptr;
  btn_type1* button = gold_button(hero);
  ASSERT_NE(button, nullptr);
  for (int taps = 0; taps < 3; ++taps) {
    ASSERT_TRUE(quick_tap(*button->owner()));
    settle(2);
  }
  EXPECT_EQ(hero->lv(), 4);
  ASSERT_TRUE(run_until([&] { return count_of("hero_exp_add_req") == 1; }, 120, 1));
  EXPECT_EQ(server_->requests_named("hero_exp_add_req")[0].fields[2], (field{"exp", std::to_string(exp_at(4) - exp_at(1))}));
}

}  // namespace
