// The looping strips: how the pieces are laid, how they drift and wrap, and
// the camera-following toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/controls/controls_test_fixture.h"
#include "battle/controls/scroll_control.h"
#include "battle/controls/scroll_obj_list.h"
#include "engine/templates.h"
#include "engine/ui_camera.h"
#include "engine/ui_screen.h"

namespace ns_scene_ingame {
namespace {

constexpr const char* PIECE_4 = "prefab/test/strip_piece_4";
constexpr const char* PIECE_4_Y = "prefab/test/strip_piece_4_y";

// One builder for both piece types, so rows and columns are tested with the same 4 by 4 piece.
template <class Piece>
void build_piece(engine::game_object& io_root) {
  auto* renderer = io_root.add_component<engine::sprite_renderer>();
  // Without a sprite the piece would measure 0, and the laying would stop after its first pass.
  renderer->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{"cloud", "test"}));
  auto* piece = io_root.add_component<Piece>();
  piece->set_sprite_renderer(renderer);
  piece->set_sprite_size({4.0f, 4.0f});
}

class scroll_strips_test : public controls_test {
 protected:
  void SetUp() override {
    controls_test::SetUp();
    engine::register_template(PIECE_4, build_piece<scroll_obj>);
    engine::register_template(PIECE_4_Y, build_piece<scroll_obj_y>);
    // A camera 12 wide and 6 high.
    engine::set_screen_size({1200.0f, 600.0f});
    engine::game_object* cam = engine::create_object("camera");
    cam->set_tag("MainCamera");
    // The orthographic size is half the height: 3 * 2 = 6 high, and 6 * 1200 / 600 = 12 wide.
    cam->add_component<engine::camera>()->set_orthographic_size(3.0f);
  }
  // A strip over an area of the given size at the origin (its near edge at -size / 2).
  template <class Strip>
  Strip* make_strip(const char* in_piece, engine::vec3 in_area, float in_vel) {
    engine::game_object* obj = engine::create_object("strip");
    // Kept inactive while it is put together, because waking runs init(), which needs the parts.
    // Activating it below lays the pieces.
    obj->set_active(false);
    auto* collider = obj->add_component<engine::box_collider>();
    collider->set_size(in_area);
    auto* strip = obj->add_component<Strip>();
    strip->set_parts({{in_piece}, collider, in_vel, 0.0f});
    obj->set_active(true);
    return strip;
  }
  static std::vector<float> centers_x(const scroll_obj_list_abstract& in_strip) {
    std::vector<float> list;
    for (const auto& piece : in_strip.items()) list.push_back(piece->x());
    return list;
  }
};

TEST_F(scroll_strips_test, pieces_are_laid_over_the_area_the_camera_and_one_piece_more) {
  const auto* strip = make_strip<scroll_obj_list>(PIECE_4, {10.0f, 2.0f, 1.0f}, 0.2f);
  EXPECT_FLOAT_EQ(strip->bound_left(), -5.0f);
  EXPECT_FLOAT_EQ(strip->bound_right(), 11.0f);  // left + max(10, 12) + 4
  // Each piece starts 4 - 0.05 = 3.95 after the one before. The bounds are 16 apart, so a piece
  // still starts at 15.8, but the next would start at 19.75 and is not laid.
  const std::vector<float> left_edges = {0.0f, 3.95f, 7.9f, 11.85f, 15.8f};
  ASSERT_EQ(strip->items().size(), left_edges.size());
  for (size_t i = 0; i < left_edges.size(); ++i)
    EXPECT_NEAR(strip->items()[i]->left() - strip->bound_left(), left_edges[i], 1e-4f) << i;

  // A column 12 high under a camera 6 high: the same laying downward.
  const auto* column = make_strip<scroll_obj_list_y>(PIECE_4_Y, {2.0f, 12.0f, 1.0f}, 0.2f);
  EXPECT_FLOAT_EQ(column->bound_top(), 6.0f);
  // Here the area is longer than the camera, the other branch of the max. The span is again 16, so
  // the row's offsets serve for the column too.
  EXPECT_FLOAT_EQ(column->bound_btm(), -10.0f);  // top - max(12, 6) - 4
  ASSERT_EQ(column->items().size(), left_edges.size());
  for (size_t i = 0; i < left_edges.size(); ++i) {
    const auto& piece = static_cast<const scroll_obj_y&>(*column->items()[i]);
    EXPECT_NEAR(column->bound_top() - piece.top(), left_edges[i], 1e-4f) << i;
  }
}

