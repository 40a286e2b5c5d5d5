#pragma once
// The sweep's checks that what a screen shows says something: a text whose
// template names its language key has a string while it shows; an input
// field draws what a person types into it, with the caret; the buttons a
// popup lays in rows along its panel's foot stand centred and evenly spaced,
// with no hole where a hidden one stood.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/window/frame_record.h"
#include "drawn_check.h"
#include "screen_check.h"
#include "support/tap.h"
#include "ui/popup_place.h"
#include "ui/popup_rows.h"
#include "ui/text_common.h"

namespace e2e_support::sweep {

// Pixels a row may stand off the panel's middle, or its gaps differ, before it has a hole.
constexpr float ROW_SLACK = 3.0f;

// A shown text whose template names its key shows that key's text, not nothing.
inline void check_keyed_texts(const engine::game_object& in_root, std::vector<fault>& io_faults) {
  for (const text_common* keyed : in_root.get_components_in_children<text_common>()) {
    const auto* txt = keyed->owner()->get_component<engine::text>();
    if (keyed->str_lang().empty() || txt == nullptr || !txt->is_active_and_enabled() || !txt->get_text().empty())
      continue;
    add_once(io_faults, "keyed text shows nothing: " + path_under(*keyed->owner(), &in_root),
             "its template names the key " + keyed->str_lang());
  }
}

// The buttons of the popup's rows as drawn: in each row (one height on the
// screen) the shown ones stand side by side centred on the panel, evenly
// and closely apart, so a hidden one leaves no hole.
inline void check_button_rows(const engine::window::frame_record& in_record, const engine::game_object& in_root,
                              std::vector<fault>& io_faults) {
  const auto* rows = in_root.get_component<ns_popup::popup_rows>();
  const engine::game_object* panel = in_root.find_child(ns_popup::PANEL_NAME);
  const auto* ground = panel != nullptr ? panel->get_component<engine::image>() : nullptr;
  if (rows == nullptr || ground == nullptr || in_record.of(ground).empty()) return;
  const SDL_FRect panel_box = in_record.of(ground).back()->box;
  std::vector<std::pair<const engine::game_object*, SDL_FRect>> faces;
  for (const engine::ref<engine::game_object>& each : rows->buttons()) {
    const engine::game_object* button = each.get();
    const auto* face =
        button != nullptr && button->active_in_hierarchy() ? button->get_component<engine::image>() : nullptr;
    if (face != nullptr && !in_record.of(face).empty()) faces.emplace_back(button, in_record.of(face).front()->box);
  }
  std::sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
    return std::fabs(a.second.y - b.second.y) > ROW_SLACK ? a.second.y < b.second.y : a.second.x < b.second.x;
  });
  for (size_t start = 0; start < faces.size();) {
    size_t end = start + 1;
    while (end < faces.size() && std::fabs(faces[end].second.y - faces[start].second.y) <= ROW_SLACK) ++end;
    const SDL_FRect& first = faces[start].second;
    const SDL_FRect& last = faces[end - 1].second;
    const float off_middle = (first.x + last.x + last.w) / 2.0f - (panel_box.x + panel_box.w / 2.0f);
    float least_gap = 1e9f, most_gap = -1e9f;
    for (size_t i = start + 1; i < end; ++i) {
      const float gap = faces[i].second.x - (faces[i - 1].second.x + faces[i - 1].second.w);
      least_gap = std::min(least_gap, gap);
      most_gap = std::max(most_gap, gap);
    }
    // A row's buttons stand a small gap apart: one as wide as half a button is a hole.
    const bool hole = end - start > 1 && (most_gap - least_gap > ROW_SLACK || most_gap > first.w / 2.0f);
    if (std::fabs(off_middle) > ROW_SLACK || hole)
      add_once(io_faults, "hole in a row of buttons: " + path_under(*faces[start].first, &in_root),
               std::to_string(end - start) + " shown from " + frect_text(first) + " to " + frect_text(last) + ", " +
                   std::to_string(static_cast<int>(std::lround(off_middle))) + " px off the panel's middle");
    start = end;
  }
}

// The checks of what a frame shows of a screen: its keyed texts and, on a popup, its rows of buttons.
inline void check_shown(const engine::window::frame_record& in_record, const engine::game_object& in_root,
                        bool in_is_popup, std::vector<fault>& io_faults) {
  check_keyed_texts(in_root, io_faults);
  if (in_is_popup) check_button_rows(in_record, in_root, io_faults);
}

// How the sweep presses and types as a person does, and paints a frame.
struct typing {
  test_support::frame_step step;
  std::function<const engine::window::frame_record&()> paint;
};

// Each input field a tap reaches takes the focus and draws a character typed
// into it (a mark for a hidden one) with the caret; the character is erased again.
inline void check_inputs(const engine::game_object& in_root, const typing& in_typing, std::vector<fault>& io_faults) {
  std::vector<engine::ref<engine::input_field>> fields;
  for (engine::input_field* each : in_root.get_components_in_children<engine::input_field>()) fields.emplace_back(each);
  for (const engine::ref<engine::input_field>& each : fields) {
    engine::vec2 centre;
    std::string why;
    if (!each || test_support::check_reach(*each->owner(), centre, why) != test_support::reach::ok) continue;
    const std::string where = path_under(*each->owner(), &in_root);
    test_support::press_at(centre, in_typing.step);
    if (!each || !each->is_focused()) {
      add_once(io_faults, "input field takes no focus: " + where, "tapped at its middle");
      continue;
    }
    const size_t before = each->text().size();
    if (!test_support::type_text("7", in_typing.step)) continue;
    const engine::text* caption = each ? each->caption_text() : nullptr;
    bool shown = false;
    if (caption != nullptr)
      for (const engine::window::drawn* run : in_typing.paint().of(caption))
        shown |= run->content.find(engine::input_field::CARET) != std::string::npos &&
                 (run->content.find('7') != std::string::npos || run->content.find('*') != std::string::npos);
    if (!shown)
      add_once(io_faults, "input field does not draw what was typed: " + where,
               caption == nullptr ? "it has no caption text" : "\"7\" typed, its caption draws no 7 and caret");
    if (each && each->text().size() > before) (void)test_support::press_backspace(1, in_typing.step);
  }
}

}  // namespace e2e_support::sweep
