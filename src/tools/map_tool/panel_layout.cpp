/*
 * Creates panel widgets at a given position and size, or turns an existing object into an input or
 * dropdown box. The functions ending in _at build a template object and send it through pin;
 * field_at then finishes with field_in. field_in and dropdown_in each add an engine component plus
 * the box component that looks it up on waking.
 */
#include "tools/map_tool/panel_layout.h"

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "tools/map_tool/panel_widgets.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_map_tool::control::layout {

// Flips y, since positions below the parent's top edge are negative there: {20, 60} is pinned at
// {20, -60}.
engine::game_object* pin(engine::game_object* in_obj, engine::vec2 in_pos, engine::vec2 in_size) {
  ns_ui::pin_in_parent(*in_obj, ns_ui::at::TOP_LEFT, {in_pos.x, -in_pos.y}, in_size);
  return in_obj;
}

engine::game_object* button_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos,
                               engine::vec2 in_size, const char* in_caption) {
  // A button given its caption here is labelled; one without is named by its key.
  engine::game_object* obj = pin(in_caption ? ns_popup::build_label_button(in_parent, in_name)
                                            : ns_popup::build_button(in_parent, in_name),
                                 in_pos, in_size);
  if (in_caption) obj->find_child("txt")->get_component<engine::text>()->set_text(in_caption);
  return obj;
}

engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos, engine::vec2 in_size,
                      const char* in_caption) {
  engine::text* txt = pin(ns_popup::build_text(in_parent, in_name), in_pos, in_size)->get_component<engine::text>();
  if (in_caption) txt->set_text(in_caption);
  return txt;
}

engine::input_field* field_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_pos,
                              engine::vec2 in_size) {
  return field_in(*pin(ns_popup::build_input_box(in_parent, in_name), in_pos, in_size));
}

engine::input_field* field_in(engine::game_object& in_obj) {
  // Added before field_box, whose awake looks for the field and leaves the label unconnected when
  // it finds none.
  engine::input_field* field = in_obj.add_component<engine::input_field>();
  in_obj.add_component<field_box>();
  return field;
}

// The object must also carry a button: dropdown_box::awake returns before hooking up the click if
// either the dropdown or the button is absent.
engine::dropdown* dropdown_in(engine::game_object& in_obj) {
  engine::dropdown* list = in_obj.add_component<engine::dropdown>();
  in_obj.add_component<dropdown_box>();
  return list;
}

}  // namespace ns_map_tool::control::layout
