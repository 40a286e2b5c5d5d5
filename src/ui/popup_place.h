#pragma once
// Lays out the parts a popup's builder left where a fresh rectangle sits
// (the parent's centre, the default size), so every popup reads as a panel:
// its title at the top, its texts and lists stacked below, its buttons in
// rows at the bottom. Parts a builder placed itself stay where they are.
#include <vector>

#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_popup {

// The panel every popup root holds, behind its parts.
constexpr engine::vec2 PANEL_SIZE{760.0f, 460.0f};
constexpr const char* PANEL_NAME = "img_panel";
// The top right corner the goods bar holds over the popups whose row shows
// it: their parts stand clear of it.
constexpr engine::vec2 GOODS_BAR_ROOM{576.0f, 56.0f};

// Whether the object's rectangle is still as a fresh one is.
bool is_unplaced(const engine::game_object& in_obj);
// Pins a direct part of a popup root at a point of its panel (centred in the
// root, of in_panel's size): in_x from the panel's left edge and in_top down
// from its top edge to the part's top left corner. The parts its builder
// pinned to the part's own edges keep their places.
void place_on_panel(engine::game_object& io_obj, float in_x, float in_top, engine::vec2 in_size,
                    engine::vec2 in_panel = PANEL_SIZE);
// The same, by a point of the panel: the part's point at in_anchor (shares
// of its size, as ns_ui::pin_in_parent reads them) in_offset from the
// panel's point at in_anchor. A part of a part that is a panel of its own
// passes that part's size as in_panel.
void pin_on_panel(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size,
                  engine::vec2 in_panel = PANEL_SIZE);
// Lays the buttons in centred rows along the panel's bottom edge, in order
// (a popup that hides some of them lays the shown ones again).
void place_button_rows(const std::vector<engine::game_object*>& in_buttons);
// Places the root's unplaced direct parts inside its panel, kept in its
// rows (popup_rows.h) to be laid again from those that show.
void place_popup_parts(engine::game_object& io_root);
// A "btn_close" button in the top right corner of the root's centred panel of in_panel's size.
engine::game_object* build_close_button(engine::game_object& in_root, engine::vec2 in_panel = PANEL_SIZE);

}  // namespace ns_popup
