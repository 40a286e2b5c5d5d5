#include "battle_modes/dungeon/dungeon_result_templates.h"

#include "arena/dungeon/screens/dungeon_select_templates.h"
#include "battle/frame/result_list_templates.h"
#include "battle_modes/dungeon/dungeon_result.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_scene_dungeon {

namespace {

constexpr ns_scene_ingame::result::item_paths ITEMS{ITEM_REWARD, ITEM_UNIT, ITEM_HERO, ITEM_SOLDIER};

// The start (or retry) button is taller than the row's buttons, at the
// row's left: the dungeon's name with its level along its foot, and above
// it the dungeon's picture in a square at the left with the caption beside
// it, so neither text covers the picture.
constexpr engine::vec2 START_SIZE{180.0f, 64.0f};
constexpr float PANEL_PAD = 20.0f;
// The free entries' mark keeps the caption's top right corner.
constexpr float FREE_KEY_WIDTH = 60.0f;

void build_start_button(engine::game_object& in_root, const char* in_name) {
  using namespace ns_ui::at;
  // The dungeon's entry face writes its caption.
  engine::game_object* start = ns_popup::build_label_button(in_root, in_name);
  ns_dungeon::build_dungeon_start_face(*start);
  ns_popup::place_on_panel(*start, PANEL_PAD, ns_popup::PANEL_SIZE.y - PANEL_PAD - START_SIZE.y, START_SIZE);
  const float name_height = start->find_child("txt_name")->get_component<engine::rect_transform>()->size_delta().y;
  const float side = START_SIZE.y - name_height;
  ns_ui::pin_in_parent(*start->find_child("img"), TOP_LEFT, {0.0f, 0.0f}, {side, side});
  ns_ui::pin_in_parent(*start->find_child("txt"), TOP_LEFT, {side, 0.0f},
                       {START_SIZE.x - side - FREE_KEY_WIDTH, side});
}

// Title, joker note, both lists, the start (or retry) button with the
// dungeon's entry face, the world map and statistics buttons.
void build_common(engine::game_object& in_root, const char* in_start_name) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_popup::build_text(in_root, name);
  ns_scene_ingame::result::build_result_lists(in_root, ITEMS);
  build_start_button(in_root, in_start_name);
  ns_popup::build_button(in_root, "btn_world");
  ns_popup::build_button(in_root, "btn_battle_stat");
}

void build_result_clear(engine::game_object& in_root) {
  build_common(in_root, "btn_start");
  in_root.add_component<dungeon_result_clear>();
}

void build_result_fail(engine::game_object& in_root) {
  build_common(in_root, "btn_retry");
  in_root.add_component<dungeon_result_fail>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::DUNGEON_RESULT_CLEAR, build_result_clear},
    {ns_popup::popup_enum::index::DUNGEON_RESULT_FAIL, build_result_fail},
};

}  // namespace

int register_dungeon_result_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + ns_scene_ingame::result::register_result_item_templates(ITEMS);
}

}  // namespace ns_scene_dungeon
