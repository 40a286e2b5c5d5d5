/*
 * Passes each fade operation to the shared graphic list and supplies only the accessors for a
 * graphic's colour alpha. Until init has run, refresh, set and add return false, get_alpha reads 0
 * and get_graphic gives null.
 */
#include "ui/tween_alpha_ui_image.h"

void tween_alpha_ui_image::init() { renderer_list_.init(); }

bool tween_alpha_ui_image::refresh_render_list() { return renderer_list_.refresh(owner(), is_include_children()); }

bool tween_alpha_ui_image::set_alpha(float in_alpha) {
  return renderer_list_.set_each([in_alpha](engine::graphic& in_g) { in_g.set_alpha(in_alpha); });
}

float tween_alpha_ui_image::get_alpha() {
  return renderer_list_.get_first([](const engine::graphic& in_g) { return in_g.alpha(); });
}

bool tween_alpha_ui_image::add_render_list(engine::graphic* in_item) { return renderer_list_.add(in_item); }

engine::graphic* tween_alpha_ui_image::get_graphic(int in_index) const { return renderer_list_.at(in_index); }
