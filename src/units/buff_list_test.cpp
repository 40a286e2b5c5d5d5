/*
 * Drives buff_list, the shared pool and the ui_scene overlay through a small running app with
 * templates registered in code. Each test shows buffs on a unit, steps whole frames so that loads
 * and animations advance, then checks the list, the icon and its animation. The row link, the pool
 * and the diagnostic sink are shared by the whole process, so the fixture sets up what it needs
 * and clears it afterwards.
 */
#include "units/buff_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "frame/resource_loader.h"
#include "units/buff_icons.h"
#include "units/buff_pool.h"
#include "units/ui_scene.h"
#include "units/unit_view_links.h"
#include "units/unit_view_test_support.h"

namespace {

using ns_buff::buff_abstract;
using ns_buff::buff_enum;
constexpr float FRAME = 1.0f / 60.0f;

// Fills the bare object of a template with an icon, its model and its box. Only the slow icon gets
// a text, because its init and set_ratio return false without one.
template <class Icon>
void build_icon(engine::game_object& in_root) {
  auto* icon = in_root.add_component<Icon>();
  icon->set_model_obj(unit_view_test::add_skeleton_picture(in_root, "buff_icon"));
  icon->set_rect_collider(unit_view_test::add_frame_box(in_root, {0.0f, 0.2f, 0.0f}, {0.4f, 0.4f, 1.0f}));
  if constexpr (std::is_same_v<Icon, ns_buff::buff_slow>)
    icon->set_text(engine::create_object("txt", &in_root)->add_component<engine::text>());
}

struct buff_list_fixture : ::testing::Test {
  engine::app the_app;
  std::vector<std::string> reports;
  ns_unit::unit* owner = nullptr;

  void SetUp() override {
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { reports.emplace_back(in_text); });
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::register_template("buff/stun", build_icon<buff_abstract>);
    engine::register_template("buff/slow", build_icon<ns_buff::buff_slow>);
    engine::register_template("buff/shield", build_icon<ns_buff::buff_shield>);
    engine::register_template("buff/dazzle_attack", build_icon<buff_abstract>);
    // Adds no component at all, for the test of a template that holds no icon.
    engine::register_template("buff/broken", [](engine::game_object&) {});
    // The fourth value of a row is the show position. At 3 the icon sits on top of the body; the
    // -1 of POISON makes show_buff refuse it. Indices without a case have no row and are refused
    // as well.
    ns_unit::unit_view_links::instance().buff_row = [](int32_t in_index) -> std::optional<ns_unit::buff_icon_row> {
      switch (in_index) {
        case buff_enum::STUN: return ns_unit::buff_icon_row{in_index, 1, "stun", 3, 5};
        case buff_enum::SLOW: return ns_unit::buff_icon_row{in_index, 1, "slow", 4, -1};
        case buff_enum::SHIELD: return ns_unit::buff_icon_row{in_index, 0, "shield", 0, -1};
        case buff_enum::DAZZLE_ATTACK: return ns_unit::buff_icon_row{in_index, 1, "dazzle_attack", 3, -1};
        case buff_enum::POISON: return ns_unit::buff_icon_row{in_index, 1, "poison", -1, -1};
        case buff_enum::CURSE: return ns_unit::buff_icon_row{in_index, 1, "broken", 3, -1};
        default: return std::nullopt;
      }
    };
    owner = unit_view_test::make_unit("hero", 0.8f, 1.2f);
  }
  // Without this a pooled icon would be handed to the next test, and the sink would keep a pointer
  // to a destroyed fixture.
  void TearDown() override {
    ns_unit::unit_view_links::instance().reset_to_defaults();
    ns_buff::buff_pool::instance().dispose_items();
    engine::set_diagnostic_sink({});
  }
  // Time advances only here, so 13 frames are 13/60, about 0.22 seconds of animation.
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) the_app.step(FRAME);
  }
  static std::string ani(const buff_abstract* in_icon) { return in_icon->model()->current_ani_name(); }
};

