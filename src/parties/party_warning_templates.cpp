/*
 * Builds the object tree of the party warning popup and registers the builder under PARTY_WARNING.
 * build_line() makes one row with its text and two buttons, and build_party_warning() stacks four
 * of them under the popup root. Components go on after the children they sit above, so the tree is
 * complete when they wake.
 */
#include "parties/party_warning_templates.h"

#include "engine/game_object.h"
#include "parties/party_warning.h"
#include "parties/party_warning_items.h"
#include "engine/ui_graphic.h"
#include "ui/popup_place.h"
#include "ui/popup_rows.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_party {

namespace {

constexpr float EDGE = 20.0f;
constexpr float GAP = ns_popup::popup_rows::LINE_GAP;
// The panel's width less 20 at both sides.
constexpr engine::vec2 LINE_SIZE{ns_popup::PANEL_SIZE.x - 2.0f * EDGE, 56.0f};
constexpr engine::vec2 LINE_BUTTON{120.0f, 40.0f};

// A warning line on the panel, the in_at-th from its top: its text at the
// left, the manual and auto buttons beside it at the right end. The lines
// are the popup's rows: a hidden one leaves no empty row.
template <class Line>
void build_line(engine::game_object& in_root, const char* in_name, int in_at) {
  engine::game_object* line = ns_ui::add_part(in_root, in_name);
  // Row 2, for example, starts at 20 + 2 * (56 + GAP) = 132 + 2 * GAP.
  ns_popup::popup_rows::of(in_root).add_line(*line, EDGE, EDGE + static_cast<float>(in_at) * (LINE_SIZE.y + GAP),
                                              LINE_SIZE);
  const float text_width = LINE_SIZE.x - 2.0f * (LINE_BUTTON.x + GAP);
  // The text ends 240 + 3 * GAP short of the line's right end, which keeps it clear of both
  // buttons.
  engine::game_object* txt = ns_popup::build_pinned_text(*line, "txt", ns_ui::at::LEFT, {0.0f, 0.0f},
                                                         {text_width - GAP, LINE_SIZE.y});
  txt->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(*line, "btn_auto", "AUTO"), ns_ui::at::RIGHT, {0.0f, 0.0f},
                       LINE_BUTTON);
  ns_ui::pin_in_parent(*ns_popup::build_button(*line, "btn_manual"), ns_ui::at::RIGHT, {-(LINE_BUTTON.x + GAP), 0.0f},
                       LINE_BUTTON);
  // Added last, so txt and both buttons already stand under the line when the component's awake()
  // runs init().
  line->add_component<Line>();
}

void build_party_warning(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_line<item_party>(in_root, "item_party", 0);
  build_line<item_soldier>(in_root, "item_soldier", 1);
  build_line<item_card>(in_root, "item_card", 2);
  build_line<item_equipment>(in_root, "item_equipment", 3);
  for (const char* name : {"btn_start", "btn_confirm", "btn_auto_all"}) ns_popup::build_button(in_root, name);
  in_root.add_component<party_warning>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::PARTY_WARNING, build_party_warning}};

}  // namespace

int register_party_warning_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_party
