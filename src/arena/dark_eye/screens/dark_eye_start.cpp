/*
 * Draws the faces of a stage from the player's record and the stage's definition, and leaves them
 * as they are when either is absent. The start face lets the entry face it was given draw the name
 * and picture, remembers the scene, and raises the manager's enter event for it on a press.
 */
#include "arena/dark_eye/screens/dark_eye_start.h"

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "ui/popup_links.h"

namespace ns_dark_eye {
namespace {

bool has_record_and_data(int32_t in_scene_index) {
  return in_scene_index != -1 && dark_eye_info_mgr::instance().get_item(in_scene_index) &&
         dark_eye_mgr::instance().get_data(in_scene_index);
}

}  // namespace

bool dark_eye_start::refresh(int32_t in_scene_index) {
  if (!has_record_and_data(in_scene_index)) return false;
  const dark_eye_mgr& mgr = dark_eye_mgr::instance();
  set_name(mgr.str_name_with_lv(in_scene_index, dark_eye_info_mgr::instance().get_lv(in_scene_index)));
  set_reward_pic(mgr.calc_reward(in_scene_index, 0));
  return true;
}

void dark_eye_start::set_name(const std::string& in_name) {
  if (txt_name_) txt_name_->set_text(in_name);
}

bool dark_eye_start::set_reward_pic(const ns_reward::reward_data_ptr& in_reward) {
  return pic_reward_.show(this, std::string(PIC_ANCHOR), in_reward, false, true);
}

void dark_eye_start_lv::start() {
  if (engine::game_object* btn = owner()->find_child("btn_start"))
    if (auto* button = btn->get_component<engine::button>()) button->add_on_click([this] { onStartClick(); });
}

bool dark_eye_start_lv::refresh(int32_t in_scene_index) {
  if (!has_record_and_data(in_scene_index)) return false;
  // Stored only past the check above, so the button never takes on a scene without record or
  // definition.
  scene_index_ = in_scene_index;
  if (dark_eye_start_) dark_eye_start_->refresh(in_scene_index);
  return true;
}

void dark_eye_start_lv::onStartClick() {
  ns_popup::links::play_click_sound();
  // Until a refresh has succeeded the scene is -1, and a press makes the click sound but raises no
  // event.
  if (scene_index_ != -1) dark_eye_mgr::instance().dispatch_dark_eye_enter(scene_index_);
}

}  // namespace ns_dark_eye
