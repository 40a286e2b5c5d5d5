/*
 * Decides whether a comic may start, passes requests for the viewer and the album to the popup
 * manager, and turns a set and an index into a template path. Its one piece of state is the
 * reserved index, which check_start writes and which stays until it is reset or replaced. The path
 * functions answer an empty string for an index without a comic, and callers can use that as the
 * test for one.
 */
#include "stories/comics/story_mgr.h"

#include <any>
#include <array>

#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_story {
namespace {

using popup = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum;

constexpr int32_t TIRN_STAGE_STEP = 100;

std::string path_in(std::string_view in_folder, const std::string& in_name) {
  return "prefab/popup/story/" + std::string(in_folder) + "/" + in_name;
}

}  // namespace

story_mgr& story_mgr::instance() {
  static story_mgr one;
  return one;
}

bool story_mgr::check_start(int32_t in_story_index, bool in_is_force) {
  if (in_story_index == story_enum::NONE) return false;
  if (!in_is_force && story_info_mgr::instance().is_exist(static_cast<story_enum::index>(in_story_index))) return false;
  // Stored before the scene change is requested, so the index is in place when the new scene runs.
  // It stays reserved even when the change is refused.
  reserved_story_index_ = in_story_index;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(scene::STORY, true, true, true) == 1;
}

int32_t story_mgr::get_next_scene_index(int32_t in_story_index) const {
  if (in_story_index == story_enum::SCENE_1 && game_info_mgr::instance().is_new_user()) return scene::LOGIN;
  return scene::MAP;
}

bool story_mgr::show_viewer(story_enum::type in_type, int32_t in_index) const {
  if (in_index < 0) return false;
  // The order is fixed: the viewer reads the set first and the index second.
  const std::array<std::any, 2> params = {in_type, in_index};
  return ns_popup::popup_mgr::instance().show_using_params(popup::STORY_VIEWER, params);
}

bool story_mgr::show_manage(story_enum::type in_type) const {
  const std::array<std::any, 1> params = {in_type};
  return ns_popup::popup_mgr::instance().show_using_params(popup::STORY_MANAGE, params);
}

std::string story_mgr::get_path(int32_t in_index) const {
  if (in_index < story_enum::SCENE_1 || in_index >= story_enum::END || in_index == story_enum::SCENE_13_PREVIEW)
    return {};
  // The preview takes no number: SCENE_13 is "scene13".
  const int32_t number = in_index < story_enum::SCENE_13_PREVIEW ? in_index + 1 : in_index;
  // Index 11 gives "scene12" and index 13 gives "scene13", so the numbers run on without a gap
  // across the preview.
  return path_in("type", "scene" + std::to_string(number));
}

std::string story_mgr::get_path_zv(int32_t in_index) const {
  if (in_index < 0 || in_index >= static_cast<int32_t>(story_enum::zv_index::END)) return {};
  return path_in("zv_type", "scene" + std::to_string(in_index + 1));
}

std::string story_mgr::get_path_tirn(int32_t in_index) const {
  if (in_index < 0 || in_index >= static_cast<int32_t>(story_enum::tirn_index::END)) return {};
  if (in_index == static_cast<int32_t>(story_enum::tirn_index::INTRO)) return path_in("tirn_type", "intro");
  // The index counts hundreds of stages, so 7 gives "stage_700". This holds only while the enum
  // keeps one value for each hundred, with the intro at 0.
  return path_in("tirn_type", "stage_" + std::to_string(in_index * TIRN_STAGE_STEP));
}

std::string story_mgr::get_path_of(story_enum::type in_type, int32_t in_index) const {
  switch (in_type) {
    case story_enum::VARO: return get_path(in_index);
    case story_enum::TIRN: return get_path_tirn(in_index);
    case story_enum::ZV: return get_path_zv(in_index);
  }
  // Reached only by a value outside the three sets, such as one cast from a bad number.
  return {};
}

std::string story_mgr::str_num(int32_t in_num) {
  // Appended, not prefixed: GCC's inliner misreads a string inserted at 0.
  std::string out = in_num <= 9 ? "0" : "";
  // 7 gives "07" and 12 gives "12".
  return out += std::to_string(in_num);
}

}  // namespace ns_story
