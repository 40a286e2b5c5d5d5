/*
 * Plays a sub-weapon's animations and turns the skeleton's callbacks into two events of its own,
 * filtered by name. init binds the skeleton once; until then playing fails and the bullet list is
 * empty.
 */
#include "combat/equipment_sub_model.h"

#include "engine/game_object.h"

namespace ns_equipment_sub {

equipment_sub_model::~equipment_sub_model() {
  // The handlers go first, so that nothing raised while the model is disposed reaches this object.
  subscriptions_.clear();
  if (model_) model_->dispose();
}

bool equipment_sub_model::init(engine::game_object* in_object) {
  // Once bound, a further call changes nothing and gives true, even for null.
  if (in_object == nullptr || model_) return model_ != nullptr;
  auto made = std::make_unique<model::model_spine>();
  if (!made->init(in_object)) return false;
  // Stored only after its init worked, so a failed call can be repeated.
  model_ = std::move(made);
  animation_ = in_object->get_component<engine::skeleton_animation>();
  for (int i = 1; i <= BULLET_BONE_COUNT; ++i) {
    const std::string name = "bullet" + std::to_string(i);
    if (model_->find_bone(name) != nullptr) bullet_bone_list_.push_back(name);
  }
  subscriptions_.push_back(model_->event_event.connect(this, &equipment_sub_model::onEvent));
  subscriptions_.push_back(model_->event_complete.connect(this, &equipment_sub_model::onComplete));
  return true;
}

bool equipment_sub_model::play(const std::string& in_name, bool in_is_loop) {
  return model_ && !in_name.empty() && model_->play(in_name, in_is_loop, true);
}

bool equipment_sub_model::ani_skill() { return model_ && model_->has_ani(ANI_SKILL) && play(ANI_SKILL, false); }

std::vector<engine::vec2> equipment_sub_model::get_bullet_pos_list() const {
  std::vector<engine::vec2> list;
  const engine::skeleton_animation* animation = animation_.get();
  if (!model_ || animation == nullptr) return list;
  for (const std::string& bone : bullet_bone_list_) {
    engine::vec2 pos;
    // A bone without a readable position is left out, so the list can be shorter than
    // bullet_bone_list_.
    if (animation->bone_world_position(bone, pos) == 1) list.push_back(pos);
  }
  return list;
}

void equipment_sub_model::onEvent(const std::string& in_name, int32_t in_value) {
  if (in_name == EVENT_SKILL) event_skill.dispatch(in_value);
}

void equipment_sub_model::onComplete(const std::string& in_name) {
  if (in_name == ANI_SKILL) event_skill_ani_end.dispatch();
}

}  // namespace ns_equipment_sub
