/*
 * Shows one picture chosen either by a stage's picture index or by a mode scene, and skips the
 * work when that choice is unchanged. Both set_info forms remove the old picture, store the new
 * key and pass a path to load, whose callback creates the picture under this component's owner. A
 * serial number ties each callback to its request, so late results are dropped.
 */
#include "world_map/team_overview_backdrop.h"

#include "engine/templates.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/template_loader.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_select_links.h"

namespace map::stage_select::stage::mid {
namespace {

using S = ns_scene::scene_enum;

std::string_view folder(backdrop::kind in_kind) { return in_kind == backdrop::kind::BG ? "bg" : "field"; }

}  // namespace

// Kind BG with index 3 gives "prefab/background/game/overview/bg/3".
std::string backdrop::path_of_index(kind in_kind, int32_t in_index) {
  return "prefab/background/game/overview/" + std::string(folder(in_kind)) + "/" + std::to_string(in_index);
}

// The dungeon and dark eye scenes' pictures belong to their managers.
std::string backdrop::path_of_scene(kind in_kind, int32_t in_scene_index) {
  const std::string part(folder(in_kind));
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const stage_select_links& links = stage_select_links::instance();
  const bool is_field = in_kind == kind::FIELD;
  // An unset link gives an empty path, which set_info treats as a scene without a picture.
  if (scenes && scenes->is_dungeon(in_scene_index))
    return links.dungeon_overview_path ? links.dungeon_overview_path(in_scene_index, is_field) : std::string();
  if (scenes && scenes->is_dark_eye(in_scene_index))
    return links.dark_eye_overview_path ? links.dark_eye_overview_path(in_scene_index, is_field) : std::string();
  if (in_scene_index == S::INFINITY_TOWER)
    return "prefab/background/infinity_tower/overview/" + part + "/infinity_tower";
  if (in_scene_index == S::PVP_BASIC) return "prefab/background/pvp/overview/" + part + "/pvp_basic";
  return {};
}

bool backdrop::set_info(const stage_data* in_stage) {
  const map_mgr& maps = map_mgr::instance();
  const int32_t index = kind_ == kind::BG ? maps.get_bg_index(in_stage) : maps.get_field_index(in_stage);
  if (!in_stage || index < 0 || index == index_) return false;
  engine::destroy(obj_.get());
  // The scene is stored along with the index, so a later switch to a mode scene is seen as a
  // change.
  index_ = index;
  scene_index_ = S::GAME;
  load(path_of_index(kind_, index));
  return true;
}

// A scene without a picture of this kind (a dungeon without a field) shows
// none: the previous scene's picture goes first.
bool backdrop::set_info(int32_t in_scene_index) {
  if (in_scene_index == scene_index_) return false;
  engine::destroy(obj_.get());
  // Forgets the stage picture, so returning to the same stage loads it again instead of being
  // taken for unchanged.
  index_ = -1;
  scene_index_ = in_scene_index;
  const std::string path = path_of_scene(kind_, in_scene_index);
  if (path.empty()) {
    ++load_serial_;  // a picture still loading for the previous scene is not shown
    return false;
  }
  load(path);
  return true;
}

// The callback may run after a newer request or after this component is gone. It holds its own
// share of the alive flag and tests that before touching self. If requests 1 and 2 are pending,
// the result of 1 no longer matches serial 2 and is dropped.
void backdrop::load(const std::string& in_path) {
  const int32_t serial = ++load_serial_;
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (!loader) return;
  loader->load(
      in_path,
      [alive = alive_, self = this, serial](const std::string&, const ns_factory::object_template& in_template,
                                            const logic::enums::obj_list&) {
        // Only the picture asked for last is shown.
        if (!*alive || serial != self->load_serial_) return;
        engine::destroy(self->obj_.get());
        self->obj_ = engine::instantiate(in_template.path, self->owner());
      },
      nullptr, nullptr);
}

// Clearing the flag turns callbacks still pending into no-ops.
void backdrop::on_destroy() {
  *alive_ = false;
  engine::destroy(obj_.get());
}

}  // namespace map::stage_select::stage::mid
