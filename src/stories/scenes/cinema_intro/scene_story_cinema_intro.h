#pragma once
// Scene "story_cinema_intro": the staged battle a new player sees first.
// Seven preset heroes and four preset cards against 103 monsters on a field
// that shakes and falls; the camera sweeps the field, then four talks play
// along the battle's timeline. No result: the fourth talk's end or a
// confirmed skip leaves through the controller's next_scene.
//
// Its own per-frame update runs the states also while a talk plays (the
// battle state holds its clock then), and the side update lets only the
// monsters move during the second and third talks.
#include <memory>
#include <string_view>

#include "battle/frame/game_data_abstract.h"
#include "engine/ref.h"
#include "stories/scenes/cinema_intro/cinema_intro_controller.h"
#include "stories/scenes/cinema_intro/cinema_intro_presets.h"
#include "stories/scenes/scene_story_ingame.h"
#include "stories/scenes/story_scene_brain.h"

namespace ns_scene_story_cinema_intro {

struct enums {
  enum state_type : int {
    NONE = -1,
    IDLE = 0,
    CAMERA_TRIP = 1,
    BATTLE = 2,
    READY = 3,
    MAKE_MY_TEAM = 4,
    MAKE_ENEMY_TEAM = 5,
    MAKE_ETC = 6,
    RESULT = 7,
    END = 8,
  };
};

class scene_story_cinema_intro;

class game_data final : public ns_scene_ingame::game_data_abstract {};

class brain final : public ns_scene_story_ingame::story_scene_brain<scene_story_cinema_intro, enums::END, game_data> {
 public:
  // The battle frame lets a clear happen only then (set_clear does nothing here).
  bool is_battle_mode() const override { return current_state_type() == enums::BATTLE; }

 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override;
};

class scene_story_cinema_intro final : public ns_scene_story_ingame::scripted_scene<brain, controller, game_data> {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_cinema_intro.scene_story_cinema_intro";

  // The frame's disposal, then the presets taken out of the player's stores.
  void dispose() override;
  // Side updates: none without a controller; during a talk only the enemy
  // in talks 2 and 3, nobody in the others; otherwise my side, then the enemy.
  bool update_game(float in_time_elapsed, bool in_need_update_cooltime) override;
  void set_state_after_reset(bool in_use_reset_time) override;

  bool init_hero();
  bool init_cards();
  const cinema_intro_presets& presets() const { return presets_; }
  void set_transform_unit_parent(engine::game_object* in_parent) { transform_unit_parent_ = in_parent; }

 protected:
  // Brain, controller, in-game music, the unit parent, then the presets. No
  // tutorial is recorded here; each talk records itself when it starts.
  bool init_internal() override;
  // Runs while a talk plays; stops while paused (the camera tween with it).
  void update() override;

 private:
  engine::ref<engine::game_object> transform_unit_parent_;
  cinema_intro_presets presets_;
};

}  // namespace ns_scene_story_cinema_intro
