#pragma once
// part_base<T>: the switcher a tabbed screen owns. It keeps one tab and one
// panel per key (in registration order), shows exactly one panel once a key
// is selected, marks that key's tab as selected (not interactable), and
// forwards refresh requests to the panels. T is the screen's key kind: int,
// its own enumeration, or an object key (the default of T is the start key).
//
// The tabs and panels are the screen's own child objects: the switcher
// neither creates nor destroys them, and reads them through references that
// turn null when they are destroyed (missing ones are skipped). The screen
// disposes the switcher in its own dispose.
#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/data_struct.h"
#include "frame/disposable_interface.h"
#include "frame/logic_enums.h"
#include "frame/util_mgr.h"
#include "ui/part_interface.h"
#include "ui/tab_abstract.h"

template <class T>
class part_base : public disposable_interface {
 public:
  using tab_map = data_struct<T, engine::ref<tab_abstract>>;
  using part_map = data_struct<T, part_ref>;
  using obj_list = logic::enums::obj_list;

  part_base() : tab_items_(std::make_unique<tab_map>()), part_items_(std::make_unique<part_map>()) {}

  const T& current_type() const { return current_type_; }
  // The panel under the current key, null when none.
  part_interface* current_part() const { return get_part(current_type_); }

  // Registers the tab_abstract of the child at in_obj_name ("a/b" allowed)
  // under in_transform: init, interactable, label in_str, in_action on its
  // clicks. A key registered again replaces its tab. False when the map is
  // gone, the transform or the action is missing, the name is empty, or the
  // child or its tab is missing.
  bool add_tab(const T& in_type, engine::game_object* in_transform, std::string_view in_obj_name,
               std::function<void()> in_action, std::string_view in_str) {
    if (!tab_items_ || in_transform == nullptr || !in_action || in_obj_name.empty()) return false;
    engine::game_object* obj = in_transform->find_child(in_obj_name);
    tab_abstract* tab = obj ? obj->get_component<tab_abstract>() : nullptr;
    if (tab == nullptr) return false;
    tab->init();
    tab->set_interactable(true);
    tab->set_text(in_str);
    tab->add_click_listener(std::move(in_action));
    tab_items_->add(in_type, engine::ref<tab_abstract>(tab));
    return true;
  }

  // Registers the panel (a part_interface component) of the child at
  // in_obj_name under in_transform and hides its object. False when the map
  // is gone, the transform is missing, the name is empty, or the child or
  // its panel is missing.
  bool add_part(const T& in_type, engine::game_object* in_transform, std::string_view in_obj_name) {
    if (!part_items_ || in_transform == nullptr || in_obj_name.empty()) return false;
    engine::game_object* obj = in_transform->find_child(in_obj_name);
    part_interface* part = obj ? obj->get_component<part_interface>() : nullptr;
    if (part == nullptr) return false;
    obj->set_active(false);
    part_items_->add(in_type, part_ref(part));
    return true;
  }

  // Re-enables the current tab, hides the current panel, selects the tab of
  // in_type, shows its panel, makes in_type current, and, when asked, resets
  // that panel's refresh flag. Whether a panel is registered under in_type.
  bool set_type(const T& in_type, bool in_is_reset_did_refresh) {
    if (tab_abstract* tab = get_tab(current_type_)) tab->set_interactable(true);
    if (part_interface* part = get_part(current_type_)) part->set_visible(false);
    if (tab_abstract* tab = get_tab(in_type)) tab->set_interactable(false);
    part_interface* next = get_part(in_type);
    if (next) next->set_visible(true);
    current_type_ = in_type;
    if (next && in_is_reset_did_refresh) next->reset_did_refresh();
    return next != nullptr;
  }

  // Each false when nothing is registered under the key.
  bool set_tab_interactable(const T& in_type, bool in_is_interactable) {
    tab_abstract* tab = get_tab(in_type);
    if (tab == nullptr) return false;
    tab->set_interactable(in_is_interactable);
    return true;
  }
  bool set_tab_visible(const T& in_type, bool in_is_visible) {
    tab_abstract* tab = get_tab(in_type);
    if (tab == nullptr) return false;
    tab->owner()->set_active(in_is_visible);
    return true;
  }
  bool set_part_visible(const T& in_type, bool in_is_visible) {
    part_interface* part = get_part(in_type);
    return part != nullptr && part->set_visible(in_is_visible);
  }

  tab_abstract* get_tab(const T& in_type) const { return tab_items_ ? tab_items_->get_item(in_type).get() : nullptr; }
  part_interface* get_part(const T& in_type) const {
    return part_items_ ? part_items_->get_item(in_type).get() : nullptr;
  }

  // The panel's refresh; false when there is none.
  bool refresh_part(const T& in_type, const obj_list& in_obj_list) {
    part_interface* part = get_part(in_type);
    return part != nullptr && part->refresh(in_obj_list);
  }
  // The same with the objects as arguments (none gives a null list).
  template <class... Objects>
  bool refresh_part_using_params(const T& in_type, Objects&&... in_objects) {
    return refresh_part(in_type, make_list(std::forward<Objects>(in_objects)...));
  }
  bool refresh_current_part(const obj_list& in_obj_list) { return refresh_part(current_type_, in_obj_list); }
  template <class... Objects>
  bool refresh_current_part_using_params(Objects&&... in_objects) {
    return refresh_part(current_type_, make_list(std::forward<Objects>(in_objects)...));
  }

  // The tab's label, "" without a tab.
  std::string str_tab(const T& in_type) const {
    tab_abstract* tab = get_tab(in_type);
    return tab ? tab->text() : std::string();
  }

  // Forgets the tabs, then dispose_part_items.
  void dispose() override {
    tab_items_.reset();
    dispose_part_items();
  }
  // Disposes each live panel in key order (their objects stay), then forgets
  // them. False when there was no map or no key.
  bool dispose_part_items() {
    if (!part_items_) return false;
    const bool any = part_items_->count() > 0;
    for (const T& key : part_items_->index_list())
      if (part_interface* part = part_items_->get_item(key).get()) part->dispose();
    part_items_.reset();
    return any;
  }

 private:
  template <class... Objects>
  static obj_list make_list(Objects&&... in_objects) {
    if constexpr (sizeof...(Objects) == 0) {
      return nullptr;
    } else {
      const std::vector<std::any> items{std::any(std::forward<Objects>(in_objects))...};
      return util_mgr::instance().make_obj_list(std::span<const std::any>(items));
    }
  }

  std::unique_ptr<tab_map> tab_items_;
  std::unique_ptr<part_map> part_items_;
  T current_type_{};
};
