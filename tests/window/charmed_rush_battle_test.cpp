// Stage 52 of the sample content, where a priest's sonata charms my units
// into fighting their own side, a rusher crosses the field and a runner
// flattens what it runs over, played by the headless client and by the
// composed client in a 1360 x 768 window: the charm is read from the unit's
// buff record and the rush turns just outside the battle camera's view,
// which is the same in both, so both trace one hash.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/trace/battle_trace.h"
#include "e2e/composed_client_fixture.h"
#include "e2e/headless_trace_play.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "stage_play.h"
#include "ui/camera_mgr.h"
#include "units/unit.h"
#include "window_fixture.h"

namespace window_test {
namespace {

constexpr int32_t STAGE = 52;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;
constexpr int PAINT_EVERY = 30;
constexpr int RUSH = static_cast<int>(ns_unit::unit_enum::state_type::SKILL_RUSH);
constexpr int FLAT_MOVE = static_cast<int>(ns_unit::unit_enum::state_type::SKILL_FLAT_MOVE);
// A rusher overshoots its turning point by at most one frame's travel.
constexpr float ONE_FRAME_OF_RUSH = 15.0f / 60.0f;

// What the window's battle showed of the two skills, read each frame.
struct skill_sightings {
  bool charmed = false;  // a unit searched its own side for targets
  bool rushed = false;
  bool flat_moved = false;
  bool flattened = false;  // a unit lay flattened by the flat move
  float rush_turn_x = 0.0f;         // the rusher's furthest right
  std::optional<float> view_right;  // the battle view's right edge when the rush began
  float rusher_half_width = 0.0f;

  void look() {
    const auto* battle = &battle_mgr::instance();
    for (const ns_team::team_abstract* side : {battle->my_team(), battle->enemy_team()}) {
      if (side == nullptr) continue;
      for (const int32_t id : side->get_unit_index_list()) {
        const ns_unit::unit* each = side->get_unit(id);
        if (each == nullptr || each->is_dead()) continue;
        if (each->team_for_find_target() != each->team()) charmed = true;
        if (each->current_state_type() == RUSH) look_at_rusher(*each);
        if (each->current_state_type() == FLAT_MOVE) flat_moved = true;
        if (each->is_flat_ing()) flattened = true;
      }
    }
  }
  void look_at_rusher(const ns_unit::unit& in_rusher) {
    if (!rushed) {
      rushed = true;
      if (const auto view = ns_camera::camera_mgr::instance().camera_rect()) view_right = view->right();
      rusher_half_width = in_rusher.width_half();
      rush_turn_x = in_rusher.x();
    }
    rush_turn_x = std::max(rush_turn_x, in_rusher.x());
  }
};

class charmed_rush_battle : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(1360, 768);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }

  std::unique_ptr<engine::window::sdl_window> window_;
};

TEST_F(charmed_rush_battle, traces_one_hash_headless_and_in_the_reference_window) {
  const auto [headless_step, headless_hash] =
      e2e_support::headless_trace_play("--seed " + std::to_string(SEED) + " --play-stage " + std::to_string(STAGE),
                                       "charmed_rush");
  ASSERT_EQ(headless_hash.size(), 16u) << headless_step;

  ASSERT_TRUE(reached_scene("lobby"));
  client::stage_play play(app_, STAGE, SEED);
  skill_sightings seen;
  int frame = 0;
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    seen.look();
    // Drawn now and then, as the window's loop draws: drawing reads the battle, never moves it.
    if (++frame % PAINT_EVERY == 0) window_->paint(app_);
  });
  play.run_unpaced(MAX_FRAMES);
  app_.remove_tick_hook(hook);
  ASSERT_TRUE(play.is_done()) << client::stage_play::step_name(play.current_step());

  EXPECT_TRUE(seen.charmed);
  EXPECT_TRUE(seen.flat_moved);
  EXPECT_TRUE(seen.flattened);
  ASSERT_TRUE(seen.rushed);
  ASSERT_TRUE(seen.view_right.has_value());
  const float turn = *seen.view_right + seen.rusher_half_width;
  EXPECT_GE(seen.rush_turn_x, turn);
  EXPECT_LE(seen.rush_turn_x, turn + ONE_FRAME_OF_RUSH);
  EXPECT_EQ(client::stage_play::step_name(play.current_step()), headless_step);
  EXPECT_EQ(ns_battle_trace::battle_trace::hex(play.trace().hash()), headless_hash);
}

}  // namespace
}  // namespace window_test
