#pragma once
// The popup templates ("prefab/popup/{folder}/{name}"), registered with the
// current app. The list of popups that have a class lives in one place,
// popup_templates.cpp; a later subsystem adds its popups' builders there.
// A popup without a builder has no template: popup_mgr refuses to show it
// (its show answers false) instead of pretending.
#include <functional>
#include <span>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/vec.h"
#include "ui/popup_enum.h"

namespace engine {
class game_object;
class image;
}

namespace ns_popup {

// Fills a fresh root object with the popup's component and widgets.
using popup_builder = std::function<void(engine::game_object& in_root)>;

// Registers the template of every popup that has a builder, under its
// table path (both rows of a shared template get it once). Returns the
// number registered now; paths already registered are left alone. Each
// template places the parts its builder left unplaced (popup_place.h).
int register_popup_templates();

// One row of a subsystem's table of popup builders.
struct popup_builder_row {
  popup_enum::index type;
  void (*build)(engine::game_object& in_root);
};

// Registers each row's template under its table path, skipping popups the
// table lacks and paths already registered. Returns the number registered now.
int register_popup_builders(std::span<const popup_builder_row> in_rows);

// The builder of the popup, empty when it has no class yet.
popup_builder get_popup_builder(popup_enum::index in_index);

// Adds the parts every popup root has: a full-screen dark background image
// (the background click target) stretched over its parent, and the panel
// its parts stand on. Builders call it first.
void build_popup_root(engine::game_object& in_root);
// A child text "in_name" under in_parent.
engine::game_object* build_text(engine::game_object& in_parent, const char* in_name);
// The same showing the text of a language key (text_common.h), written as
// it wakes; a key the loaded table gives no text is reported at build.
engine::game_object* build_keyed_text(engine::game_object& in_parent, const char* in_name, std::string_view in_key);
// The same pinned to the anchor of in_parent at the offset and size, as
// decoration (it takes no tap from the controls around it).
engine::game_object* build_pinned_text(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                                       engine::vec2 in_offset, engine::vec2 in_size);
// The button builders: a child button "in_name" under in_parent, a coloured
// face that takes its taps with a label text "txt" over it. A caption is the
// text of a language key, so none shows a raw key or a blank face:
// - build_button captions by the name: the marks every popup shares
//   ("btn_close" X, "btn_help" ?, the arrows) and the controls many popups
//   share; a name neither knows is reported at build, but for a tab
//   ("item_..."), which the tab set it joins labels;
// - build_captioned_button takes its key; a key the loaded language table
//   gives no text is reported at build (set_caption too);
// - build_picture_button's face is the picture its builder gives it;
// - build_label_button's label is written by its owner as it fills it (a
//   name, a count, a choice that changes).
engine::game_object* build_button(engine::game_object& in_parent, const char* in_name);
engine::game_object* build_captioned_button(engine::game_object& in_parent, const char* in_name,
                                            std::string_view in_key);
engine::game_object* build_picture_button(engine::game_object& in_parent, const char* in_name);
engine::game_object* build_label_button(engine::game_object& in_parent, const char* in_name);
// A button's face on the object: the picture in the buttons' colour that takes its taps.
engine::image* build_button_face(engine::game_object& io_obj);
// The button's label "txt" shows the text of the key; false without a label.
bool set_caption(engine::game_object& io_button, std::string_view in_key);
// A child text field "in_name": a box that takes the tap (which gives the
// field the focus), the typing shown in its text "txt"; the field itself
// is the caller's to add (see build_input).
engine::game_object* build_input_box(engine::game_object& in_parent, const char* in_name);
// The same with its field of that kind, showing its typing.
template <class Field = engine::input_field>
Field* build_input(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* box = build_input_box(in_parent, in_name);
  if (box == nullptr) return nullptr;
  auto* field = box->add_component<Field>();
  field->set_caption_text(box->find_child("txt")->get_component<engine::text>());
  return field;
}

}  // namespace ns_popup
