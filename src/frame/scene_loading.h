#pragma once
// Root component of the loading scene, the scene most changes pass through:
// on its second frame it hands over to the scene reserved behind it, and when
// there is none (or the scene manager refuses) it recovers on the world map.
#include <string_view>

#include "engine/routine.h"
#include "frame/scene_abstract.h"

namespace ns_scene_loading {

class scene_loading : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "scene_loading.scene_loading";

 protected:
  void awake() override;

 private:
  engine::routine hand_over();
};

}  // namespace ns_scene_loading
