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
#include <functional>

#include "engine/game_object.h"

namespace map::stage_select::party_set {

enum class editor_kind { GENERAL, DUNGEON, DARK_EYE };

// The components the template puts on its pieces. Each adds (and sets up)
// its component on the object it is given: the editor on the root, the
// others on "party_list", "joker_list", "overview" (its items go under its
// child "list"), "inventory", "part_have" / "part_all" (after their "sort"
// and "list" children are made) and their "list" objects. Another screen
// over the same layout (the guild war's region editor) gives its own.
struct party_set_components {
  using adder = std::function<void(engine::game_object&)>;
  // Which place and start widget the template makes.
  editor_kind kind = editor_kind::GENERAL;
  adder editor;
  adder party_list;
  adder joker_list;
  adder overview;
  adder inventory;
  adder part_have;
  adder have_list;
  adder part_all;
  adder all_list;
  // The set tabs ("tab_team"); screens that edit one fixed party go without.
  bool has_set_tabs = true;
};

// The formation editor's own components for the kind.
party_set_components editor_components(editor_kind in_kind);

// Registers the item templates the lists instantiate (once). The count registered.
int register_party_set_templates();
// Builds the editor under in_parent as the child "party_set" and returns it.
engine::game_object* build_party_set_template(engine::game_object& in_parent, editor_kind in_kind);
engine::game_object* build_party_set_template(engine::game_object& in_parent, const party_set_components& in_components);

// Pieces other popups that show a party set reuse: the item templates'
// paths (registered by register_party_set_templates), the hero brief
// ("hero_brief"), one set tab and the touch layer ("layer") behind the
// editor's parts, whose taps cancel a pick.
const char* slot_item_template_path(bool in_is_joker);
const char* overview_item_template_path();
// A hero's box as the hero lists' items show it: coloured, tappable, the
// portrait with the hero's name; the item's own children and component follow.
void build_hero_box(engine::game_object& in_root);
engine::game_object* build_hero_brief_part(engine::game_object& in_parent);
void build_tab_part(engine::game_object& in_parent, const char* in_name);
engine::game_object* build_touch_layer(engine::game_object& in_parent);

}  // namespace map::stage_select::party_set
