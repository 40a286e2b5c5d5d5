#pragma once
// The stage battle scene: the battle frame's scene for one world-map stage
// (the world map manager's last played stage). It makes the brain, the
// controller and the battle UI, loads the stage's background and field,
// starts each battle from MAKE_ENEMY_TEAM (after a 0.5 s bridge on a
// restart) and keeps a held idle stay alive while it lives.
#include <memory>
#include <string>
#include <string_view>

#include "battle/frame/scene_ingame_abstract.h"
#include "battle/frame/ui_scene.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "frame/state_machine.h"

namespace ns_scene_game {

class brain;
class controller;
class game_data;

class scene_game : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.scene_game";
  // The scene's root object.
  static constexpr std::string_view ROOT_NAME = "scene_game";
  static constexpr std::string_view PATH_BG = "prefab/background/game/real/bg/{0}";
  static constexpr std::string_view PATH_FIELD = "prefab/background/game/real/field/{0}";
  using state_numbers = ns_scene_game::state_numbers;

  void dispose() override;
  // The last played stage's battle type, background and field, then the
  // frame's reset; false without a last played stage.
  bool reset(bool in_use_reset_time) override;
  void set_state_after_reset(bool in_use_reset_time) override;
  bool dispose_boss_gauge() override;

  // Through the brain's state helper; false when refused or without a brain.
  bool change_state(int in_type, int in_check_type);
  state<scene_game>* get_state(int in_type) const;
  // Writes the bridge's next state, time and clock, then enters it unchecked.
  bool set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time);

  ns_scene_game::brain* brain_concrete() const;
  ns_scene_game::controller* controller_concrete() const;
  ns_scene_game::game_data* game_data_concrete() const;
  ns_scene_ingame::ui_scene* ui_scene() const { return ui_scene_.get(); }

 protected:
  bool init_internal() override;

 private:
  using load_handler = void (scene_ingame_abstract::*)(const std::string&, const ns_factory::object_template&,
                                                       const logic::enums::obj_list&);
  bool refresh_bg(int in_index);
  bool refresh_field(int in_index);
  // Starts the template's load; the handler places it while the scene lives.
  bool load_part(std::string_view in_pattern, int in_index, load_handler in_on_complete);

  std::unique_ptr<ns_scene_ingame::ui_scene> ui_scene_;
};

}  // namespace ns_scene_game
