/*
 * Answers the events that drive the intro and decides where it leads. Game start, raised at the
 * end of the camera trip, moves the scene on to READY; the back button pauses and asks before
 * leaving; the talks' events move the camera and mark the speaking hero. Handlers look up the
 * scene, camera or hero at the moment of the event and do nothing when it is absent.
 */
#include "stories/scenes/cinema_intro/cinema_intro_controller.h"

#include <algorithm>

#include "combat/effect_mgr.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "stories/comics/story_enum.h"
#include "stories/comics/story_mgr.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "ui/popup_mgr.h"
#include "ui/scroll.h"
#include "ui/tutorial_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_scene_story_cinema_intro {

namespace {
constexpr auto EXIT_CONFIRM = ns_popup::popup_enum::index::EXIT_CONFIRM;
using ns_tutorial::tutorial_enum;
}  // namespace

bool controller::add_event() {
  // The base class connects its own events first; if it refuses, nothing is connected here either.
  if (!controller_story_ingame::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &controller::onTutoStateChange);
  listen(ns_unit::unit_mgr::instance().event_talk_icon_show, this, &controller::onTalkIconShow);
  return true;
}

void controller::onGameStart() {
  scene_story_cinema_intro* scene = scene_concrete();
  if (scene == nullptr) return;
  game_info_mgr::instance().set_is_pause(false);
  scene->change_state(enums::READY, enums::CAMERA_TRIP);
}

void controller::onTouchBackBtn() {
  // Pausing comes first on both paths: with the question already open, onExitNo then undoes it, so
  // a second press counts as a no.
  game_info_mgr::instance().set_is_pause(true);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(EXIT_CONFIRM)) {
    onExitNo();
    popups.hide(EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback yes;
  logic::enums::callback no;
  // The callbacks may outlive this controller, so they hold the shared life flag by value and test
  // it before touching this.
  const std::shared_ptr<const bool> alive = listener_life().state();
  subscription on_yes = yes.connect([this, alive] {
    if (*alive) onExitYes();
  });
  subscription on_no = no.connect([this, alive] {
    if (*alive) onExitNo();
  });
  const std::any params[] = {lang.get_text("STORY"), lang.get_text("SKIP_CONFIRM"), lang.get_text("CONFIRM"), yes, no};
  popups.show_using_params(EXIT_CONFIRM, params);
}

int controller::next_scene() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return 0;
  // Tested before the comic, so a replay from the map returns there even when the comic has not
  // been seen.
  if (scenes->prev_scene_index() == ns_scene::scene_enum::MAP)
    return scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
  if (ns_story::story_mgr::instance().check_start(ns_story::story_enum::SCENE_1, false)) return 1;
  const int next = game_info_mgr::instance().is_new_user() ? ns_scene::scene_enum::LOGIN : ns_scene::scene_enum::MAP;
  return scenes->change_scene(next, true, true, true);
}

void controller::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_info) {
  if (in_state != tutorial_enum::state::MOVE_CAMERA) return;
  // The payload is a list: x, then an optional time, both exactly float, since any_cast gives null
  // for an int or a double. {3.5f, 2.0f} pans to 3.5 in two seconds; {3.5f} alone passes a time of
  // 0, which move_camera refuses.
  const auto* list = std::any_cast<logic::enums::obj_list>(&in_info);
  if (list == nullptr || !*list || (*list)->empty()) return;
  const auto* x = std::any_cast<float>(&(**list)[0]);
  const auto* time = (*list)->size() > 1 ? std::any_cast<float>(&(**list)[1]) : nullptr;
  if (x != nullptr) move_camera(*x, time != nullptr ? *time : 0.0f);
}

int controller::move_camera(float in_x, float in_time) {
  if (in_time <= 0.0f) return 0;
  const scene_story_cinema_intro* scene = scene_concrete();
  const ns_scroll::scroll* camera = scene != nullptr ? scene->scroll() : nullptr;
  if (camera == nullptr || camera->camera_object() == nullptr) return 0;
  const float lo = camera->move_left();
  // std::clamp needs its upper bound to be no less than the lower, hence the max: with bounds of
  // left 2 and right 1, x becomes 2.
  const float x = std::clamp(in_x, lo, std::max(lo, camera->move_right()));
  return camera->pan_camera(x, in_time) ? 1 : 0;
}

void controller::onTalkIconShow(int32_t in_unit_type, int32_t in_unit_index) {
  if (in_unit_type != ns_unit::unit_enum::HERO || in_unit_index < 0) return;
  if (ns_unit::unit* hero = get_hero(in_unit_index)) ns_effect::effect_mgr::instance().show_talk_icon(hero);
}

ns_unit::unit* controller::get_hero(int32_t in_hero_index) {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(ns_team::team_enum::MY_TEAM);
  return util != nullptr ? util->get_unit_using_type(ns_unit::unit_enum::HERO, in_hero_index, -1) : nullptr;
}

// Null when there is no scene or it is of another type, so callers check the result.
scene_story_cinema_intro* controller::scene_concrete() const {
  return dynamic_cast<scene_story_cinema_intro*>(scene());
}

}  // namespace ns_scene_story_cinema_intro
