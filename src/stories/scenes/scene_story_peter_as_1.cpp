/*
 * Brings in a notice and then a rising figure on fixed times before the talk starts. Each timed
 * state does its work once on entry and then waits, so the talk comes 1 + 4 + 3.5 = 8.5 s after
 * RESET. The results of the entry steps are dropped: a missing object loses its effect but doesn't
 * hold up the chain.
 */
#include "stories/scenes/scene_story_peter_as_1.h"

#include "engine/tween.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "stories/scenes/story_scene_states.h"

namespace ns_scene_story_peter_as_1 {

namespace {

using scene = scene_story_peter_as_1;
using ns_tutorial::tutorial_enum;
namespace frame = ns_scene_story_ingame;

constexpr float RESET_TIME = 1.0f;
constexpr float NOTICE_TIME = 4.0f;
// Longer than the 2 s of MOVE_TIME, so peter stands still for 1.5 s before the talk.
constexpr float PETER_MOVE_TOTAL_TIME = 3.5f;

class state_reset final : public frame::state_timed_to<scene, enums::NOTICE> {
 public:
  state_reset() : state_timed_to(RESET_TIME) {}
  // Peter waits below the view; 0 without him.
  static int set_peter(engine::game_object* in_peter) {
    if (in_peter == nullptr) return 0;
    const engine::vec3 at = in_peter->position();
    // Only y changes, and it has to be set before PETER_MOVE, whose tween starts from wherever
    // peter is then.
    in_peter->set_position({at.x, scene::PETER_START_Y, at.z});
    return 1;
  }

 protected:
  void on_enter(scene* in_scene) override {
    // This state stands in for the frame's reset state, so it has to uncover the view itself.
    frame::hide_loading_cover();
    set_peter(in_scene->obj_peter());
  }
};

class state_notice final : public frame::state_timed_to<scene, enums::PETER_MOVE> {
 public:
  state_notice() : state_timed_to(NOTICE_TIME) {}
  // The line is shown and stays; 0 without the text.
  static int set_notice(engine::text* in_text) {
    if (in_text == nullptr) return 0;
    const util_mgr& util = util_mgr::instance();
    // The text is set before it is made visible, so the line never shows its earlier content.
    util.set_text(in_text, lang_mgr::instance().get_text("STORY_PETER_AS_1_NOTICE_1"));
    util.set_visible_obj(in_text, true);
    return 1;
  }

 protected:
  void on_enter(scene* in_scene) override { set_notice(in_scene->txt_notice()); }
};

class state_peter_move final : public frame::state_timed_to<scene, enums::TALK> {
 public:
  static constexpr float MOVE_TIME = 2.0f;
  state_peter_move() : state_timed_to(PETER_MOVE_TOTAL_TIME) {}
  // The rise: y only, linear, over MOVE_TIME; 0 without peter.
  static int set_peter(engine::game_object* in_peter) {
    if (in_peter == nullptr) return 0;
    engine::tween_params rise;
    rise.duration = MOVE_TIME;
    const engine::vec3 at = in_peter->position();
    // The tween call's result above zero counts as started. The rise covers 2.27 units, from -5 to
    // -2.73, keeping x and z.
    return engine::tween_move(in_peter, {at.x, scene::PETER_END_Y, at.z}, rise) > 0 ? 1 : 0;
  }

 protected:
  void on_enter(scene* in_scene) override { set_peter(in_scene->obj_peter()); }
};

}  // namespace

std::unique_ptr<brain::state_type> brain::make_state(int in_type) const {
  switch (in_type) {
    case enums::IDLE: return std::make_unique<frame::state_idle<scene>>();
    case enums::RESET: return std::make_unique<state_reset>();
    case enums::NOTICE: return std::make_unique<state_notice>();
    case enums::PETER_MOVE: return std::make_unique<state_peter_move>();
    case enums::TALK: return std::make_unique<frame::state_talk<scene, tutorial_enum::STORY_PETER_AS_1>>();
    default: return nullptr;
  }
}

bool scene_story_peter_as_1::init_internal() {
  open_frame();
  // Hidden here so that the line stays unseen until NOTICE shows it; this step is why the frame is
  // opened and the talk recorded in two separate calls.
  util_mgr::instance().set_visible_obj(txt_notice_.get(), false);
  record_talks({tutorial_enum::STORY_PETER_AS_1});
  return true;
}

void scene_story_peter_as_1::set_state_after_reset(bool) { change_state(enums::RESET, -1); }

}  // namespace ns_scene_story_peter_as_1
