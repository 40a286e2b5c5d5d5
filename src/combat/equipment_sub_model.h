#pragma once
// The skeleton of a sub-weapon: "normal" looping, "skill" once; the
// animation event "skill" and the end of "skill" are raised as its own two
// events; the bones "bullet1" to "bullet5" that exist are where shots start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/skeleton_animation.h"
#include "engine/vec.h"
#include "frame/multicast_event.h"
#include "ui/model_spine.h"

namespace ns_equipment_sub {

class equipment_sub_model {
 public:
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr int BULLET_BONE_COUNT = 5;

  equipment_sub_model() = default;
  equipment_sub_model(const equipment_sub_model&) = delete;
  equipment_sub_model& operator=(const equipment_sub_model&) = delete;
  ~equipment_sub_model();

  // Binds to the object's skeleton and lists its bullet bones; false without one.
  bool init(engine::game_object* in_object);
  bool play(const std::string& in_name, bool in_is_loop);
  bool ani_normal() { return play(ANI_NORMAL, true); }
  // False when the skeleton has no "skill".
  bool ani_skill();
  bool resume() const { return model_ && model_->resume(); }
  bool stop() const { return model_ && model_->stop(); }
  // The world x, y of each bullet bone in order; empty without model or bones.
  std::vector<engine::vec2> get_bullet_pos_list() const;
  bool has_model() const { return model_ != nullptr; }

  multicast_event<void(int32_t)> event_skill;
  multicast_event<void()> event_skill_ani_end;

 private:
  void onEvent(const std::string& in_name, int32_t in_value);
  void onComplete(const std::string& in_name);

  std::unique_ptr<model::model_spine> model_;
  engine::ref<engine::skeleton_animation> animation_;
  std::vector<std::string> bullet_bone_list_;
  std::vector<subscription> subscriptions_;
};

}  // namespace ns_equipment_sub
