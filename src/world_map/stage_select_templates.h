#pragma once
// The stage select popup's template and what joins it: the formation
// editor's part, which the party subsystem builds, comes through a builder
// registered here ("party" stays empty until one is).
#include "engine/game_object.h"
#include "engine/templates.h"

namespace map::stage_select {

// The builder of the "party" part's object (a part_interface component
// refreshed with [scene, set, stage]).
void set_party_part_builder(engine::template_builder in_builder);

// The preview "overview" (backdrop, field, the units' land) under in_mid.
void build_overview(engine::game_object& in_mid);
// The same parts for a select whose preview is of its own kind: the
// overview object, its component the caller's.
engine::game_object* build_overview_parts(engine::game_object& in_mid);
// The name with battle type ("stage_lv": the type's icon, the name and
// level right of it) on a line across io_info's top, and the information
// text ("stage_info") below it.
void build_stage_info_widgets(engine::game_object& io_info);
// The same parts, in_right_inset clear of io_info's right edge, for a select
// whose information text is of its own kind: "stage_info", its component the caller's.
engine::game_object* build_stage_info_parts(engine::game_object& io_info, float in_right_inset);

// Makes the object the card row of the player's deck (items of the card
// item template, which register_stage_select_templates registers).
void build_card_list(engine::game_object& io_card);
// The parts of the row and of an item, for a select whose row makes items
// of its own kind: the row lays them out side by side from its left edge,
// an item is a card sized button whose back takes no taps.
void build_card_row(engine::game_object& io_card);
// A card item's height: a row shorter than it lets its cards reach out below.
inline constexpr float CARD_ROW_HEIGHT = 110.0f;
void build_card_item_parts(engine::game_object& io_root);

// STAGE_SELECT and the auto-repeat entry's template; the number registered now.
int register_stage_select_templates();

}  // namespace map::stage_select
