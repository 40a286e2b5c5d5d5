/*
 * Puts the button, image and label of one object behind setters that work before and after wake.
 * did_init_ decides the path: while it is false a setter only stores its value, once true it
 * writes to the component. The getters read the components alone, so a stored value does not show
 * until init has applied it.
 */
#include "ui/btn_common.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"

void btn_common::init() {
  if (did_init_) return;
  // Set before the setters below run: while it is false they would only store the values again,
  // and nothing would reach the components.
  did_init_ = true;
  btn_ = get_component<engine::button>();
  img_ = get_component<engine::image>();
  init_text();
  set_text_after_init();
  // The default of -1 fails the check in set_alpha, so the designed alpha stays; the interactable
  // flag defaults to true and is written either way.
  set_alpha(reserved_alpha_);
  set_interactable(reserved_interactable_);
}

void btn_common::init_text() {
  // A label set by the layout wins; otherwise the first direct child named "Text" ends the search,
  // even one without a text component.
  if (txt_) return;
  for (engine::game_object* child : owner()->children())
    if (child->name() == "Text") {
      txt_ = child->get_component<engine::text>();
      return;
    }
}

void btn_common::set_text_after_init() {
  engine::text* label = txt_.get();
  if (!label) return;
  label->set_text(!reserved_str_.empty() ? reserved_str_ : lang_mgr::instance().get_text(str_lang_));
  if (has_reserved_text_color_) label->set_color(reserved_text_color_);
}

btn_common* btn_common::add_bound(engine::game_object& io_button) {
  auto* common = io_button.add_component<btn_common>();
  // The handler holds a ref, not the raw pointer, so a click that comes after this component is
  // gone finds it empty and does nothing.
  const engine::ref<btn_common> self(common);
  if (auto* button = io_button.get_component<engine::button>())
    button->add_on_click([self] {
      if (self) self->onClick();
    });
  return common;
}

void btn_common::onClick() {
  if (!event_click.empty()) event_click.dispatch();
}

std::string btn_common::text() const {
  const engine::text* label = txt_.get();
  return label ? label->get_text() : std::string();
}

void btn_common::set_text(std::string_view in_str) {
  if (!did_init_) {
    reserved_str_ = in_str;
    return;
  }
  if (engine::text* label = txt_.get()) label->set_text(in_str);
}

float btn_common::alpha() const {
  const engine::image* image = img_.get();
  return image ? image->alpha() : 0.0f;
}

void btn_common::set_alpha(float in_alpha) {
  if (!(in_alpha >= 0.0f)) return;  // negative (and NaN): keep the designed alpha
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  if (engine::image* image = img_.get()) image->set_alpha(in_alpha);
}

bool btn_common::interactable() const {
  const engine::button* button = btn_.get();
  return button && button->interactable();
}

void btn_common::set_interactable(bool in_interactable) {
  if (!did_init_) {
    reserved_interactable_ = in_interactable;
    return;
  }
  if (engine::button* button = btn_.get()) button->set_interactable(in_interactable);
}

engine::color btn_common::text_color() const {
  const engine::text* label = txt_.get();
  return label ? label->get_color() : engine::color{};
}

void btn_common::set_text_color(const engine::color& in_color) {
  if (!did_init_) {
    reserved_text_color_ = in_color;
    has_reserved_text_color_ = true;
    return;
  }
  // Drops an older stored colour, so a later init cannot put it back over this one.
  has_reserved_text_color_ = false;
  if (engine::text* label = txt_.get()) label->set_color(in_color);
}

void btn_common::show() { util_mgr::instance().set_visible_obj(owner(), true); }
void btn_common::hide() { util_mgr::instance().set_visible_obj(owner(), false); }

// With did_init_ false again, the setters go back to storing until something calls init.
void btn_common::dispose() {
  event_click.clear();
  txt_.reset();
  btn_.reset();
  img_.reset();
  did_init_ = false;
}
