/*
 * Builds the object trees of the popup and of its list row, and registers both builders. The
 * components added here find their widgets by child name, so a name changed in a builder must also
 * change in the init of ad_overview or item. The popup is laid out from the top down with a
 * running offset, while the row parts are pinned to the row's left and right edges.
 */
#include "services/ad_templates.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "services/ad_overview.h"
#include "ui/btn_common.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_ad {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

constexpr vec2 TITLE_SIZE{500.0f, 44.0f};
constexpr vec2 LIST_SIZE{720.0f, 280.0f};  // four rows
// The height is a quarter of the list's: 4 * 70 = 280. Changing one without the other leaves the
// list showing part of a row.
constexpr vec2 ROW_SIZE{700.0f, 70.0f};
constexpr vec2 ROW_PIC_SIZE{60.0f, 60.0f};
constexpr vec2 ROW_TEXT_SIZE{260.0f, 36.0f};
constexpr vec2 ROW_MARK_SIZE{40.0f, 40.0f};
constexpr vec2 BUTTON_SIZE{220.0f, 56.0f};
constexpr vec2 HELP_SIZE{420.0f, 36.0f};
constexpr float GAP = 8.0f;

// Gives the new object a rect_transform at once, since the placing calls below position it.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// On the panel, top to bottom: the title, the four rows, the watch button
// and the help line; the close button in its corner.
void build_ad_overview(engine::game_object& in_root) {
  using ns_popup::place_on_panel;
  constexpr float WIDTH = ns_popup::PANEL_SIZE.x;
  ns_popup::build_popup_root(in_root);
  // With a gap of 8 the title starts at 8, the list at 8 + 44 + 8 = 60, the button at 348 and the
  // help line at 412, which ends at 448. A new element must advance this offset by its own height
  // plus the gap.
  float top = GAP;
  // Half of the width left over on each side centres the element; the list, the button and the
  // help line do the same.
  place_on_panel(*ns_popup::build_text(in_root, "txt_title"), (WIDTH - TITLE_SIZE.x) / 2.0f, top, TITLE_SIZE);
  top += TITLE_SIZE.y + GAP;
  ns_popup::build_close_button(in_root);
  engine::game_object* list = child(in_root, "list");
  place_on_panel(*list, (WIDTH - LIST_SIZE.x) / 2.0f, top, LIST_SIZE);
  top += LIST_SIZE.y + GAP;
  auto* rows = list->add_component<overview::list>();
  // The same key under which build_ad_item is registered below; the list creates its rows from it.
  rows->templates = {std::string(overview::list::ITEM_TEMPLATE)};
  // The caption is just the initial one, as refresh_btn sets the label whenever the popup is
  // filled.
  engine::game_object* btn = ns_popup::build_captioned_button(in_root, "btn_ad", "AD_WATCH");
  place_on_panel(*btn, (WIDTH - BUTTON_SIZE.x) / 2.0f, top, BUTTON_SIZE);
  top += BUTTON_SIZE.y + GAP;
  // Binds the caption's text, so that set_text on the button writes to this child.
  btn_common::add_bound(*btn)->set_txt(btn->find_child("txt")->get_component<engine::text>());
  place_on_panel(*ns_popup::build_text(in_root, "txt_help"), (WIDTH - HELP_SIZE.x) / 2.0f, top, HELP_SIZE);
  // Added after the children whose names its init looks up.
  in_root.add_component<overview::ad_overview>();
}

void build_ad_item(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  engine::game_object* check = child(in_root, "img_check");
  ns_ui::pin_in_parent(*check, {0.0f, 0.5f}, {GAP, 0.0f}, ROW_MARK_SIZE);
  // The taken mark, drawn by its stand-in while it has no art.
  check->add_component<engine::image>()->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{"check", "ui"}));
  // The mark starts at 8 and is 40 wide, so the count text begins after another gap, at 16 + 40 =
  // 56.
  const float text_x = GAP * 2 + ROW_MARK_SIZE.x;
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_count"), {0.0f, 0.5f}, {text_x, 0.0f}, ROW_TEXT_SIZE);
  // The offset is -(16 + 130) = -146 from the right edge. That clears the value text, which starts
  // 8 from the edge and is 260 / 3, about 87, wide.
  ns_ui::pin_in_parent(*child(in_root, "pic_obj_transform"), {1.0f, 0.5f}, {-(GAP * 2 + ROW_TEXT_SIZE.x / 2), 0.0f},
                       ROW_PIC_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_reward_value"), {1.0f, 0.5f}, {-GAP, 0.0f},
                       {ROW_TEXT_SIZE.x / 3, ROW_TEXT_SIZE.y});
  in_root.add_component<overview::item>();
}

// A further popup of this module needs its own row here.
constexpr ns_popup::popup_builder_row BUILDERS[] = {{index::AD_OVERVIEW, build_ad_overview}};

}  // namespace

// Adds the counts of both registrations. Neither depends on the other, as C++ does not fix which
// operand of the sum runs first.
int register_ad_popup_templates() {
  return engine::register_template(overview::list::ITEM_TEMPLATE, build_ad_item) +
         ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_ad
