/*
 * Describes the arena's battle scene as a battle_scene_parts record and hands it to the shared
 * builder, build_battle_scene. The record carries the root's name and three callbacks: one adds
 * the hud component, one makes its texts and marks, and one adds the scene component with its
 * decorations. The widgets reach the HUD together in an arena_parts record, and the holy places
 * reach the scene as a holly_list. The widget callback relies on being given the same HUD that the
 * HUD callback added.
 */
#include "battle_modes/pvp_basic/scene_pvp_basic_build.h"

#include <string>
#include <vector>

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/deco/deco_obj_holly.h"
#include "battle_modes/pvp_basic/brain.h"
#include "battle_modes/pvp_basic/controller.h"
#include "battle_modes/pvp_basic/holly_list.h"
#include "battle_modes/pvp_basic/hud.h"
#include "battle_modes/pvp_basic/scene_pvp_basic.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/ui_graphic.h"
#include "ui/picture_template.h"
#include "ui/ui_place.h"

namespace ns_scene_pvp_basic {

namespace {

using namespace ns_ui::at;
constexpr float EDGE = 16.0f;
constexpr engine::vec2 INFO_SIZE{420.0f, 64.0f};
constexpr engine::vec2 MARK_SIZE{600.0f, 100.0f};
constexpr int INFO_FONT = 20;
// The HUD's buttons stand 160 wide at the right edge.
constexpr float BUTTON_COLUMN_RIGHT = EDGE + 160.0f + 8.0f;
constexpr int MARK_FONT = 48;
// The holy places stand between the two ends of the field, two candles each.
constexpr float DECO_X[] = {14.0f, 20.0f, 26.0f};
constexpr float DECO_Y = 1.5f;
// Measured from the middle of a place in its own space, so the place at x 14 has its candles at
// 13.2 and 14.8.
constexpr float CANDLE_DX = 0.8f;

// Returns the text without words; the caller or the HUD fills it in.
engine::text* placed_text(engine::game_object* in_parent, std::string_view in_name, engine::vec2 in_anchor,
                          engine::vec2 in_offset, engine::vec2 in_size, int in_font) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  auto* out = obj->add_component<engine::text>();
  out->set_font_size(in_font);
  // As no raycast target, a text does not take presses meant for what lies beneath it.
  out->set_raycast_target(false);
  return out;
}

// A mark is an object holding its text, shown and hidden whole.
engine::game_object* placed_mark(engine::game_object* in_parent, std::string_view in_name, std::string_view in_text) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  ns_ui::pin_in_parent(*obj, MIDDLE, {0.0f, 80.0f}, MARK_SIZE);
  placed_text(obj, "txt", MIDDLE, {0.0f, 0.0f}, MARK_SIZE, MARK_FONT)->set_text(in_text);
  // Deactivating the parent takes the text child with it, so one set_active(true) on the returned
  // object brings up both.
  obj->set_active(false);
  return obj;
}

void add_hud_widgets(engine::game_object& io_root, ns_scene_ingame::hud_abstract& io_hud,
                     ns_scene_ingame::press_key_help*) {
  hud::arena_parts parts;
  // Below the stage banner on the left, mine; the opponent's level with it on
  // the right, left of the HUD's button column and above the enemy's heroes.
  parts.txt_info_my = placed_text(&io_root, "txt_info_my", TOP_LEFT, {EDGE, -EDGE - 64.0f}, INFO_SIZE, INFO_FONT);
  // Offsets run from the top right corner, so x is negative: 16 + 160 + 8 = 184 inward. The y of
  // -16 - 64 = -80 matches the text on the left.
  parts.txt_info_enemy = placed_text(&io_root, "txt_info_enemy", TOP_RIGHT, {-BUTTON_COLUMN_RIGHT, -EDGE - 64.0f},
                                     INFO_SIZE, INFO_FONT);
  // Shares the marks' position and size but stays active and sits directly under the root, so it
  // is shown through its words.
  parts.txt_appear = placed_text(&io_root, "txt_appear", MIDDLE, {0.0f, 80.0f}, MARK_SIZE, 36);
  parts.obj_vs = placed_mark(&io_root, "obj_vs", "VS");
  parts.obj_win = placed_mark(&io_root, "obj_win", "WIN");
  parts.obj_lose = placed_mark(&io_root, "obj_lose", "LOSE");
  // The downcast is unchecked. It holds because add_hud in build_scene_pvp_basic adds a hud;
  // another HUD type there would break it.
  static_cast<hud&>(io_hud).set_arena_parts(parts);
}

engine::game_object* candle(engine::game_object* in_parent, float in_dx) {
  engine::game_object* obj = engine::create_object("candle", in_parent);
  obj->set_local_position({in_dx, 0.0f, 0.0f});
  ns_ui::make_common_prop(*obj->add_component<engine::sprite_renderer>(), "pvp-candle");
  return obj;
}

// Each holy place draws with its own renderer, so each fades on its own material.
void build_decorations(engine::game_object& io_root, scene_pvp_basic& io_scene) {
  engine::game_object* list_obj = engine::create_object("holly_list", &io_root);
  std::vector<engine::ref<ns_deco::deco_obj_spine>> items;
  for (const float x : DECO_X) {
    engine::game_object* place = engine::create_object("deco_holly", list_obj);
    place->set_local_position({x, DECO_Y, 0.0f});
    place->add_component<engine::mesh_renderer>();
    auto* deco = place->add_component<ns_deco::deco_obj_holly>();
    // Both candles are children of the place, so moving the place carries them along.
    deco->set_candle_items({candle(place, -CANDLE_DX), candle(place, CANDLE_DX)});
    items.emplace_back(deco);
  }
  auto* list = list_obj->add_component<holly_list>();
  list->set_items(std::move(items));
  io_scene.set_holly_list(list);
}

}  // namespace

void build_scene_pvp_basic() {
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = scene_pvp_basic::ROOT_NAME;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = add_hud_widgets;
  // The decorations are built before the scene is returned, so the builder receives a scene that
  // already has its holly_list.
  parts.add_scene = [](engine::game_object& io_root) {
    auto* scene = io_root.add_component<scene_pvp_basic>();
    build_decorations(io_root, *scene);
    return scene;
  };
  ns_scene_game::build_battle_scene(parts);
}

}  // namespace ns_scene_pvp_basic
