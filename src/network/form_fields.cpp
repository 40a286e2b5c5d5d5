/*
 * Builds a form from the top down. A running top position starts at the panel's edge; each line
 * placed moves it down by its own height and gap, and the next line starts there. Label names are
 * derived from the names of their fields, and an input is found again by name after it is built so
 * that it can be placed.
 */
#include "network/form_fields.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "ui/input_field.h"
#include "ui/popup_place.h"
#include "ui/popup_rows.h"
#include "ui/popup_templates.h"

namespace ns_network {

namespace {

void build_input(engine::game_object& in_root, const char* in_name, bool in_is_secret) {
  if (auto* field = ns_popup::build_input<ns_ui::input_field>(in_root, in_name)) field->set_is_secret(in_is_secret);
}

constexpr float EDGE = 20.0f;
constexpr float TITLE_HEIGHT = 36.0f;
constexpr float LABEL_HEIGHT = 24.0f;
constexpr float FIELD_HEIGHT = 40.0f;
constexpr float HELP_HEIGHT = 22.0f;
constexpr float INNER_GAP = 4.0f;
constexpr float FIELD_GAP = 8.0f;
constexpr int TITLE_FONT = 22;

// A line of the form across the panel at in_top; the top of the next one.
float form_line(engine::game_object& in_root, engine::game_object* in_line, float in_top, float in_height,
                float in_gap = INNER_GAP) {
  // A null line takes up no room: the next one starts at the same top, without a gap.
  if (in_line == nullptr) return in_top;
  ns_popup::popup_rows::of(in_root).add_line(*in_line, EDGE, in_top, {ns_popup::PANEL_SIZE.x - 2.0f * EDGE, in_height});
  return in_top + in_height + in_gap;
}

// The label of a field: "txt_<field>_title" ("txt_input_title" for a field named "input").
std::string label_name(std::string_view in_input) {
  // "input_code" gives "txt_code_title"; a name without the prefix is kept whole, so "email" gives
  // "txt_email_title".
  constexpr std::string_view PREFIX = "input_";
  const std::string_view field = in_input.starts_with(PREFIX) ? in_input.substr(PREFIX.size()) : in_input;
  return "txt_" + std::string(field) + "_title";
}

}  // namespace

void build_form_fields(engine::game_object& in_root, std::string_view in_title_key,
                        std::initializer_list<form_field> in_fields, std::initializer_list<const char*> in_texts) {
  engine::game_object* title = ns_popup::build_keyed_text(in_root, "txt_title", in_title_key);
  title->get_component<engine::text>()->set_font_size(TITLE_FONT);
  // The title ends at 20 + 36 + 8 = 64, where the first label goes; its field follows at 64 + 24 +
  // 4 = 92.
  float top = form_line(in_root, title, EDGE, TITLE_HEIGHT, FIELD_GAP);
  for (const form_field& f : in_fields) {
    const std::string label = label_name(f.input);
    engine::game_object* line = ns_popup::build_keyed_text(in_root, label.c_str(), f.label_key);
    line->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
    top = form_line(in_root, line, top, LABEL_HEIGHT);
    const std::string_view name = f.input;
    build_input(in_root, f.input, name.starts_with("input_pw") || name == "input_code");
    // With a help line the small gap keeps the two together: a field at 92 puts the help at 136
    // and the next label at 166. Without one, the next label is at 140.
    top = form_line(in_root, in_root.find_child(f.input), top, FIELD_HEIGHT, f.help ? INNER_GAP : FIELD_GAP);
    if (f.help) top = form_line(in_root, ns_popup::build_text(in_root, f.help), top, HELP_HEIGHT, FIELD_GAP);
  }
  for (const char* name : in_texts)
    top = form_line(in_root, ns_popup::build_text(in_root, name), top, 2.0f * LABEL_HEIGHT);
}

}  // namespace ns_network