TEST_F(scroll_strips_test, a_speed_of_zero_or_below_moves_nothing_even_over_many_frames) {
  // The two speeds stop in different places: 0 in update(), and -1 in step(), which refuses the
  // negative distance.
  for (float vel : {0.0f, -1.0f}) {
    auto* strip = make_strip<scroll_obj_list>(PIECE_4, {10.0f, 2.0f, 1.0f}, vel);
    const std::vector<float> before = centers_x(*strip);
    step(30);
    // Exact comparison is fine, as the positions are never written.
    EXPECT_EQ(centers_x(*strip), before) << vel;
  }
}

TEST_F(scroll_strips_test, the_strip_drifts_in_real_time_while_paused_and_wraps_one_piece_a_frame) {
  // At 60 units a second, one frame of a sixtieth of a second drifts exactly 1 unit, which is easy
  // to check.
  auto* strip = make_strip<scroll_obj_list>(PIECE_4, {10.0f, 2.0f, 1.0f}, 60.0f);
  const float first = strip->items()[0]->x();
  game_info_mgr::instance().set_is_pause(true);
  step();
  EXPECT_NEAR(strip->items()[0]->x(), first - 1.0f, 1e-4f);  // 60 units a second for one frame
  game_info_mgr::instance().set_is_pause(false);

  // Pieces 0 and 1 leave the area in the same step: the first wraps now, the other next time.
  const float far = strip->items()[4]->right();
  // After the first unit of drift, the right edges of pieces 0, 1 and 2 are at -2, 1.95 and 5.9.
  // Moving 8 more puts them at -10, -6.05 and -2.1, so two lie beyond the left bound of -5 and the
  // third does not. The far edge goes from 13.8 to 5.8, and piece 0 lands with its left edge at
  // 5.75.
  strip->step(8.0f);
  EXPECT_NEAR(strip->items()[0]->left(), far - 8.0f - 0.05f, 1e-4f);
  EXPECT_LT(strip->items()[1]->right(), strip->bound_left());
  // A distance of 0 would return before the wrap, so the smallest useful drift is given. Piece 1
  // now lines up behind piece 0, which has become the far end.
  strip->step(0.001f);
  EXPECT_NEAR(strip->items()[1]->left(), strip->items()[0]->right() - 0.05f, 1e-3f);
}

TEST_F(scroll_strips_test, the_camera_toggle_sends_its_setting_outside_pvp_only) {
  const battle_controls controls = make_controls();
  ASSERT_NE(controls.camera, nullptr);
  btn_common& btn = *controls.camera->get_btn_common();
  EXPECT_EQ(btn.text_color(), (engine::color{1.0f, 1.0f, 1.0f, 1.0f}));
  btn.onClick();
  // Grey stands for the setting being off, which matches the 0 in the request checked at the end.
  EXPECT_EQ(btn.text_color(), (engine::color{0.57f, 0.57f, 0.57f, 1.0f}));
  set_scene(ns_scene::scene_enum::PVP_BASIC);
  btn.onClick();
  // Two presses but one request: the list would hold a second entry if the press in the PVP scene
  // had been sent.
  EXPECT_EQ(sender_.sent, (recording_sender::sent_list{{"camera_control_set_req", 0}}));
}

}  // namespace
}  // namespace ns_scene_ingame
