#pragma once
// The intro's field: pieces that fall one by one (or the whole field at the
// end), a looping shake, and the crystal the third talk shows and hides. It
// answers the tutorial engine's field events and the CRYSTAL_SHOW and
// CRYSTAL_HIDE states. Shakes draw from the presentation random source.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/tween_ease.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"

namespace engine {
class game_object;
}

namespace ns_scene_story_cinema_intro {

class field final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_intro.field";
  static constexpr float CRYSTAL_X = 11.0f;
  static constexpr float CRYSTAL_Y = -0.5f;
  static constexpr float SHAKE_START = 0.05f;
  static constexpr float SHAKE_LOOP_TIME = 1.0f;
  static constexpr float FALL_Y = -10.0f;
  static constexpr float PIECE_FALL_TIME = 3.0f;
  static constexpr float FIELD_FALL_TIME = 2.5f;
  static constexpr float FALL_VOLUME = 2.0f;

  void set_parts(std::vector<engine::game_object*> in_pieces, engine::game_object* in_crystal);

  bool add_event() override;
  void init();
  int shake(float in_amount);
  int stop_shake();
  int set_fall(int32_t in_index);
  int set_fall_internal(engine::game_object* in_object, float in_time, engine::tween_ease in_ease);
  engine::game_object* get_item(int32_t in_index) const;
  engine::game_object* crystal() const { return crystal_.get(); }

  void onFieldFall(int32_t in_index);
  void onFieldFallPlay(bool in_is_play);
  void onFieldShake(float in_amount) { shake(in_amount); }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_info);

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<engine::game_object>> fields_;
  engine::ref<engine::game_object> crystal_;
};

}  // namespace ns_scene_story_cinema_intro
