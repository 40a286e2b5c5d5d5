/*
 * Puts a game object's canvas on a named sorting layer, and can create that object first.
 * make_layer creates and stretches the object, then hands it to put_on_layer, which adds the
 * components and fits the canvas. A root canvas also gets the scaler and canvas_exception on the
 * way. Components the object already has are reused, so a further call can move the canvas to
 * another layer or order.
 */
#include "ui/screen_layer.h"

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/layer_mgr.h"
#include "ui/canvas_exception.h"
#include "ui/ui_place.h"

namespace ns_ui {
namespace {

void scale_to_screen(engine::game_object& io_obj) {
  auto* scaler = io_obj.get_or_add_component<engine::canvas_scaler>();
  scaler->set_mode(engine::canvas_scaler::scale_mode::scale_with_screen_size);
  scaler->set_reference_resolution(engine::REFERENCE_SCREEN);
  // The height fits; canvas_exception makes the width fit where the screen is narrower.
  scaler->set_match_width_or_height(1.0f);
  // A canvas_exception already present keeps its own resolution.
  if (io_obj.get_component<canvas_exception>()) return;
  auto* exception = io_obj.add_component<canvas_exception>();
  exception->set_resolution(engine::REFERENCE_SCREEN_WIDTH, engine::REFERENCE_SCREEN_HEIGHT);
  // Now, so the parts placed next are pinned in the canvas's final size.
  if (exception->did_check()) return;
  exception->init();
  exception->check_exception();
}

}  // namespace

engine::canvas* put_on_layer(engine::game_object& io_obj, std::string_view in_layer, int in_order) {
  // Looked up before the first component is added, so a refused name leaves no half-built canvas.
  if (layer_mgr::instance().get_sorting_layer_index(in_layer) < 0) return nullptr;
  const engine::game_object* parent = io_obj.parent();
  // The search starts at the parent, so a canvas already on the object itself does not count as
  // nesting.
  const bool nested = parent != nullptr && parent->get_component_in_parent<engine::canvas>(true) != nullptr;
  io_obj.get_or_add_component<engine::rect_transform>();
  auto* made = io_obj.get_or_add_component<engine::canvas>();
  made->set_sorting_layer_name(in_layer);
  made->set_sorting_order(in_order);
  made->set_override_sorting(nested);
  if (!nested) scale_to_screen(io_obj);
  io_obj.get_or_add_component<engine::graphic_raycaster>();
  // Pinned parts read the canvas's size when they are placed.
  made->fit_to_screen();
  return made;
}

engine::game_object* make_layer(engine::game_object* in_parent, std::string_view in_name, std::string_view in_layer,
                                int in_order) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  if (!obj) return nullptr;
  if (in_parent != nullptr) stretch_over_parent(*obj);
  // An unknown layer name still gives the new object back, without a canvas.
  put_on_layer(*obj, in_layer, in_order);
  return obj;
}

}  // namespace ns_ui
