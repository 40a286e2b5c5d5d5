#pragma once
// The drops a battle leaves on the field: each lingers 3 s of game time,
// then fades and rises for 1 s and hides; the reward maker destroys it at its
// next reset. reward_normal shows the reward's own picture; the special
// templates carry a reward_abstract of their own look.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/routine.h"
#include "ui/tween_alpha.h"

namespace ns_reward::ingame {

class reward_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward.ingame.reward_abstract";
  static constexpr float WAIT_TIME = 3.0f;
  static constexpr float FADE_TIME = 1.0f;
  static constexpr float RISE = 0.5f;

  // Alpha 1 to 0 over the duration, restarted.
  bool tween_alpha(float in_duration);
  // Up by RISE over the duration, linear.
  bool tween_move(float in_duration);

  void set_tween(::tween_alpha* in_tween) { tween_ = in_tween; }

 protected:
  void awake() override { init(); }
  void on_enable() override;
  virtual void init();
  virtual std::string_view tag() const { return TAG; }

 private:
  engine::routine life();

  engine::ref<::tween_alpha> tween_;
};

class reward_normal : public reward_abstract {
 public:
  static constexpr std::string_view TAG = "reward.reward_normal";

  // The reward's picture; false without renderer or picture (the template's stays).
  bool set_info(int32_t in_type, int32_t in_index);
  void set_sprite_renderer(engine::sprite_renderer* in_renderer) { sprite_renderer_ = in_renderer; }

 protected:
  void init() override;
  std::string_view tag() const override { return TAG; }

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
};

}  // namespace ns_reward::ingame
