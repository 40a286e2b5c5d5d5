/*
 * Passes each fade operation to the shared graphic list with accessors for the renderer alpha.
 * get_alpha therefore reports the first live graphic's renderer alpha, which can be 0.25 while the
 * same graphic's colour alpha is still 1.
 */
#include "ui/tween_alpha_ui_renderer.h"

void tween_alpha_ui_renderer::init() { renderer_list_.init(); }

bool tween_alpha_ui_renderer::refresh_render_list() { return renderer_list_.refresh(owner(), is_include_children()); }

bool tween_alpha_ui_renderer::set_alpha(float in_alpha) {
  return renderer_list_.set_each([in_alpha](engine::graphic& in_g) { in_g.set_renderer_alpha(in_alpha); });
}

float tween_alpha_ui_renderer::get_alpha() {
  return renderer_list_.get_first([](const engine::graphic& in_g) { return in_g.renderer_alpha(); });
}

bool tween_alpha_ui_renderer::add_render_list(engine::graphic* in_item) { return renderer_list_.add(in_item); }

engine::graphic* tween_alpha_ui_renderer::get_item(int in_index) const { return renderer_list_.at(in_index); }
