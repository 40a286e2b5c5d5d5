#pragma once
// The brain of a battle scene: its state machine and the battle data. The
// derived brain builds both in `init`; the scene drives `update_state` once a
// frame with the scaled frame time.
#include <memory>

#include "battle/frame/game_data_abstract.h"

namespace ns_scene_ingame {

class scene_ingame_abstract;

class brain_abstract {
 public:
  // Made through `make`, which runs the derived `init` with the scene.
  template <class T, class... Params>
  static std::unique_ptr<T> make(scene_ingame_abstract* in_scene, Params&&... in_params) {
    auto made = std::make_unique<T>(std::forward<Params>(in_params)...);
    made->init(in_scene);
    return made;
  }

  virtual ~brain_abstract() = default;
  brain_abstract(const brain_abstract&) = delete;
  brain_abstract& operator=(const brain_abstract&) = delete;

  virtual void init(scene_ingame_abstract* in_scene) = 0;
  virtual void update_state(float in_time_elapsed) = 0;
  // True while the derived brain's battle state runs.
  virtual bool is_battle_mode() const { return false; }

  game_data_abstract* game_data() const { return game_data_.get(); }

 protected:
  brain_abstract() = default;

  std::unique_ptr<game_data_abstract> game_data_;
};

}  // namespace ns_scene_ingame
