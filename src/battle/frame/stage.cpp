/*
 * Fills the HUD's stage banner from the current battle scene: refresh() turns the scene into an
 * index, looks up its banner and sets icon and name from it. It does this once per call and
 * watches for no change, so it has to be called again after a switch.
 */
#include "battle/frame/stage.h"

#include "battle/frame/stage_banner_source.h"
#include "frame/atlas_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "world_map/map_sprites.h"

namespace ns_scene_ingame {

namespace {

// The guild monster battle shows as a guild battle, any scene that is no battle as a stage battle.
int32_t banner_scene_index() {
  using scene = ns_scene::scene_enum;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the stage battle is assumed too.
  if (scenes == nullptr) return scene::GAME;
  const int32_t index = scenes->current_battle_scene_index_for_party();
  if (index == scene::GUILD_BATTLE_MONSTER) return scene::GUILD_BATTLE;
  return scenes->is_battle_scene(index) ? index : static_cast<int32_t>(scene::GAME);
}

}  // namespace

bool stage::refresh() {
  const std::optional<stage_banner> banner = banner_for_scene(banner_scene_index());
  // Leaves before icon and name are touched, so the former banner stays.
  if (!banner) return false;
  set_type(banner->battle_type);
  set_text(*banner);
  return true;
}

void stage::set_type(int32_t in_battle_type) {
  engine::image* icon = img_type_.get();
  if (icon == nullptr) return;
  const std::string_view name = map::map_sprites::get_battle_type_sprite(in_battle_type);
  // A type without a sprite name never reaches the atlas.
  if (name.empty()) return;
  if (engine::sprite_ptr sprite = ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name))
    icon->set_sprite(std::move(sprite));
}

void stage::set_text(const stage_banner& in_stage_data) {
  if (engine::text* name = txt_name_.get()) name->set_text(in_stage_data.text);
}

}  // namespace ns_scene_ingame