// The request is true and recorded at once, while the icon itself exists only after the next step.
// A second show in between must not start a second load, which the count of 1 confirms.
TEST_F(buff_list_fixture, an_icon_loads_one_frame_later_on_its_show_position_and_plays_show_then_normal) {
  ns_buff::buff_list list;
  ASSERT_TRUE(list.show_buff(buff_enum::STUN, owner, 0.0f));
  EXPECT_EQ(list.get_buff(buff_enum::STUN), nullptr);
  EXPECT_TRUE(list.has_buff(buff_enum::STUN));
  EXPECT_TRUE(list.show_buff(buff_enum::STUN, owner, 0.0f));  // still one request
  run(1);
  buff_abstract* icon = list.get_buff(buff_enum::STUN);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(icon->owner()->name(), "buff_STUN");
  EXPECT_EQ(icon->owner()->parent(), owner->owner());
  EXPECT_FLOAT_EQ(icon->owner()->local_position().y, 1.2f);  // CENTER_TOP of the body
  EXPECT_FLOAT_EQ(icon->model()->animation_transform()->local_position().y, 0.0f);  // frame bottom on the origin
  EXPECT_EQ(ani(icon), "show");
  // Long enough for "show" to end and "normal" to follow.
  run(13);
  EXPECT_EQ(ani(icon), "normal");
}

// Covers the two ways a show can go without a new icon: an update of one already visible, and a
// refusal.
TEST_F(buff_list_fixture, the_slow_text_follows_the_ratio_without_showing_again_and_rows_without_place_show_nothing) {
  ns_buff::buff_list list;
  list.show_buff(buff_enum::SLOW, owner, 0.3f);
  // One frame loads the icon and the others let "show" finish, so a restart would be visible
  // below.
  run(20);
  auto* slow = dynamic_cast<ns_buff::buff_slow*>(list.get_buff(buff_enum::SLOW));
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->text()->get_text(), "-30%");
  ASSERT_TRUE(list.show_buff(buff_enum::SLOW, owner, 0.125f));
  // 0.125 is 12.5 percent, which keeps its one decimal, while 0.3 above is written without one.
  EXPECT_EQ(slow->text()->get_text(), "-12.5%");
  // Still "normal": a visible icon gets show_if_hiding, which does nothing to one that is not
  // hiding.
  EXPECT_EQ(ani(slow), "normal");
  EXPECT_FALSE(slow->set_ratio(0.0f));
  EXPECT_FALSE(list.show_buff(buff_enum::POISON, owner, 0.0f));  // "s_p" -1
  EXPECT_FALSE(list.show_buff(buff_enum::NONE, owner, 0.0f));
  EXPECT_FALSE(list.show_buff(buff_enum::HEAL, owner, 0.0f));  // no row
  EXPECT_FALSE(list.show_buff(buff_enum::STUN, nullptr, 0.0f));
  // Gives a wrongly accepted request time to load; the count would then exceed 1.
  run(2);
  EXPECT_EQ(list.count(), 1);
}

// Follows one icon through a hide that is cut short, a hide that completes, and its reuse by
// another unit.
TEST_F(buff_list_fixture, hide_plays_hide_then_pools_and_a_show_during_hide_keeps_the_icon) {
  ns_buff::buff_list list;
  list.show_buff(buff_enum::DAZZLE_ATTACK, owner, 0.0f);
  run(20);
  buff_abstract* icon = list.get_buff(buff_enum::DAZZLE_ATTACK);
  ASSERT_TRUE(list.hide_buff(buff_enum::DAZZLE_ATTACK));
  // Five frames are inside the "hide" animation, which is over after 13.
  run(5);
  EXPECT_EQ(list.get_buff(buff_enum::DAZZLE_ATTACK), icon);  // still counts while "hide" plays
  ASSERT_TRUE(list.show_buff(buff_enum::DAZZLE_ATTACK, owner, 0.0f));
  EXPECT_EQ(ani(icon), "show");
  // Well past the end of the interrupted "hide", so an end that still took effect would have
  // removed the icon by now.
  run(30);
  EXPECT_EQ(list.get_buff(buff_enum::DAZZLE_ATTACK), icon);
  list.hide_buff(buff_enum::DAZZLE_ATTACK);
  // Now "hide" runs out and event_hide reaches onHide, which drops the entry and pools the icon
  // inactive.
  run(13);
  EXPECT_EQ(list.get_buff(buff_enum::DAZZLE_ATTACK), nullptr);
  EXPECT_FALSE(icon->owner()->active_self());
  // Neither an icon nor a request is left, so there is nothing to hide.
  EXPECT_FALSE(list.hide_buff(buff_enum::DAZZLE_ATTACK));
  // Another unit takes the pooled icon, reparented, with no load.
  ns_unit::unit* other = unit_view_test::make_unit("soldier", 0.6f, 1.0f);
  ns_buff::buff_list others;
  ASSERT_TRUE(others.show_buff(buff_enum::DAZZLE_ATTACK, other, 0.0f));
  // No frame has run since the request, so the icon can only have come from the pool.
  EXPECT_EQ(others.get_buff(buff_enum::DAZZLE_ATTACK), icon);
  EXPECT_EQ(icon->owner()->parent(), other->owner());
  EXPECT_FLOAT_EQ(icon->owner()->local_position().y, 1.0f);
}

