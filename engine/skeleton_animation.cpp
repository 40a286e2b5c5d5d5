#include "engine/skeleton_animation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/per_app_state.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/time.h"

namespace engine {
namespace {

// Every skeleton's state of one app, in the order they were set.
class skeleton_system {
 public:
  void add(component* in_owner, std::weak_ptr<animation_state> in_state) {
    entries_.push_back({ref<component>(in_owner), std::move(in_state)});
  }

  void tick() {
    std::erase_if(entries_, [](const entry& e) { return !e.owner || e.state.expired(); });
    const float delta = delta_time();
    const std::vector<entry> snapshot = entries_;
    for (const entry& e : snapshot) {
      component* owner = e.owner.get();
      if (!owner || !owner->is_active_and_enabled()) continue;
      if (std::shared_ptr<animation_state> state = e.state.lock()) state->update(delta);
    }
  }

 private:
  struct entry {
    ref<component> owner;
    std::weak_ptr<animation_state> state;
  };
  std::vector<entry> entries_;
};

skeleton_system* current_system() {
  return detail::per_app_state<skeleton_system>(tick_phase::skeletons, [](skeleton_system& s) { s.tick(); });
}

}  // namespace

int skeleton_holder::set_data(component* in_owner, skeleton_data_ptr in_data) {
  if (!in_data) return 0;
  skeleton_ = std::make_shared<skeleton>(in_data);
  state_ = std::make_shared<animation_state>(std::move(in_data));
  note_look_change();
  if (skeleton_system* system = current_system()) system->add(in_owner, state_);
  return 1;
}

int skeleton_animation::set_skeleton_data(std::string_view in_name) {
  return set_data(this, load_skeleton_data(in_name));
}

int skeleton_animation::bone_world_position(std::string_view in_bone_name, vec2& out_position) const {
  const std::shared_ptr<skeleton>& pose = get_skeleton();
  const skeleton_bone* bone = pose ? pose->find_bone(in_bone_name) : nullptr;
  if (!bone) return 0;
  const vec3 origin = owner()->position();
  const vec3 scale = owner()->lossy_scale();
  out_position = {origin.x + bone->world_x * scale.x, origin.y + bone->world_y * scale.y};
  return 1;
}

int skeleton_graphic::set_skeleton_data(std::string_view in_name) {
  return set_data(this, load_skeleton_data(in_name));
}

}  // namespace engine
