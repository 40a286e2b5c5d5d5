// The counts a still window and the ui report rest on: every setter that
// can move a tap counts a place change (and so a look change), a setter of
// looks alone counts a look change only, and setting the value held counts
// nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/look_serial.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"

namespace engine {
namespace {

// Holds rises rather than running totals, so what the set-up or an earlier entry counted does not
// matter.
struct counted {
  uint64_t looks = 0;
  uint64_t places = 0;
};

// What the change counted: the rises of both counts.
counted counts_of(const std::function<void()>& in_change) {
  // Both counts are read before the change and again after it, so only what happens inside the
  // call is measured. A change that counts nothing gives 0 and 0.
  const uint64_t looks = look_serial();
  const uint64_t places = place_serial();
  in_change();
  return {look_serial() - looks, place_serial() - places};
}

TEST(look_serial, what_can_move_a_tap_counts_a_place_and_a_look_and_the_held_value_counts_nothing) {
  app a;
  set_screen_size({640.0f, 480.0f});
  game_object* cam = create_object("camera");
  auto* lens = cam->add_component<camera>();
  game_object* root = create_object("root");
  auto* board = root->add_component<canvas>();
  auto* scaler = root->add_component<canvas_scaler>();
  auto* group = root->add_component<canvas_group>();
  game_object* box = create_object("box", root);
  auto* place = box->add_component<rect_transform>();
  auto* picture = box->add_component<image>();
  auto* btn = box->add_component<button>();
  game_object* label = create_object("label", root);
  auto* words = label->add_component<text>();
  // One sprite object serves both runs of the "sprite" entry, so the second run hands over the
  // very pointer already held.
  const sprite_ptr coin = std::make_shared<const sprite>(sprite{"goods_coin", "atlas/none"});
  // The entries run in order on the same objects and nothing is put back between them. Each must
  // therefore ask for a value that differs from the one held when its turn comes: "position" sets
  // x to 4, then "world position" asks for 9. A new entry that repeats the held value would count
  // 0 and fail.
  const std::pair<const char*, std::function<void()>> places[] = {
      {"position", [&] { box->set_local_position({4.0f, 2.0f, 0.0f}); }},
      {"world position", [&] { box->set_position({9.0f, 2.0f, 0.0f}); }},
      {"scale", [&] { box->set_local_scale({2.0f, 1.0f, 1.0f}); }},
      {"rotation", [&] { box->set_local_rotation(30.0f); }},
      {"world rotation", [&] { box->set_rotation(60.0f); }},
      {"anchor min", [&] { place->set_anchor_min({0.0f, 0.0f}); }},
      {"anchor max", [&] { place->set_anchor_max({1.0f, 1.0f}); }},
      {"pivot", [&] { place->set_pivot({0.0f, 1.0f}); }},
      {"size delta", [&] { place->set_size_delta({10.0f, 20.0f}); }},
      {"size", [&] { place->set_size({30.0f, 40.0f}); }},
      {"inactive", [&] { label->set_active(false); }},
      {"disabled", [&] { picture->set_enabled(false); }},
      {"button interactable", [&] { btn->set_interactable(false); }},
      {"group interactable", [&] { group->set_interactable(false); }},
      {"group blocks raycasts", [&] { group->set_blocks_raycasts(false); }},
      {"group ignores parents", [&] { group->set_ignore_parent_groups(true); }},
      {"raycast target", [&] { picture->set_raycast_target(false); }},
      {"canvas mode", [&] { board->set_mode(render_mode::camera); }},
      {"canvas camera", [&] { board->set_world_camera(lens); }},
      {"canvas layer", [&] { board->set_sorting_layer_name("top"); }},
      {"canvas order", [&] { board->set_sorting_order(3); }},
      {"canvas override", [&] { board->set_override_sorting(true); }},
      {"scaler mode", [&] { scaler->set_mode(canvas_scaler::scale_mode::scale_with_screen_size); }},
      {"scaler factor", [&] { scaler->set_scale_factor(2.0f); }},
      {"scaler reference", [&] { scaler->set_reference_resolution({320.0f, 240.0f}); }},
      {"scaler match", [&] { scaler->set_match_width_or_height(1.0f); }},
      {"camera size", [&] { lens->set_orthographic_size(2.0f); }},
      {"screen size", [&] { set_screen_size({800.0f, 600.0f}); }},
  };
  for (const auto& [name, change] : places) {
    // Names the entry in a failure message, as all entries share the same expectations.
    SCOPED_TRACE(name);
    const counted first = counts_of(change);
    // At least one, not exactly one: a setter may count several changes on its way.
    EXPECT_GE(first.places, 1u);
    // Each place change is a look change too, so looks can never rise by less than places.
    EXPECT_GE(first.looks, first.places);
    // The same closure again now sets what is already held. After "canvas order" has set 3,
    // setting 3 once more must leave both counts alone.
    const counted again = counts_of(change);
    EXPECT_EQ(again.places, 0u);
    EXPECT_EQ(again.looks, 0u);
  }
  // Looks alone: drawn anew, no tap moves.
  const std::pair<const char*, std::function<void()>> looks[] = {
      {"text", [&] { words->set_text("00:59"); }},
      {"colour", [&] { picture->set_color({1.0f, 0.0f, 0.0f, 1.0f}); }},
      {"group alpha", [&] { group->set_alpha(0.5f); }},
      {"sprite", [&] { picture->set_sprite(coin); }},
      {"fill", [&] { picture->set_fill_amount(0.25f); }},
      {"name", [&] { box->set_name("box2"); }},
  };
  // The state left by the first loop carries over: the label is inactive and the picture disabled
  // by now, so text, colour, sprite and fill must count a look even on those.
  for (const auto& [name, change] : looks) {
    SCOPED_TRACE(name);
    const counted first = counts_of(change);
    // Exactly zero here: one stray place count would report that a tap could have moved.
    EXPECT_EQ(first.places, 0u);
    EXPECT_GE(first.looks, 1u);
    const counted again = counts_of(change);
    EXPECT_EQ(again.looks, 0u);
  }
}

}  // namespace
}  // namespace engine
