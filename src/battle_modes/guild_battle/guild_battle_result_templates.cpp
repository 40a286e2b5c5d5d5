/*
 * Builds the widget trees of both result popups from one function template and registers them with
 * the item templates of their lists. The two trees are the same but for the popup component added
 * at the end.
 */
#include "battle_modes/guild_battle/guild_battle_result_templates.h"

#include "battle/frame/result_list_templates.h"
#include "battle_modes/guild_battle/guild_battle_result.h"
#include "engine/game_object.h"
#include "ui/popup_templates.h"

namespace ns_scene_guild_battle {

namespace {

// Used both to build the lists and to register their items, so the paths the lists ask for are the
// ones registered.
constexpr ns_scene_ingame::result::item_paths ITEMS{ITEM_REWARD, ITEM_UNIT, ITEM_HERO, ITEM_SOLDIER};

// Title, joker note, the party, the world map and statistics buttons; the
// shared lists' reward row stays hidden (a guild battle gives no reward).
template <class Popup>
void build_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_popup::build_text(in_root, name);
  const ns_scene_ingame::result::list_parts lists = ns_scene_ingame::result::build_result_lists(in_root, ITEMS);
  if (lists.rewards != nullptr) lists.rewards->owner()->set_active(false);
  ns_popup::build_button(in_root, "btn_world");
  ns_popup::build_button(in_root, "btn_battle_stat");
  // Added after the widgets, whose names the component's init looks up: txt_title, txt_help,
  // btn_world and btn_battle_stat here, and unit from the shared lists.
  in_root.add_component<Popup>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::GUILD_BATTLE_RESULT_CLEAR, build_result<guild_battle_result_clear>},
    {ns_popup::popup_enum::index::GUILD_BATTLE_RESULT_FAIL, build_result<guild_battle_result_fail>},
};

}  // namespace

int register_guild_battle_result_templates() {
  // The sum covers the popup builders and the item templates together.
  return ns_popup::register_popup_builders(BUILDERS) + ns_scene_ingame::result::register_result_item_templates(ITEMS);
}

}  // namespace ns_scene_guild_battle
