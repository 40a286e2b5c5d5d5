#include "ui/dropdown_list.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/ui_screen_bounds.h"
#include "ui/grid_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_ui {

void dropdown_list::update() {
  engine::dropdown* list = get_component<engine::dropdown>();
  const bool expanded = list && list->is_expanded() && list->option_count() > 0;
  if (expanded && !options_) open(*list);
  if (!expanded && options_) close();
}

// The options hang below the face, as wide as it, one row each; above it
// when the screen has no room below, and on the screen's bottom edge (over
// the face: a pick of the current choice closes it) when neither side has.
void dropdown_list::open(engine::dropdown& io_dropdown) {
  const auto* rect = get_component<engine::rect_transform>();
  const float width = rect ? rect->size().x : 0.0f;
  const float height = ROW_HEIGHT * static_cast<float>(io_dropdown.option_count());
  engine::game_object* options =
      add_pinned(*owner(), "options", at::BOTTOM, {0.0f, rise_to_fit(height) - height}, {width, height});
  // On a canvas of its own: in front of what was laid out after it, and not clipped by a list's view it opens from.
  put_in_front(*options);
  options->add_component<grid_place>()->set_grid(1, {width, ROW_HEIGHT}, 0.0f);
  options_ = options;
  const engine::ref<engine::dropdown> list(&io_dropdown);
  for (int i = 0; i < io_dropdown.option_count(); ++i) {
    engine::game_object* row = ns_popup::build_label_button(*options, "option");
    if (engine::game_object* label = row->find_child("txt")) {
      auto* caption = label->get_component<engine::text>();
      caption->set_text(io_dropdown.options()[static_cast<size_t>(i)]);
      // A long option shrinks to keep to its one row rather than wrap across the rows' borders.
      caption->set_best_fit(true);
    }
    row->get_component<engine::button>()->add_on_click([list, i] {
      if (list) list->select_option(i);
    });
    rows_.emplace_back(row);
  }
  rebuild_filled(*options);
}

// How far above its place below the face a list of that height stands, in the face's units.
float dropdown_list::rise_to_fit(float in_height) const {
  const auto* rect = get_component<engine::rect_transform>();
  engine::screen_rect face;
  if (!rect || rect->size().y <= 0.0f || !engine::screen_bounds_of(*owner(), face)) return 0.0f;
  const float pixels_per_unit = face.height() / rect->size().y;
  const float need = in_height * pixels_per_unit;
  if (need <= face.bottom) return 0.0f;
  if (face.top + need <= engine::screen_size().y) return in_height + rect->size().y;
  return (need - face.bottom) / pixels_per_unit;
}

void dropdown_list::close() {
  if (engine::game_object* options = options_.get()) engine::destroy(options);
  options_ = nullptr;
  rows_.clear();
}

engine::dropdown* make_tappable_dropdown(engine::game_object& io_obj) {
  // A face of its own is a button's: a bare picture would paint white.
  if (auto* face = io_obj.get_component<engine::image>())
    face->set_raycast_target(true);
  else
    ns_popup::build_button_face(io_obj);
  io_obj.get_or_add_component<engine::button>();
  auto* list = io_obj.get_or_add_component<engine::dropdown>();
  if (!list->caption_text()) {
    engine::game_object* caption = add_part(io_obj, "txt");
    stretch_over_parent(*caption);
    list->set_caption_text(caption->add_component<engine::text>());
    make_decoration(*caption);
  }
  io_obj.get_or_add_component<dropdown_list>();
  return list;
}

void toggle_list(engine::dropdown& io_dropdown) {
  if (io_dropdown.is_expanded())
    io_dropdown.hide();
  else
    io_dropdown.show();
}

engine::dropdown* make_dropdown_opening_on_tap(engine::game_object& io_obj) {
  engine::dropdown* list = make_tappable_dropdown(io_obj);
  const engine::ref<engine::dropdown> target(list);
  io_obj.get_component<engine::button>()->add_on_click([target] {
    if (target) toggle_list(*target.get());
  });
  return list;
}

}  // namespace ns_ui
