/*
 * Keeps one manager of the grey material alive across scene loads and switches images between that
 * material and the default.
 */
#include "frame/material_mgr.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"

namespace lib_material {
namespace {

engine::ref<material_mgr>& live_instance() {
  // Built on first use, so it does not depend on the order of static initialisation.
  static engine::ref<material_mgr> instance;
  return instance;
}

}  // namespace

material_mgr* material_mgr::instance() { return live_instance().get(); }

void material_mgr::awake() {
  material_mgr* first = instance();
  if (first && first != this) {
    engine::destroy(owner());
    // Leaving here keeps the duplicate's material from replacing the one already given to the
    // engine.
    return;
  }
  live_instance() = this;
  owner()->keep_across_loads();
  // The window draws the images given this material grey.
  engine::set_grey_material(material_gray_);
}

int material_mgr::set_gray(engine::image* in_img) const {
  if (!in_img || material_gray_.empty()) return 0;
  in_img->set_material_name(material_gray_);
  return 1;
}

int material_mgr::set_default(engine::image* in_img) const {
  if (!in_img) return 0;
  in_img->set_material_name("");
  return 1;
}

}  // namespace lib_material
