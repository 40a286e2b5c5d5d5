/*
 * Builds the scene tree by handing the shared battle scene builder a set of callbacks: one makes
 * the HUD component, one adds the drop list and the skip hint to it, and one from the caller adds
 * the scene component. Both the tree builder and add_reward_list() register the entry template
 * first, and a repeated registration does nothing, so the list can be added to another HUD without
 * any preparation.
 */
#include "battle_modes/dungeon_boss/scene_dungeon_boss_build.h"

#include <string>

#include "battle/stage_battle/battle_scene_build.h"
#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/controller.h"
#include "battle_modes/dungeon_boss/hud.h"
#include "battle_modes/dungeon_boss/reward_list.h"
#include "battle_modes/dungeon_boss/scene_dungeon_boss.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "goods/reward_slot.h"
#include "ui/ui_place.h"

namespace ns_scene_dungeon_boss {

namespace {

constexpr float EDGE = 16.0f;
// Five entries fit side by side: 5 x 64 plus 4 gaps of 8 make 352 of the 420.
constexpr engine::vec2 LIST_SIZE{420.0f, 64.0f};
constexpr engine::vec2 ITEM_SIZE{64.0f, 64.0f};
constexpr float ITEM_SPACING = 8.0f;
// Below the stage banner at the top left.
constexpr engine::vec2 LIST_AT{EDGE, -EDGE - 64.0f};

// The template of one entry. add_item() looks for the reward_item on the instantiated root, so
// that component has to sit on io_root and not on the slot child; set_slot() links the two.
void build_reward_item(engine::game_object& io_root) {
  io_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
  engine::game_object* slot = engine::create_object("slot", &io_root);
  ns_ui::stretch_over_parent(*slot);
  engine::create_object("img_pic", slot)->add_component<engine::image>();
  engine::create_object("txt_value", slot)->add_component<engine::text>();
  auto* shown = slot->add_component<ns_reward::slot>();
  io_root.add_component<reward_item>()->set_slot(shown);
}

void add_hud_widgets(engine::game_object& io_root, ns_scene_ingame::hud_abstract& io_hud,
                     ns_scene_ingame::press_key_help* in_help) {
  // The cast is unchecked. It holds because build_scene_with_drop_list() sets this function
  // together with an add_hud that creates exactly this hud class; the two have to change together.
  auto& view = static_cast<hud&>(io_hud);
  view.set_press_key_help(in_help);
  view.set_reward(add_reward_list(io_root));
}

}  // namespace

reward_list* add_reward_list(engine::game_object& io_hud_root) {
  register_dungeon_boss_templates();
  engine::game_object* list_obj = engine::create_object("reward", &io_hud_root);
  ns_ui::pin_in_parent(*list_obj, ns_ui::at::TOP_LEFT, LIST_AT, LIST_SIZE);
  list_obj->add_component<engine::horizontal_layout_group>()->set_spacing(ITEM_SPACING);
  auto* list = list_obj->add_component<reward_list>();
  list->set_prefab_item(std::string(PREFAB_REWARD_ITEM));
  return list;
}

int register_dungeon_boss_templates() {
  if (engine::has_template(PREFAB_REWARD_ITEM)) return 0;
  return engine::register_template(PREFAB_REWARD_ITEM, build_reward_item);
}

void build_scene_with_drop_list(std::string_view in_root_name, scene_adder in_add_scene, float in_field_width) {
  register_dungeon_boss_templates();
  ns_scene_game::battle_scene_parts parts;
  parts.root_name = in_root_name;
  parts.field_width = in_field_width;
  parts.add_hud = [](engine::game_object& io_root) { return io_root.add_component<hud>(); };
  parts.add_hud_widgets = add_hud_widgets;
  parts.add_scene = std::move(in_add_scene);
  ns_scene_game::build_battle_scene(parts);
}

void build_scene_dungeon_boss() {
  build_scene_with_drop_list(scene_dungeon_boss::ROOT_NAME, [](engine::game_object& io_root) {
    return io_root.add_component<scene_dungeon_boss>();
  });
}

}  // namespace ns_scene_dungeon_boss
