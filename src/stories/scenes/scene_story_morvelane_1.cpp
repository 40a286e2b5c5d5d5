/*
 * Turns a figure by quarter turns while the states go from RESET through a timed FALL to TALK. The
 * two run apart: the turning starts in the set-up and re-arms itself through a timer, so no state
 * starts or stops it.
 */
#include "stories/scenes/scene_story_morvelane_1.h"

#include <vector>

#include "engine/tween.h"
#include "frame/timer.h"
#include "stories/scenes/story_scene_states.h"

namespace ns_scene_story_cinema_morvelane_1 {

namespace {

using scene = scene_story_morvelane_1;
using ns_tutorial::tutorial_enum;

// Only waits: it doesn't touch the figure, whose turning goes on by its own timer.
class state_fall final : public ns_scene_story_ingame::state_timed_to<scene, enums::TALK> {
 public:
  state_fall() : state_timed_to(scene::FALL_TIME) {}
};

}  // namespace

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<ns_scene_story_ingame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<ns_scene_story_ingame::state_reset<scene, enums::FALL>>();
    case enums::FALL: return std::make_unique<state_fall>();
    case enums::TALK: return std::make_unique<ns_scene_story_ingame::state_talk<scene, tutorial_enum::STORY_MORVELANE_1>>();
    default: return nullptr;
  }
}

bool scene_story_morvelane_1::init_internal() {
  open_scene({tutorial_enum::STORY_MORVELANE_1});
  set_rotation(obj_aaron_.get());
  return true;
}

void scene_story_morvelane_1::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

int scene_story_morvelane_1::set_rotation(engine::game_object* in_figure) {
  if (in_figure == nullptr) return 0;
  // The list must hold exactly a ref to game_object, because onRotationComplete casts to that type
  // and stops on anything else.
  onRotationComplete(std::make_shared<std::vector<std::any>>(std::vector<std::any>{engine::ref(in_figure)}));
  return 1;
}

void scene_story_morvelane_1::onRotationComplete(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return;
  // The pointer form of any_cast gives null on another type instead of throwing.
  const auto* held = std::any_cast<engine::ref<engine::game_object>>(&in_obj_list->front());
  engine::game_object* figure = held != nullptr ? held->get() : nullptr;
  if (figure == nullptr) return;
  // Goes 0, 90, 180, 270 and back to 0, since (270 + 90) % 360 is 0; the int cast is there because
  // % takes no floats.
  current_rot_ = static_cast<float>((static_cast<int>(current_rot_) + 90) % 360);
  engine::tween_params turn;
  turn.duration = ROTATION_SEC;
  engine::tween_rotate(figure, {0.0f, 0.0f, current_rot_}, turn);
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (timers == nullptr) return;
  // A timer left over from a scene that is gone finds no scene and stops.
  const engine::ref<scene_story_morvelane_1> self(this);
  // The same list goes back in, so the next call turns the same figure. The delay equals the
  // tween's duration, which makes a full circle take 4 * 0.4 = 1.6 s.
  timers->start_using_sec(
      ns_timer::timer_enum::HERO_ROTATION, ROTATION_SEC, false,
      [self](const logic::enums::obj_list& in_list) {
        if (scene_story_morvelane_1* owner = self.get()) owner->onRotationComplete(in_list);
      },
      in_obj_list, true);
}

}  // namespace ns_scene_story_cinema_morvelane_1
