#pragma once
// The brain of a scripted story scene: the battle frame's brain over the
// shared scene brain, its states registered by the scene's state_type. Made
// for a scene of another class it makes nothing (no game data, no states),
// so every forwarding operation answers 0, -1 or null.
#include <memory>

#include "battle/frame/brain_abstract.h"
#include "frame/scene_brain.h"

namespace ns_scene_story_ingame {

template <class Scene, int END, class GameData>
class story_scene_brain : public ns_scene_ingame::brain_abstract, public scene_brain<Scene, END> {
  using scene_states = scene_brain<Scene, END>;

 public:
  using state_type = typename scene_states::state_type;

  ~story_scene_brain() override {
    if (auto* states = scene_states::helper()) states->dispose();
  }

  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override {
    auto* scene = dynamic_cast<Scene*>(in_scene);
    if (scene == nullptr) return;
    game_data_ = std::make_unique<GameData>();
    scene_states::init(scene);
  }
  void update_state(float in_time_elapsed) override { scene_states::update_state(in_time_elapsed); }

  using scene_states::change_state;
  using scene_states::current_state;
  using scene_states::current_state_type;
  using scene_states::get_state;
  using scene_states::prev_state_type;
  GameData* game_data_concrete() const { return dynamic_cast<GameData*>(game_data()); }
};

}  // namespace ns_scene_story_ingame
