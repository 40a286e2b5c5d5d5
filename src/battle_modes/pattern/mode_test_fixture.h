#pragma once
// Tests only: a battle mode's scene `S` built by its own builder over the
// real sides of the stage battle's fixture, driven frame by frame; the
// requests the transport took are recorded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/stage_battle/stage_battle_test_fixture.h"
#include "engine/game_object.h"

namespace ns_battle_mode {

template <class S>
class mode_test : public ns_scene_game::stage_battle_test {
 protected:
  using states = typename S::state_numbers;

  void SetUp() override {
    stage_battle_test::SetUp();
    accepted_ = transport_->net().event_request_accepted.connect(
        [this](const std::string& in_name, const lib_network::form_data& in_form) { sent_.emplace_back(in_name, in_form); });
  }
  void TearDown() override {
    accepted_ = {};
    drop_mode();
    stage_battle_test::TearDown();
  }

  // Built and stepped until its first battle has begun making its sides.
  S& start_mode(void (*in_build)()) {
    in_build();
    mode_scene_ = engine::find(S::ROOT_NAME)->template get_component<S>();
    for (int i = 0; i < 10 && mode_state() == states::NONE; ++i) step(FRAME);
    return *mode_scene_;
  }
  // The scene destroyed, as a scene switch would.
  void drop_mode() {
    if (mode_scene_ != nullptr) engine::destroy(mode_scene_->owner());
    mode_scene_ = nullptr;
    step(FRAME);
  }
  int mode_state() const {
    const auto* owner = mode_scene_ != nullptr ? mode_scene_->brain_concrete() : nullptr;
    return owner != nullptr ? owner->current_state_type() : states::NONE;
  }
  // Frames of real time until the state or the time runs out; the seconds taken.
  float run_mode_until(int in_state, float in_max_seconds, float in_frame = FRAME) {
    float spent = 0.0f;
    while (mode_state() != in_state && spent < in_max_seconds) {
      step(in_frame);
      spent += in_frame;
    }
    return spent;
  }
  auto& mode_control() const { return *mode_scene_->controller_concrete(); }
  std::vector<std::string> sent_names() const {
    std::vector<std::string> out;
    for (const auto& [name, form] : sent_) out.push_back(name);
    return out;
  }
  static std::string field(const lib_network::form_data& in_form, const std::string& in_key) {
    for (const auto& each : in_form)
      if (each.key == in_key) return each.value;
    return "<missing>";
  }

  S* mode_scene_ = nullptr;
  std::vector<std::pair<std::string, lib_network::form_data>> sent_;
  subscription accepted_;
};

}  // namespace ns_battle_mode
