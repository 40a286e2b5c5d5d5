#include "ui/popup_place.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_rows.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_popup {

namespace {

using namespace ns_ui::at;
constexpr float PAD = 20.0f;
constexpr float TITLE_HEIGHT = 40.0f;
constexpr float TEXT_HEIGHT = 30.0f;
constexpr float PART_HEIGHT = 120.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 BUTTON_SIZE{160.0f, 40.0f};
constexpr int BUTTONS_PER_ROW = 4;
constexpr int TITLE_FONT = 22;
constexpr engine::vec2 FRESH_SIZE{100.0f, 100.0f};

bool is_title(std::string_view in_name) { return in_name == "txt_title" || in_name == "txt_name"; }
// The popup's body text.
constexpr std::string_view BODY_NAME = "txt_desc";


}  // namespace

// The panel is centred in the root; the parts its builder pinned in the part keep their anchors.
void place_on_panel(engine::game_object& io_obj, float in_x, float in_top, engine::vec2 in_size, engine::vec2 in_panel) {
  const engine::vec2 centre{in_x + in_size.x / 2.0f - in_panel.x / 2.0f, in_panel.y / 2.0f - in_top - in_size.y / 2.0f};
  ns_ui::repin_in_parent(io_obj, MIDDLE, centre, in_size);
}

void pin_on_panel(engine::game_object& io_obj, engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size,
                  engine::vec2 in_panel) {
  place_on_panel(io_obj, in_anchor.x * (in_panel.x - in_size.x) + in_offset.x,
                 (1.0f - in_anchor.y) * (in_panel.y - in_size.y) - in_offset.y, in_size, in_panel);
}

// The buttons in centred rows upwards from the panel's bottom.
void place_button_rows(const std::vector<engine::game_object*>& in_buttons) {
  const int rows = (static_cast<int>(in_buttons.size()) + BUTTONS_PER_ROW - 1) / BUTTONS_PER_ROW;
  for (size_t i = 0; i < in_buttons.size(); ++i) {
    const int row = static_cast<int>(i) / BUTTONS_PER_ROW;
    const int in_row = std::min(BUTTONS_PER_ROW, static_cast<int>(in_buttons.size()) - row * BUTTONS_PER_ROW);
    const float row_width = static_cast<float>(in_row) * (BUTTON_SIZE.x + GAP) - GAP;
    const float x = (PANEL_SIZE.x - row_width) / 2.0f + static_cast<float>(i % BUTTONS_PER_ROW) * (BUTTON_SIZE.x + GAP);
    const float top = PANEL_SIZE.y - PAD - static_cast<float>(rows - row) * (BUTTON_SIZE.y + GAP) + GAP;
    place_on_panel(*in_buttons[i], x, top, BUTTON_SIZE);
  }
}

bool is_unplaced(const engine::game_object& in_obj) {
  const auto* rect = in_obj.get_component<engine::rect_transform>();
  if (!rect) return true;
  const engine::vec2 a = rect->anchor_min(), b = rect->anchor_max(), s = rect->size_delta(),
                     p = rect->anchored_position();
  return a.x == MIDDLE.x && a.y == MIDDLE.y && b.x == MIDDLE.x && b.y == MIDDLE.y && s.x == FRESH_SIZE.x &&
         s.y == FRESH_SIZE.y && p.x == 0.0f && p.y == 0.0f;
}

namespace {

// A popup of texts and buttons alone (a question, a notice): its body has the room under them to itself.
bool only_texts_and_buttons(const engine::game_object& in_root) {
  for (const engine::game_object* part : in_root.children())
    if (part->name() != PANEL_NAME && !part->get_component<engine::button>() && !part->get_component<engine::text>())
      return false;
  return true;
}

// A long body wraps in the room between the parts above it and the button
// rows, and shrinks to fit it no further than best fit's smallest size: it
// never grows over the title or off the panel.
void place_body(popup_rows& io_rows, engine::text& io_body, float in_top, size_t in_buttons) {
  const int rows = (static_cast<int>(in_buttons) + BUTTONS_PER_ROW - 1) / BUTTONS_PER_ROW;
  const float bottom = PANEL_SIZE.y - PAD - static_cast<float>(rows) * (BUTTON_SIZE.y + GAP);
  io_rows.resize_line(*io_body.owner(), {PANEL_SIZE.x - 2.0f * PAD, std::max(TEXT_HEIGHT, bottom - in_top)});
  io_body.set_best_fit(true);
}

}  // namespace

void place_popup_parts(engine::game_object& io_root) {
  std::vector<engine::game_object*> buttons;
  popup_rows* rows = nullptr;
  const auto rows_of_root = [&]() -> popup_rows& { return rows ? *rows : *(rows = &popup_rows::of(io_root)); };
  float top = PAD;
  const float width = PANEL_SIZE.x - 2.0f * PAD;
  // The body when it is the last part stacked, and its top.
  engine::text* body = nullptr;
  float body_top = 0.0f;
  for (engine::game_object* part : io_root.children()) {
    if (part->name() == PANEL_NAME || !is_unplaced(*part)) continue;
    if (part->get_component<engine::button>()) {
      buttons.push_back(part);
      rows_of_root().add_button(*part);
      continue;
    }
    auto* label = part->get_component<engine::text>();
    const bool title = label && is_title(part->name());
    if (title) label->set_font_size(TITLE_FONT);
    const float height = title ? TITLE_HEIGHT : label ? TEXT_HEIGHT : PART_HEIGHT;
    rows_of_root().add_line(*part, PAD, top, {width, height});
    body = label && part->name() == BODY_NAME ? label : nullptr;
    body_top = top;
    top += height + popup_rows::LINE_GAP;
  }
  place_button_rows(buttons);
  if (body && only_texts_and_buttons(io_root)) place_body(rows_of_root(), *body, body_top, buttons.size());
  // The rows a builder laid itself count too.
  if (auto* laid = io_root.get_component<popup_rows>()) laid->keep_places();
}


engine::game_object* build_close_button(engine::game_object& in_root, engine::vec2 in_panel) {
  constexpr engine::vec2 CLOSE_SIZE{90.0f, 40.0f};
  constexpr float MARGIN = 8.0f;
  engine::game_object* close = build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, ns_ui::at::MIDDLE,
                       {(in_panel.x - CLOSE_SIZE.x) / 2.0f - MARGIN, (in_panel.y - CLOSE_SIZE.y) / 2.0f - MARGIN},
                       CLOSE_SIZE);
  return close;
}

}  // namespace ns_popup
