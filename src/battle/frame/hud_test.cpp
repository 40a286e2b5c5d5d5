// The boss gauge's layers, the battle clock's colours and the base HUD's texts.
#include <gtest/gtest.h>

#include "battle/frame/battle_frame_test_fixture.h"
#include "battle/frame/boss_gauge.h"
#include "battle/frame/hud_abstract.h"
#include "frame/game_event_mgr.h"

namespace ns_scene_ingame {
namespace {

class hud_test : public battle_frame_test {
 protected:
  // The name is what the gauge test compares, so each picture needs its own.
  static engine::sprite_ptr picture(const char* in_name) {
    return std::make_shared<const engine::sprite>(engine::sprite{in_name, "test"});
  }
  static engine::text* text(engine::game_object* in_parent, const char* in_name) {
    return engine::create_object(in_name, in_parent)->add_component<engine::text>();
  }
};

// With a maximum of 300 each third is 100 hp. The step is hp / 100 held to at most 2, and the fill
// is the share of that third: 50 gives step 0 and 0.5, 200 gives step 2 and 0, and the full 300
// stays at step 2 with 1. The background takes the picture at the step's index and the bar the
// next one up, so at step 2 no picture is left and the bar is hidden.
TEST_F(hud_test, the_boss_gauge_shows_the_current_third_over_the_one_below) {
  engine::game_object* root = engine::create_object("gauge");
  // Kept inactive until the parts are handed over, so the gauge does not start without them.
  root->set_active(false);
  auto* gauge = root->add_component<boss_gauge>();
  boss_gauge::parts parts;
  parts.img_gauge_bg = engine::create_object("bg", root)->add_component<engine::image>();
  parts.img_gauge = engine::create_object("bar", root)->add_component<engine::image>();
  parts.txt_name = text(root, "name");
  parts.txt_hp = text(root, "hp");
  parts.tex_items = {picture("low"), picture("mid"), picture("high")};
  gauge->set_parts(parts);
  root->set_active(true);
  auto* boss = static_cast<test_support::test_unit_kind*>(make(team_enum::ENEMY_TEAM, unit_enum::MONSTER, 1001));
  boss->max_hp_ = 300;
  boss->reset_stat();
  struct row {
    int32_t hp;
    int32_t step;
    float fill;
    const char* bar;  // null: hidden
    const char* bg;
  };
  // The hp rises to the maximum and then drops to 50, so a hidden bar also has to come back.
  for (const row& each : {row{100, 1, 0.0f, "high", "mid"}, row{200, 2, 0.0f, nullptr, "high"},
                          row{300, 2, 1.0f, nullptr, "high"}, row{50, 0, 0.5f, "mid", "low"}}) {
    boss->data()->set_hp(each.hp);
    ASSERT_TRUE(gauge->set_info(boss)) << each.hp;
    EXPECT_EQ(gauge->step(), each.step) << each.hp;
    EXPECT_FLOAT_EQ(parts.img_gauge->fill_amount(), each.fill) << each.hp;
    EXPECT_EQ(parts.img_gauge->owner()->active_self(), each.bar != nullptr) << each.hp;
    if (each.bar != nullptr) {
      EXPECT_EQ(parts.img_gauge->get_sprite()->name, each.bar);
    }
    EXPECT_EQ(parts.img_gauge_bg->get_sprite()->name, each.bg) << each.hp;
  }
  EXPECT_TRUE(root->active_self());
  EXPECT_FALSE(gauge->set_gauge(1002, 10));  // another unit's hp
  // Three seconds' worth of frames and two spare, so rounding in the summed steps cannot leave the
  // timer just short.
  for (int i = 0; i < 3.0f / FRAME + 2; ++i) app_.step(FRAME);
  EXPECT_FALSE(root->active_self());  // hidden 3 s after the last change
}

// Only three parts are given, so awake and reset also run here with the others null.
TEST_F(hud_test, the_clock_turns_red_and_larger_under_31_seconds) {
  engine::game_object* root = engine::create_object("hud");
  root->set_active(false);
  auto* hud = root->add_component<hud_abstract>();
  hud_abstract::parts parts;
  parts.txt_battle_time = text(root, "time");
  parts.txt_clear = text(root, "clear");
  parts.txt_fail = text(root, "fail");
  hud->set_parts(parts);
  root->set_active(true);
  game_event_mgr& hub = game_event_mgr::instance();
  // Sent through the hub and not to the handler directly, which also proves the subscription. 31
  // and 30 lie on the two sides of CLOCK_WARN_TIME.
  hub.dispatch_battle_time_refresh(31);
  EXPECT_EQ(parts.txt_battle_time->font_size(), 30);
  EXPECT_EQ(parts.txt_battle_time->get_color(), (engine::color{1.0f, 1.0f, 1.0f, 1.0f}));
  hub.dispatch_battle_time_refresh(30);
  EXPECT_EQ(parts.txt_battle_time->font_size(), 40);
  EXPECT_EQ(parts.txt_battle_time->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 1.0f}));

  EXPECT_TRUE(hud->onTextShow(game_enum::CLEAR));
  EXPECT_TRUE(parts.txt_clear->owner()->active_self());
  // The base refuses WIN, yet the CLEAR text from the call before must be gone.
  EXPECT_FALSE(hud->onTextShow(game_enum::WIN));
  EXPECT_FALSE(parts.txt_clear->owner()->active_self());
  EXPECT_FALSE(parts.txt_fail->owner()->active_self());
}

}  // namespace
}  // namespace ns_scene_ingame
