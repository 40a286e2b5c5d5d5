#pragma once
// Lays the formation editor's parts out over its host's rectangle: the set
// tabs along the top, the party grid (three by three boxes) at the left with
// the joker row below it, the owned heroes' list at the right of the grid,
// the hero brief at the right edge, the formation's preview under the
// inventory, the editor's buttons along the bottom and its start button at
// the bottom right.
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/vec.h"

namespace map::stage_select::party_set {

// The box of a party, joker or owned hero slot.
constexpr engine::vec2 SLOT_BOX{100.0f, 100.0f};
// The owned and all heroes' lists under the inventory's tabs, four heroes
// wide and two high (a list counts the lines its view rounds to): a list
// takes its view's size once, when it starts, so it is built at this size.
constexpr engine::vec2 HERO_LIST_BOX{4.0f * SLOT_BOX.x, 2.0f * SLOT_BOX.y + 20.0f};
// The colour of the marks on a slot: its target arrow, a shown tab's bar.
constexpr engine::color MARK_COLOR{0.98f, 0.8f, 0.25f, 1.0f};

// The editor's ground, the layer behind its parts (a bare one paints white).
constexpr engine::color GROUND_COLOR{0.1f, 0.12f, 0.16f, 1.0f};

// Places the parts of the editor root build_party_set_template made.
void place_party_set(engine::game_object& io_root);
// For an editor over a whole popup whose top right corner the goods bar
// holds: the scene label and the party count in the bottom row, between the
// editor's buttons and its start button.
void place_labels_in_foot(engine::game_object& io_root);
// The label that shows a slot's hero name, along the bottom of its box.
void place_slot_name(engine::game_object& io_name);
// A slot's remove button in its box's top right corner.
void place_slot_button(engine::game_object& io_button);
// A slot's target arrow, shown during a pick, under its level near its box's top.
void place_slot_arrow(engine::game_object& io_arrow);
// The party button's chemistry warning: a badge with its text, standing
// on the button's top edge, clear of the caption.
void place_chemistry_badge(engine::game_object& io_badge);
// A new hero's badge in its box's bottom right corner.
void place_new_badge(engine::game_object& io_badge);
// A tab's mark of the shown tab: a bar along its foot, clear of its label.
void place_tab_mark(engine::game_object& io_mark);
// Pins a tab (see ns_ui::pin_in_parent) and lays its mark again: a resized
// rectangle keeps its children where they stood.
void pin_tab(engine::game_object& io_tab, engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size);
// The hero brief's parts over its rectangle of that size: name, type and
// level lines, the stat rows, the equipment slots in a row and its two
// buttons along the bottom.
void place_brief_parts(engine::game_object& io_brief, engine::vec2 in_size);
// A preview's list over the top left of an area of that size: its items in
// a three by three grid that mirrors the party grid, drawn at the size that
// keeps each figure clear of its neighbours. The items are made in reverse
// slot order (the first shows the last slot), so the grid places them from
// its last box back.
void place_preview_list(engine::game_object& io_list, engine::vec2 in_area);
// A control of a hero panel ("part_have", "part_all") placed at its left
// under the list, in the room the list leaves; for editors that add one
// after the editor was laid out.
void place_under_hero_list(engine::game_object& io_obj, engine::vec2 in_size);
// A joker slot's cancel button in its box's top left corner, clear of the remove button.
void place_slot_cancel(engine::game_object& io_button);

}  // namespace map::stage_select::party_set
