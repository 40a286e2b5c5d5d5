#include "battle_modes/dungeon/dungeon_result_templates.h"

#include "arena/dungeon/screens/dungeon_select_templates.h"
#include "battle/frame/result_list_templates.h"
#include "battle_modes/dungeon/dungeon_result.h"
#include "engine/game_object.h"
#include "ui/popup_templates.h"

namespace ns_scene_dungeon {

namespace {

constexpr ns_scene_ingame::result::item_paths ITEMS{ITEM_REWARD, ITEM_UNIT, ITEM_HERO, ITEM_SOLDIER};

// Title, joker note, both lists, the start (or retry) button with the
// dungeon's entry face, the world map and statistics buttons.
void build_common(engine::game_object& in_root, const char* in_start_name) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_popup::build_text(in_root, name);
  ns_scene_ingame::result::build_result_lists(in_root, ITEMS);
  ns_dungeon::build_dungeon_start_face(*ns_popup::build_button(in_root, in_start_name));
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
