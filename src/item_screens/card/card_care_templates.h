#pragma once
// The templates of the card care screens: the card manage popup's MANAGE
// tab, the overview, reinforcement, disassembly and equip state popups, and
// the cells and slots they copy.
namespace engine {
class game_object;
}

namespace ns_card_ui {

// The card sort chooser "sort_list" at the top right of io_parent.
void build_sort_list(engine::game_object& io_parent);
// Builds the MANAGE tab into the card manage popup's "manage" part.
void build_manage_tab(engine::game_object& io_part);
// The number of templates registered now.
int register_card_care_templates();

}  // namespace ns_card_ui
