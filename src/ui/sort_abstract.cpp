/*
 * Ties a drop-down to a list of sort orders by position. Awake has the derived class fill the list
 * and then copies the names into the drop-down; from there a value change travels through onSelect
 * and get_sort_type to event_refresh. The list and the options must stay in step, so
 * refresh_option has to follow any change to either.
 */
#include "ui/sort_abstract.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "ui/dropdown_list.h"
#include "ui/sort_mgr.h"

void sort_abstract::set_dropdown(engine::dropdown* in_dropdown) {
  // Detached first, or picks in the previous drop-down would still reach onSelect. An id of 0
  // means no listener is registered.
  if (dropdown_ && dropdown_listener_id_ != 0) dropdown_->remove_on_value_changed(dropdown_listener_id_);
  dropdown_ = in_dropdown;
  dropdown_listener_id_ = 0;
  if (!dropdown_) return;
  // The drop-down may outlive this sorter: the listener checks it still exists.
  dropdown_listener_id_ = dropdown_->add_on_value_changed([self = engine::ref<sort_abstract>(this)](int in_value) {
    if (self) self->onSelect(in_value);
  });
  // A tap on the drop-down's face opens its list.
  engine::button* face = dropdown_->get_component<engine::button>();
  // Setting the same drop-down twice must not add a second click listener: one tap would then
  // toggle the list twice.
  if (face && face != bound_button_.get()) {
    bound_button_ = face;
    face->add_on_click([self = engine::ref<sort_abstract>(this)] {
      if (self) self->onClick();
    });
  }
}

void sort_abstract::init() {
  init_sort_type_list();
  refresh_option();
}

// Needs create_sort_type_list to have run. Refusing NONE matters because refresh_option skips it,
// which would shift every later option against its list position.
bool sort_abstract::init_sort_type_list_internal(sort_type in_type) {
  if (in_type == ns_sort::sort_enum::NONE || !sort_type_list_) return false;
  sort_type_list_->push_back(in_type);
  return true;
}

bool sort_abstract::refresh_option() {
  if (!dropdown_ || !sort_type_list_) return false;
  dropdown_->clear_options();
  if (sort_type_list_->empty()) return false;
  const ns_sort::sort_mgr& names = ns_sort::sort_mgr::instance();
  for (sort_type type : *sort_type_list_)
    if (type != ns_sort::sort_enum::NONE) dropdown_->add_option(names.str_type(type));
  dropdown_->refresh_shown_value();
  return true;
}

void sort_abstract::onClick() {
  if (engine::dropdown* list = dropdown_.get()) ns_ui::toggle_list(*list);
}

// With the list {LV, GRADE}, value 1 raises event_refresh with GRADE.
void sort_abstract::onSelect(int in_value) {
  const sort_type type = get_sort_type(in_value);
  if (type != ns_sort::sort_enum::NONE) dispatch_refresh(type);
}

sort_abstract::sort_type sort_abstract::get_sort_type(int in_list_index) const {
  if (in_list_index < 0 || !sort_type_list_ || in_list_index >= static_cast<int>(sort_type_list_->size()))
    return ns_sort::sort_enum::NONE;
  return (*sort_type_list_)[static_cast<size_t>(in_list_index)];
}

// A duplicated order yields its first position.
int sort_abstract::get_list_index(sort_type in_sort_type) const {
  if (!sort_type_list_) return -1;
  for (size_t i = 0; i < sort_type_list_->size(); ++i)
    if ((*sort_type_list_)[i] == in_sort_type) return static_cast<int>(i);
  return -1;
}

sort_abstract::sort_type sort_abstract::current_sort_type() const {
  if (!dropdown_) return ns_sort::sort_enum::NONE;
  return get_sort_type(dropdown_->value());
}

void sort_abstract::set_current_sort_type(sort_type in_sort_type) {
  if (!dropdown_) return;
  const int index = get_list_index(in_sort_type);
  if (index < 0) return;
  // The change notification leads back through onSelect, so subscribers hear of it as if the
  // player had picked.
  dropdown_->set_value(index);
  dropdown_->refresh_shown_value();
}

void sort_abstract::set_current_sort_type_without_notify(sort_type in_sort_type) {
  if (!dropdown_) return;
  const int index = get_list_index(in_sort_type);
  if (index < 0) return;
  dropdown_->set_value_without_notify(index);
  dropdown_->refresh_shown_value();
}

void sort_abstract::show() { owner()->set_active(true); }
void sort_abstract::hide() { owner()->set_active(false); }

void sort_abstract::on_destroy() {
  event_refresh.clear();
  if (dropdown_ && dropdown_listener_id_ != 0) dropdown_->remove_on_value_changed(dropdown_listener_id_);
  dropdown_listener_id_ = 0;
}
