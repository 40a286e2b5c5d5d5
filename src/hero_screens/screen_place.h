#pragma once
// Where the parts of the hero screens' tab templates sit, so a tab reads
// the same in any part rectangle its popup gives it: the tab's root covers
// its parent, its columns and rows are pinned inside it.
#include <initializer_list>

#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_hero_ui {

// The rectangle a hero manage tab part fills; its layouts are measured in it.
inline constexpr engine::vec2 TAB_PART_SIZE{836.0f, 640.0f};

// A list view's rows scrolled past its edges are clipped (it starts at its
// top left by itself).
void mask_list(engine::game_object* io_list);

// The job tree of a soldier: a row of cells ("item0"..) per depth
// ("item_tree0"..), each row's cells centred, measured from the part's
// centre so the tree stays whole when the part is resized later. A cell
// has its picture, info and change buttons at the top and its help below.
void place_job_tree(engine::game_object& io_part);

// A level-up part in the rectangle it has: its stat list at the top, its
// level lines, help and payment button below.
void place_level_up_part(engine::game_object& io_part);

// Pins the object at a point of a box of in_box's size centred in its
// parent (a popup's panel), as pin_in_parent does at a point of the parent.
void pin_in_box(engine::game_object& io_obj, engine::vec2 in_box, engine::vec2 in_anchor, engine::vec2 in_offset,
                engine::vec2 in_size);

// An overview's tab row along the top of io_box right of in_left, its tab
// parts (named) under it, each laid out in its rectangle: the help button
// in its top right corner, the list or the description rows below it.
void place_tab_parts(engine::game_object& io_box, std::initializer_list<const char*> in_parts, float in_left);

// A growth panel in the rectangle it has: its description at the top, its
// level and ingredient lines, help and payment button below.
void place_growth_panel(engine::game_object& io_panel);

// The detail card on the left, the growth sub-tabs and their panels on the right.
void place_growth_tab(engine::game_object& io_root);
// The inventory on the left, the detail panel on the right.
void place_equipment_tab(engine::game_object& io_root);

}  // namespace ns_hero_ui
