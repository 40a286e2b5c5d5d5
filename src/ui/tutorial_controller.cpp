/*
 * Ties the life of the tutorial overlay to the events of tutorial_mgr. The init event makes the
 * overlay if needed and then reports it ready; the end event disposes of it. The reference held
 * here decides whether the next start reuses an overlay or makes a new one.
 */
#include "ui/tutorial_controller.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/tag_enum.h"
#include "frame/util_mgr.h"
#include "ui/tutorial_mgr.h"
#include "ui/tutorial_ui.h"

namespace ns_tutorial {

bool tutorial_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  listen(mgr.event_tutorial_ui_init, this, &tutorial_controller::onTutorialUiInit);
  listen(mgr.event_end, this, &tutorial_controller::onTutorialEnd);
  return true;
}

bool tutorial_controller::onTutorialUiInit(tutorial_enum::index in_index, bool in_is_force) {
  // An overlay still held is reused, so a second init event does not stack another on top.
  if (!tutorial_ui_ && !make_tutorial_ui()) return false;
  return tutorial_mgr::instance().init_tutorial_ui_complete(in_index, in_is_force);
}

bool tutorial_controller::make_tutorial_ui() {
  if (template_path_.empty() || !engine::has_template(template_path_)) return false;
  // Depends on attach_tutorial, or the scene itself, having tagged the layer beforehand.
  engine::game_object* parent = engine::find_with_tag(tag_enum::TUTORIAL);
  if (!parent) return false;
  engine::game_object* made = engine::instantiate(template_path_, parent);
  tutorial_ui* ui = made ? made->get_component_in_children<tutorial_ui>(true) : nullptr;
  if (!ui) {
    // An instance without a tutorial_ui could never be found again through the reference, so it is
    // removed here.
    if (made) engine::destroy(made);
    return false;
  }
  tutorial_ui_ = ui;
  return true;
}

// Skipped and completed tutorials are cleaned up alike.
void tutorial_controller::onTutorialEnd(tutorial_enum::index, bool) { dispose_tutorial_ui(); }

bool tutorial_controller::dispose_tutorial_ui() {
  tutorial_ui* ui = tutorial_ui_.get();
  if (!ui) return false;
  // Deaf at once: a tutorial started later in this frame makes a new overlay.
  ui->dispose();
  util_mgr::instance().dispose(ui->owner());
  // The object lasts until the end of the frame, so the reference is cleared by hand; otherwise an
  // init event in the same frame would reuse the dying overlay.
  tutorial_ui_.reset();
  return true;
}

void attach_tutorial(engine::game_object& in_root, engine::game_object& in_layer) {
  in_layer.set_tag(tag_enum::TUTORIAL);
  engine::create_object("tutorial", &in_root)->add_component<tutorial_controller>();
}

}  // namespace ns_tutorial
