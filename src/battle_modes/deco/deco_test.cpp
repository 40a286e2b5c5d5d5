/*
 * Checks the decorations' fades by stepping a real app in fixed frames and reading mode, material
 * and active state after each stretch. The fixture supplies a shader loader with two names, and
 * `make` builds an object with a renderer and the decoration under test. The cases cover the plain
 * decoration, the two steps with candles, a restart by click, the game speed, a missing loader and
 * separate materials.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "battle_modes/deco/deco_obj_holly.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "frame/shader_loader.h"

namespace ns_deco {
namespace {

// One frame is a tenth of a 0.5 s fade step at normal speed.
constexpr float FRAME = 0.05f;
const engine::color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
// The default colour; the tests compare it with the tint's end of {1, 1, 1, 1}.
const engine::color WHITE{};

class deco_test : public ::testing::Test {
 protected:
  void SetUp() override {
    loader_ = engine::create_object("shader_loader");
    loader_->add_component<ns_loader::shader_loader>("spine_normal", "spine_tint");
    app_.step(FRAME);
  }
  // Destroys the decorations before the loader, then steps a frame. The null check is for the test
  // that destroys the loader itself.
  void TearDown() override {
    for (engine::game_object* each : made_) engine::destroy(each);
    if (loader_ != nullptr) engine::destroy(loader_);
    app_.step(FRAME);
  }
  template <class T>
  T* make(int in_candles = 0) {
    engine::game_object* obj = engine::create_object("deco");
    // Added before the decoration, as `material` looks for a renderer on the same object and the
    // fades do nothing without one.
    obj->add_component<engine::mesh_renderer>();
    auto* deco = obj->add_component<T>();
    made_.push_back(obj);
    // Only the holly type has `set_candle_items`; the compile-time branch keeps the call out of
    // the other types.
    if constexpr (std::is_same_v<T, deco_obj_holly>) {
      std::vector<engine::ref<engine::game_object>> candles;
      for (int i = 0; i < in_candles; ++i) {
        candles.emplace_back(engine::create_object("candle", obj));
        candles_.push_back(candles.back().get());
      }
      deco->set_candle_items(std::move(candles));
    }
    return deco;
  }
  // Frames until the seconds have passed; the time asked of the game is scaled by the app.
  void run(float in_seconds) {
    // The small tolerance absorbs rounding in the sum: 0.25 s is five frames, where a sum just
    // below 0.25 would otherwise run a sixth.
    for (float t = 0.0f; t < in_seconds - 1e-4f; t += FRAME) app_.step(FRAME);
  }
  static engine::renderer& renderer_of(deco_obj& in_deco) { return *in_deco.material(); }
  bool candles_shown() const {
    // True for an empty list too, so it tells something only after `make` was given candles.
    for (engine::game_object* each : candles_)
      if (!each->active_self()) return false;
    return true;
  }

  engine::app app_;
  engine::game_object* loader_ = nullptr;
  std::vector<engine::game_object*> made_;
  std::vector<engine::game_object*> candles_;
};

TEST_F(deco_test, a_plain_decoration_does_not_fade) {
  deco_obj* deco = make<deco_obj>();
  EXPECT_TRUE(deco->hide_tween());
  run(2.0f);
  EXPECT_TRUE(deco->owner()->active_self());
  EXPECT_EQ(deco->mode(), deco_obj::IDLE);
}

TEST_F(deco_test, the_holy_place_tints_then_fades_losing_its_candles_at_the_second_step) {
  deco_obj_holly* deco = make<deco_obj_holly>(2);
  ASSERT_TRUE(deco->show());
  ASSERT_TRUE(deco->hide_tween());
  engine::renderer& drawn = renderer_of(*deco);
  EXPECT_EQ(drawn.shader_name(), "spine_tint");
  run(0.25f);
  EXPECT_EQ(deco->mode(), deco_obj::HIDE_TWEEN_STEP1);
  EXPECT_NEAR(drawn.material_color(deco_obj_spine::BLACK).r, 0.5f, 0.06f) << "half-way from black to white";
  EXPECT_TRUE(candles_shown());
  // Six more frames make 0.55 s, just past the 0.5 s tint.
  run(0.3f);
  EXPECT_EQ(deco->mode(), deco_obj::HIDE_TWEEN_STEP2);
  EXPECT_FALSE(candles_shown());
  run(0.5f);
  EXPECT_EQ(deco->mode(), deco_obj::IDLE);
  EXPECT_FALSE(deco->owner()->active_self());
  EXPECT_EQ(drawn.material_color().a, 0.0f);
  EXPECT_EQ(drawn.shader_name(), "spine_normal");
  // Shown again: full opacity, normal shader, the tint left white until the next fade.
  ASSERT_TRUE(deco->show());
  EXPECT_EQ(drawn.material_color().a, 1.0f);
  EXPECT_EQ(drawn.material_color(deco_obj_spine::BLACK), WHITE);
  EXPECT_TRUE(candles_shown());
}

TEST_F(deco_test, a_click_in_the_tint_step_starts_it_again_from_black) {
  deco_obj_spine* deco = make<deco_obj_spine>();
  deco->hide_tween();
  // Eight frames leave the tint at 0.8. The click sets the time to 0, so one more frame gives 0.05
  // / 0.5 = 0.1.
  run(0.4f);
  deco->onClick();
  app_.step(FRAME);
  EXPECT_NEAR(renderer_of(*deco).material_color(deco_obj_spine::BLACK).g, FRAME / 0.5f, 1e-3f);
  // Now 0.45 s after the click but 0.85 s after the start; the next two frames pass the 0.5 s.
  run(0.4f);
  EXPECT_EQ(deco->mode(), deco_obj::HIDE_TWEEN_STEP1) << "0.5 s from the click, not from the start";
  run(0.1f);
  EXPECT_EQ(deco->mode(), deco_obj::HIDE_TWEEN_STEP2);
}

// The fade counts the game's scaled time: twice as fast at speed 2, not at all while paused.
TEST_F(deco_test, the_fade_follows_the_game_speed) {
  deco_obj_spine* deco = make<deco_obj_spine>();
  app_.set_time_scale(0.0f);
  deco->hide_tween();
  run(3.0f);
  EXPECT_EQ(deco->mode(), deco_obj::HIDE_TWEEN_STEP1);
  // No scaled time has passed, so the share is 0 and the tint is exactly its start colour.
  EXPECT_EQ(renderer_of(*deco).material_color(deco_obj_spine::BLACK), BLACK);
  app_.set_time_scale(2.0f);
  // Nine frames at speed 2 are 0.9 s of game time: the opacity step is at 0.8 and the object is
  // still active. Two more frames pass the full second.
  run(0.45f);
  EXPECT_TRUE(deco->owner()->active_self());
  run(0.1f);
  EXPECT_FALSE(deco->owner()->active_self()) << "1 s of game time in 0.5 s";
  app_.set_time_scale(1.0f);
}

TEST_F(deco_test, without_the_tint_shader_it_hides_at_once) {
  deco_obj_spine* deco = make<deco_obj_spine>();
  engine::destroy(loader_);
  // Cleared so that `TearDown` does not destroy the loader a second time.
  loader_ = nullptr;
  app_.step(FRAME);
  EXPECT_TRUE(deco->hide_tween());
  EXPECT_FALSE(deco->owner()->active_self());
  EXPECT_EQ(deco->mode(), deco_obj::IDLE);
}

TEST_F(deco_test, each_decoration_fades_its_own_material) {
  deco_obj_spine* fading = make<deco_obj_spine>();
  deco_obj_spine* standing = make<deco_obj_spine>();
  fading->hide_tween();
  // 0.75 s is 0.25 s into the opacity step, so the alpha is about a half.
  run(0.75f);
  EXPECT_LT(renderer_of(*fading).material_color().a, 1.0f);
  EXPECT_EQ(renderer_of(*standing).material_color(), WHITE);
  EXPECT_TRUE(renderer_of(*standing).shader_name().empty());
}

}  // namespace
}  // namespace ns_deco