// Two lists hold a STUN icon each, and the order of their resets decides which one a third list
// receives.
TEST_F(buff_list_fixture, reset_takes_every_icon_off_at_once_and_the_pool_gives_the_newest_first) {
  ns_buff::buff_list list;
  ns_buff::buff_list second;
  ns_unit::unit* other = unit_view_test::make_unit("soldier", 0.6f, 1.0f);
  list.show_buff(buff_enum::STUN, owner, 0.0f);
  second.show_buff(buff_enum::STUN, other, 0.0f);  // each unit loads its own
  list.show_buff(buff_enum::SHIELD, owner, 0.0f);
  run(20);
  int hidden_events = 0;
  // Counts event_hide on an icon of the list, to show that reset takes icons off without raising
  // it.
  auto counted = list.get_buff(buff_enum::STUN)->event_hide.connect([&](buff_abstract*) { ++hidden_events; });
  buff_abstract* stun_second = second.get_buff(buff_enum::STUN);
  ASSERT_TRUE(list.reset());
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(hidden_events, 0);
  EXPECT_FALSE(list.reset());
  // Pushed after the first list's STUN icon, this one is the newest in the pool and is the next to
  // be popped.
  second.reset();
  ns_buff::buff_list third;
  third.show_buff(buff_enum::STUN, unit_view_test::make_unit("third", 1, 1), 0.0f);
  EXPECT_EQ(third.get_buff(buff_enum::STUN), stun_second);
}

// One request is cancelled by hide_buff and the other by reset, both before the frame in which
// their icons arrive.
TEST_F(buff_list_fixture, a_buff_hidden_or_reset_before_its_icon_loads_gets_no_icon_and_the_icon_is_pooled) {
  ns_buff::buff_list list;
  list.show_buff(buff_enum::DAZZLE_ATTACK, owner, 0.0f);
  EXPECT_TRUE(list.has_buff(buff_enum::DAZZLE_ATTACK));  // the unit searches its own side from now
  ASSERT_TRUE(list.hide_buff(buff_enum::DAZZLE_ATTACK));
  EXPECT_FALSE(list.has_buff(buff_enum::DAZZLE_ATTACK));
  list.show_buff(buff_enum::STUN, owner, 0.0f);
  list.reset();
  // Both loads complete here, and onMakeComplete finds no request for either.
  run(1);
  EXPECT_FALSE(list.has_buff(buff_enum::DAZZLE_ATTACK));
  EXPECT_EQ(list.count(), 0);
  // Popping directly from the pool proves that the icon was made and kept, not lost with the
  // cancelled request.
  auto* pooled = dynamic_cast<buff_abstract*>(ns_buff::buff_pool::instance().pop(buff_enum::DAZZLE_ATTACK));
  ASSERT_NE(pooled, nullptr);
  EXPECT_FALSE(pooled->owner()->active_self());
  EXPECT_NE(ns_buff::buff_pool::instance().pop(buff_enum::STUN), nullptr);
}

