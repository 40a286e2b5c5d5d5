#pragma once
// The busy indicator: a small picture that spins while a request or a load is
// pending.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"


class loading_indicator : public engine::component {
 public:
  static constexpr const char* TAG = "loading_indicator";

  // in_contents: the rotating part (may be null: nothing turns).
  explicit loading_indicator(engine::game_object* in_contents = nullptr);

  int show();
  int hide();
  bool is_visible() const;
  float speed() const { return speed_; }
  void set_speed(float in_speed) { speed_ = in_speed; }

 protected:
  // Turns the contents clockwise by speed times the scaled frame time.
  void update() override;

 private:
  engine::ref<engine::game_object> contents_transform_;
  float speed_ = 200.0f;  // degrees per second
};
