/*
 * Chooses a scene's banner by trying sources in order: the dungeon link first, then the dark eye
 * text, then a switch over single scenes. The stage banner comes from the last played stage, the
 * mode banners from the language manager, the rest from callbacks in battle_frame_links.
 */
#include "battle/frame/stage_banner_source.h"

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data.h"

namespace ns_scene_ingame {

namespace {

using scene = ns_scene::scene_enum;

// An unset link counts as no banner; calling an empty std::function would throw.
template <class F, class... Args>
std::optional<stage_banner> ask(const F& in_link, Args... in_args) {
  if (!in_link) return std::nullopt;
  return in_link(in_args...);
}

std::optional<stage_banner> stage_of_map() {
  const map::map_mgr& maps = map::map_mgr::instance();
  const map::stage_data_ptr stage = maps.last_played_stage_data();
  if (!stage) return std::nullopt;
  return stage_banner{maps.str_stage_name_with_lv(stage.get(), -1), static_cast<int32_t>(stage->battle_type())};
}

}  // namespace

std::optional<stage_banner> banner_for_scene(int32_t in_scene_index) {
  const battle_frame_links& links = battle_frame_links::instance();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Both kind tests need the scene manager. Without one they are skipped and the index goes
  // straight to the switch.
  if (scenes != nullptr && scenes->is_dungeon(in_scene_index)) return ask(links.dungeon_banner, in_scene_index);
  if (scenes != nullptr && scenes->is_dark_eye(in_scene_index))
    return stage_banner{lang_mgr::instance().get_text("DARK_EYE"), map::map_enum::OFFENSE};
  switch (in_scene_index) {
    case scene::GAME: return stage_of_map();
    case scene::PVP_BASIC: return stage_banner{lang_mgr::instance().get_text("PVP_BASIC"), map::map_enum::VS};
    case scene::GUILD_BATTLE: return ask(links.guild_banner);
    case scene::INFINITY_TOWER: return ask(links.infinity_tower_banner);
    default: return std::nullopt;
  }
}

}  // namespace ns_scene_ingame
