/*
 * Answers animation lookups and turns skeleton-space bone offsets into world positions. Both
 * position getters take the model's animation object and share one conversion, so single and list
 * results agree for the same bone.
 */
#include "ui/util_spine.h"

#include "engine/game_object.h"
#include "ui/model_spine.h"

namespace {

// Only position and scale enter: an object at x 10 with scale 2 puts a bone at offset 3 at 10 + 3
// * 2 = 16. A negative scale mirrors the offset.
engine::vec2 bone_world(const engine::game_object& in_object, const engine::skeleton_bone& in_bone) {
  const engine::vec3 pos = in_object.position();
  const engine::vec3 scale = in_object.lossy_scale();
  return {pos.x + in_bone.world_x * scale.x, pos.y + in_bone.world_y * scale.y};
}

}  // namespace

util_spine& util_spine::instance() {
  static util_spine util;
  return util;
}

bool util_spine::has_ani(const engine::animation_state* in_ani_state, std::string_view in_ani_name) const {
  if (!in_ani_state || in_ani_name.empty() || !in_ani_state->data()) return false;
  return in_ani_state->data()->find_animation(in_ani_name) != nullptr;
}

engine::vec2 util_spine::get_bone_pos(const model::model_spine* in_model, const engine::skeleton_bone* in_bone) const {
  const engine::game_object* object = in_model ? in_model->animation_transform() : nullptr;
  if (!object || !in_bone) return {};
  return bone_world(*object, *in_bone);
}

std::optional<std::vector<engine::vec2>> util_spine::get_bone_pos_list(
    const model::model_spine* in_model, const std::vector<const engine::skeleton_bone*>* in_bone_list) const {
  const engine::game_object* object = in_model ? in_model->animation_transform() : nullptr;
  if (!object || !in_bone_list || in_bone_list->empty()) return std::nullopt;
  std::vector<engine::vec2> positions;
  positions.reserve(in_bone_list->size());
  // Skipped nulls shorten the result, so its indices may not match the input's. A list of nulls
  // alone gives an empty vector, not nullopt.
  for (const engine::skeleton_bone* bone : *in_bone_list)
    if (bone) positions.push_back(bone_world(*object, *bone));
  return positions;
}
