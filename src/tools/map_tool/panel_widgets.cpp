#include "tools/map_tool/panel_widgets.h"

#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "ui/dropdown_list.h"

namespace ns_map_tool::control {

namespace {

engine::text* label_of(engine::game_object* in_box) {
  engine::game_object* label = in_box->find_child("txt");
  return label ? label->get_component<engine::text>() : nullptr;
}

}  // namespace

// The field takes the focus from a tap itself.
void field_box::awake() {
  field_ = owner()->get_component<engine::input_field>();
  if (!field_) return;
  // The box's label shows the typing and the caret, typed or loaded text as
  // it stands, never as rich-text tags; a text set before the box woke shows at once.
  if (engine::text* label = label_of(owner())) {
    label->set_rich_text(false);
    field_->set_caption_text(label);
  }
}

void field_box::update() {
  if (field_ && field_->is_focused() && engine::input::key_down(engine::key_code::enter)) end_edit();
}

void field_box::end_edit() {
  if (!field_) return;
  field_->deactivate();
  event_end_edit.dispatch(field_->text());
}

void dropdown_box::awake() {
  list_ = owner()->get_component<engine::dropdown>();
  engine::button* btn = owner()->get_component<engine::button>();
  if (!list_ || !btn) return;
  list_->set_caption_text(label_of(owner()));
  // A click opens the options below the box for a look; only a pick writes one.
  owner()->get_or_add_component<ns_ui::dropdown_list>();
  const engine::ref<engine::dropdown> list(list_);
  btn->add_on_click([list] {
    if (list) ns_ui::toggle_list(*list.get());
  });
}

}  // namespace ns_map_tool::control
