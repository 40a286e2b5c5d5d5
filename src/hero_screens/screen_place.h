#pragma once
// Where the parts of the hero screens' tab templates sit, so a tab reads
// the same in any part rectangle its popup gives it: the tab's root covers
// its parent, its columns and rows are pinned inside it.
namespace engine {
class game_object;
}

namespace ns_hero_ui {

// The detail card on the left, the growth sub-tabs and their panels on the right.
void place_growth_tab(engine::game_object& io_root);
// The inventory on the left, the detail panel on the right.
void place_equipment_tab(engine::game_object& io_root);

}  // namespace ns_hero_ui
