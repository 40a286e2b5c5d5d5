/*
 * Runs a popup that edits the party of one scene and starts its battle. The shared base checks the
 * scene with is_mode_scene, passes it with its current set to the editor part, and on start hands
 * the same scene to dispatch_enter. The two final classes supply just the scene test and the
 * party_links function to call.
 */
#include "parties/party_manage_mode.h"

#include <any>
#include <functional>

#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"

namespace ns_party {

namespace {

// Calling an empty std::function throws, so an unset link is turned into false here.
bool call(const std::function<bool(int32_t)>& in_link, int32_t in_scene) { return in_link && in_link(in_scene); }

}  // namespace

void party_manage_mode_abstract::init() {
  part_ = map::stage_select::party_set::find_ref<part_abstract>(this, "party_set");
  map::stage_select::party_set::bind_click<party_manage_mode_abstract>(this, "btn_close",
                                                                       &party_manage_mode_abstract::onCloseClick);
  map::stage_select::party_set::bind_click<party_manage_mode_abstract>(this, "btn_start",
                                                                       &party_manage_mode_abstract::onStartClick);
}

bool party_manage_mode_abstract::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (scene == -1 || !is_mode_scene(scene)) return false;
  // Stored after the checks, so a refused list keeps the former scene, and before refresh_part,
  // which reads it.
  scene_index_ = scene;
  return refresh_part();
}

bool party_manage_mode_abstract::refresh_part() {
  part_abstract* part = part_.get();
  if (!part) return false;
  const int32_t set = party_info_mgr_my::instance().get_current_set_index(scene_index_);
  const std::any entries[] = {scene_index_, set};
  return part->refresh(util_mgr::instance().make_obj_list(entries));
}

void party_manage_mode_abstract::onStartClick() {
  // This test comes first, so an ignored press makes no sound either.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The scene is tested again because it is -1 until a list has been accepted.
  if (is_mode_scene(scene_index_)) dispatch_enter(scene_index_);
}

bool party_manage_mode_abstract::hide(bool in_use_tween) {
  const bool hidden = popup::hide(in_use_tween);
  // Skipped for a popup that never accepted a scene.
  if (scene_index_ != -1) party_mgr::instance().dispatch_my_team_remake(scene_index_);
  return hidden;
}

bool party_manage_dungeon::is_mode_scene(int32_t in_scene) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_dungeon(in_scene);
}

bool party_manage_dungeon::dispatch_enter(int32_t in_scene) const {
  return call(party_links::instance().dungeon_enter, in_scene);
}

bool party_manage_dark_eye::is_mode_scene(int32_t in_scene) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_dark_eye(in_scene);
}

bool party_manage_dark_eye::dispatch_enter(int32_t in_scene) const {
  return call(party_links::instance().dark_eye_enter, in_scene);
}

}  // namespace ns_party
