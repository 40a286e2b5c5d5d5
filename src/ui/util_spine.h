#pragma once
// util_spine: bone positions and animation lookup on skeletal models.
// Stateless single instance; anything missing gives false, zero or null.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton.h"
#include "engine/vec.h"

namespace model {
class model_spine;
}

class util_spine {
 public:
  static util_spine& instance();
  util_spine(const util_spine&) = delete;
  util_spine& operator=(const util_spine&) = delete;

  // Whether the skeleton data behind the state has an animation of that name.
  bool has_ani(const engine::animation_state* in_ani_state, std::string_view in_ani_name) const;
  // The bone's world position through the model's animation object (its
  // position plus the bone's skeleton-space offset times its scale).
  engine::vec2 get_bone_pos(const model::model_spine* in_model, const engine::skeleton_bone* in_bone) const;
  // The positions of the bones in order, missing bones skipped; empty (no
  // list) for a missing model, an empty list or a model without its
  // animation object.
  std::optional<std::vector<engine::vec2>> get_bone_pos_list(
      const model::model_spine* in_model, const std::vector<const engine::skeleton_bone*>* in_bone_list) const;

 private:
  util_spine() = default;
};