// Target finding reads the record (the dazzle switch): it must not depend on
// whether an icon can be made.
TEST_F(buff_list_fixture, a_buff_is_recorded_whether_or_not_its_icon_can_come) {
  // Replaces the fixture's rows: every index now has one, but "not_packaged" matches no registered
  // template.
  ns_unit::unit_view_links::instance().buff_row = [](int32_t in_index) -> std::optional<ns_unit::buff_icon_row> {
    return ns_unit::buff_icon_row{in_index, 1, in_index == buff_enum::STUN ? "stun" : "not_packaged", 3, -1};
  };
  ns_buff::buff_list list;
  ASSERT_TRUE(list.show_buff(buff_enum::DAZZLE_ATTACK, owner, 0.0f));  // no such asset
  run(2);
  // The request stays pending for as long as no icon comes, and only a hide or a reset ends it.
  EXPECT_TRUE(list.has_buff(buff_enum::DAZZLE_ATTACK));
  EXPECT_EQ(list.get_buff(buff_enum::DAZZLE_ATTACK), nullptr);
  ASSERT_TRUE(list.hide_buff(buff_enum::DAZZLE_ATTACK));
  EXPECT_FALSE(list.has_buff(buff_enum::DAZZLE_ATTACK));

  // A headless run has no template loader at all.
  engine::destroy(engine::find("loader"));
  // The destroyed loader goes at the end of a frame, so one must pass before the next show.
  run(1);
  ASSERT_TRUE(list.show_buff(buff_enum::STUN, owner, 0.0f));
  run(2);
  EXPECT_TRUE(list.has_buff(buff_enum::STUN));
  EXPECT_EQ(list.count(), 0);
  // Would return false, as there is no icon, yet it still clears the request.
  list.reset();
  EXPECT_FALSE(list.has_buff(buff_enum::STUN));
}

// CURSE maps to the "broken" template. The show still succeeds because the buff is recorded, and
// the failure appears only as a single report that names the template.
TEST_F(buff_list_fixture, a_template_without_an_icon_is_destroyed_and_named) {
  ns_buff::buff_list list;
  ASSERT_TRUE(list.show_buff(buff_enum::CURSE, owner, 0.0f));
  run(1);
  EXPECT_EQ(list.get_buff(buff_enum::CURSE), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("buff/broken"), std::string::npos);
  EXPECT_EQ(owner->owner()->find_child("broken"), nullptr);  // destroyed at the end of the frame
}

// Checks the overlay's pass through to the shield icon, then the placing of the gauges under the
// same unit.
TEST_F(buff_list_fixture, the_overlay_plays_the_shield_hurt_and_places_its_gauges) {
  ns_unit::ui_scene overlay;
  // With no shield shown there is no icon to play the hit.
  EXPECT_FALSE(overlay.buff_shield_hurt());
  overlay.buff_show(buff_enum::SHIELD, owner, 0.0f);
  run(20);
  ASSERT_NE(overlay.buff_get_shield(), nullptr);
  ASSERT_TRUE(overlay.buff_shield_hurt());
  EXPECT_EQ(ani(overlay.buff_get_shield()), "damaged");
  // "damaged" does not loop, so the icon is back to "normal" by now without another call.
  run(20);
  EXPECT_EQ(ani(overlay.buff_get_shield()), "normal");

  auto* bar = engine::create_object("hp", owner->owner());
  bar->add_component<engine::rect_transform>();
  auto* hp = bar->add_component<ns_unit::hp_gauge>();
  auto* curse_bar = engine::create_object("curse", owner->owner());
  curse_bar->add_component<engine::rect_transform>();
  auto* curse = curse_bar->add_component<ns_unit::curse_gauge>();
  EXPECT_FALSE(overlay.init_hp_gauge(0, nullptr));
  ASSERT_TRUE(overlay.init_hp_gauge(0, hp));
  ASSERT_TRUE(overlay.init_curse_gauge(curse));
  EXPECT_FLOAT_EQ(curse_bar->local_scale().y, 0.003f);
  overlay.reset_gauge_pos(1.2f);
  EXPECT_FLOAT_EQ(bar->get_component<engine::rect_transform>()->anchored_position().y, 1.2f);
  // The curse gauge sits 0.06 below the hp gauge: 1.2 - 0.06 = 1.14.
  EXPECT_FLOAT_EQ(curse_bar->get_component<engine::rect_transform>()->anchored_position().y, 1.14f);
  EXPECT_FLOAT_EQ(curse_bar->local_position().z, -0.1f);
  overlay.hide_curse_gauge();
  EXPECT_FALSE(curse_bar->active_self());
}

}  // namespace
