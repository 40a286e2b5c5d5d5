#pragma once
// The formation editor's object template, built under a host's object (the
// stage, arena and tower select popups' PARTY part, the dungeon and dark eye
// party popups). Child names the editor reads:
//   bg, field, btn_start (party_set only), dungeon_start / dark_eye_start
//   (variants), txt_count, btn_party (chemi_warning/txt_chemi_warning),
//   layer, btn_joker_help, btn_party_load, btn_tactics, btn_party_unequip,
//   party_list (item0..item8), joker_list (items_0..items_4),
//   inventory (tab/item_have, tab/item_all, part_have, part_all),
//   hero_brief, setting_scene, tab_team (item_set1..item_set5),
//   overview (list of item_0..item_8).
// The world map's and the modes' widgets go on bg, field, btn_start,
// dungeon_start and dark_eye_start; the editor reaches them through
// party_set_links.
#include "engine/game_object.h"

namespace map::stage_select::party_set {

enum class editor_kind { GENERAL, DUNGEON, DARK_EYE };

// Registers the item templates the lists instantiate (once). The count registered.
int register_party_set_templates();
// Builds the editor under in_parent as the child "party_set" and returns it.
engine::game_object* build_party_set_template(engine::game_object& in_parent, editor_kind in_kind);

// Pieces other popups that show a party set reuse: the item templates'
// paths (registered by register_party_set_templates), the hero brief
// ("hero_brief") and one set tab.
const char* slot_item_template_path(bool in_is_joker);
const char* overview_item_template_path();
engine::game_object* build_hero_brief_part(engine::game_object& in_parent);
void build_tab_part(engine::game_object& in_parent, const char* in_name);

}  // namespace map::stage_select::party_set
