/*
 * Describes the guild battle's tree to the shared builder: a root name, a callback for the HUD,
 * one for its widgets and one for the scene component. The widgets are created under the root,
 * collected in guild_parts and handed to the HUD in a single call. add_hud and add_hud_widgets
 * belong together, as the second relies on the HUD type the first one adds.
 */
#include "battle_modes/guild_battle/scene_guild_battle_build.h"

#include <string_view>

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/guild_battle/brain.h"
#include "battle_modes/guild_battle/controller.h"
#include "battle_modes/guild_battle/hud.h"
#include "battle_modes/guild_battle/scene_guild_battle.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "ui/ui_place.h"

namespace ns_scene_guild_battle {

namespace {

using namespace ns_ui::at;
constexpr float EDGE = 16.0f;
constexpr engine::vec2 INFO_SIZE{320.0f, 36.0f};
constexpr engine::vec2 BANNER_SIZE{600.0f, 100.0f};
constexpr int INFO_FONT_SIZE = 22;
constexpr int BANNER_FONT_SIZE = 48;
constexpr const char* VS_TEXT = "VS";

engine::text* placed_text(engine::game_object* in_parent, std::string_view in_name, engine::vec2 in_anchor,
                          engine::vec2 in_offset, engine::vec2 in_size, int in_font_size) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  auto* out = obj->add_component<engine::text>();
  out->set_font_size(in_font_size);
  // The text is no raycast target, so labels and banners do not catch presses meant for the
  // controls behind them.
  out->set_raycast_target(false);
  return out;
}

// A banner in the middle with its text; hidden until its text kind is shown.
template <class Banner>
Banner* placed_banner(engine::game_object* in_parent, std::string_view in_name) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  ns_ui::pin_in_parent(*obj, MIDDLE, {0.0f, 0.0f}, BANNER_SIZE);
  auto* banner = obj->add_component<Banner>();
  banner->set_txt_desc(placed_text(obj, "txt_desc", MIDDLE, {0.0f, 0.0f}, BANNER_SIZE, BANNER_FONT_SIZE));
  // The whole object is switched off, which hides the text child along with the banner component.
  obj->set_active(false);
  return banner;
}

void add_hud_widgets(engine::game_object& io_root, ns_scene_ingame::hud_abstract& io_hud,
                     ns_scene_ingame::press_key_help*) {
  hud::guild_parts parts;
  // Either side of the battle clock at the top.
  parts.txt_info_my = placed_text(&io_root, "txt_info_my", TOP, {-INFO_SIZE.x, -EDGE}, INFO_SIZE, INFO_FONT_SIZE);
  // Both labels share one anchor and sit at -320 and +320. Their centres are 640 apart, and with a
  // width of 320 each, a gap of 320 stays free between them for the clock.
  parts.txt_info_enemy = placed_text(&io_root, "txt_info_enemy", TOP, {INFO_SIZE.x, -EDGE}, INFO_SIZE, INFO_FONT_SIZE);
  engine::text* vs = placed_text(&io_root, "obj_vs", MIDDLE, {0.0f, 0.0f}, BANNER_SIZE, BANNER_FONT_SIZE);
  vs->set_text(VS_TEXT);
  vs->owner()->set_active(false);
  // The versus banner has no component of its own, so the text's owner object is what the HUD
  // keeps and switches.
  parts.obj_vs = vs->owner();
  parts.obj_win = placed_banner<ns_scene_ingame::win>(&io_root, "obj_win");
  parts.obj_lose = placed_banner<ns_scene_ingame::lose>(&io_root, "obj_lose");
  // The cast is unchecked and holds because build_scene_guild_battle makes this HUD with
  // add_component<hud>; a change of the type there must be followed here.
  static_cast<hud&>(io_hud).set_guild_parts(parts);
}

}  // namespace

void build_scene_guild_battle() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_guild_battle::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = add_hud_widgets;
  parts.add_scene = [](engine::game_object& io_root) { return io_root.add_component<scene_guild_battle>(); };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_guild_battle
