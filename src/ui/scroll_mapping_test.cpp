/*
 * Steps an app with a scrolling background and compares the offset before and during a pause.
 */
#include "ui/scroll_mapping.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace {

TEST(scroll_mapping, scrolls_one_texture_width_in_ten_seconds_of_unpaused_play) {
  engine::app app;
  engine::game_object* obj = engine::create_object("background");
  auto* material = obj->add_component<engine::renderer>();
  auto* scroll = obj->add_component<scroll_mapping>();
  // A hundred steps of 0.1 seconds at the default speed of 0.1 add up to 1.0.
  for (int i = 0; i < 100; ++i) app.step(0.1f);
  // At time scale zero the next twenty steps must add nothing.
  engine::set_time_scale(0.0f);
  for (int i = 0; i < 20; ++i) app.step(0.1f);
  EXPECT_NEAR(scroll->Target_Offset, 1.0f, 1e-4f) << "paused time does not scroll";
  EXPECT_NEAR(material->main_texture_offset().x, 1.0f, 1e-4f);
  EXPECT_EQ(material->main_texture_offset().y, 0.0f);
}

}  // namespace
