#include "ui/tween_alpha_ui_renderer.h"

#include "ui/tween_alpha_ui_items.h"

void tween_alpha_ui_renderer::init() { renderer_list_.emplace(); }

bool tween_alpha_ui_renderer::refresh_render_list() {
  if (!renderer_list_) return false;
  *renderer_list_ = tween_alpha_ui_items::collect(owner(), is_include_children());
  return true;
}

bool tween_alpha_ui_renderer::set_alpha(float in_alpha) {
  if (!renderer_list_ || renderer_list_->empty()) return false;
  for (const auto& item : *renderer_list_)
    if (engine::graphic* g = item.get()) g->set_renderer_alpha(in_alpha);
  return true;
}

float tween_alpha_ui_renderer::get_alpha() {
  if (!renderer_list_) return 0.0f;
  for (const auto& item : *renderer_list_)
    if (const engine::graphic* g = item.get()) return g->renderer_alpha();
  return 0.0f;
}

bool tween_alpha_ui_renderer::add_render_list(engine::graphic* in_item) {
  if (!in_item || !renderer_list_) return false;
  renderer_list_->emplace_back(in_item);
  return true;
}

engine::graphic* tween_alpha_ui_renderer::get_item(int in_index) const {
  if (!renderer_list_ || in_index < 0 || in_index >= static_cast<int>(renderer_list_->size())) return nullptr;
  return (*renderer_list_)[static_cast<size_t>(in_index)].get();
}
