#pragma once
// What the world map's drop-down lists share (the map filter's and the
// auto-repeat selector's): an entry shows the name of its value and raises
// the value when clicked; a list makes its entries from a template, keeps
// their click subscriptions, and shows together with the background click
// catcher.
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace map::drop_down {

template <class Value, Value NONE>
class entry : public engine::component {
 public:
  multicast_event<void(Value)> event_click;

  // Raises the value with the click sound; nothing without listeners.
  void onClick() {
    if (event_click.empty()) return;
    ns_popup::links::play_click_sound();
    event_click.dispatch(type_);
  }
  Value type() const { return type_; }
  engine::game_object* game_obj() const { return owner(); }
  engine::text* txt() const { return txt_.get(); }

 protected:
  // Finds "txt" (reported under the tag when missing) and hooks the button;
  // false when done before.
  bool bind(std::string_view in_tag) {
    if (did_init_) return false;
    did_init_ = true;
    txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", in_tag);
    if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
    return true;
  }
  // Keeps the value and writes its name.
  void show_value(Value in_type, std::string_view in_name) {
    type_ = in_type;
    ns_popup::set_text_if(txt_.get(), in_name);
  }
  void on_destroy() override { event_click.clear(); }

 private:
  engine::ref<engine::text> txt_;
  Value type_ = NONE;
  bool did_init_ = false;
};

// The entries a list made, in the order made, with their click subscriptions.
template <class Item>
class entry_list {
 public:
  // An entry made from the template under the parent and set to the value,
  // its clicks going to the listener's method; null (nothing left behind)
  // without a parent or when the template makes no entry.
  template <class Value, class Listener, class Method>
  Item* add(std::string_view in_path, engine::game_object* in_parent, Value in_type, Listener* in_listener,
            Method in_method) {
    engine::game_object* made = in_parent ? engine::instantiate(in_path, in_parent) : nullptr;
    Item* item = made ? made->get_component<Item>() : nullptr;
    if (!item) {
      engine::destroy(made);
      return nullptr;
    }
    item->init();
    item->set_info(in_type);
    clicks_.push_back(item->event_click.connect(in_listener, in_method));
    items_.emplace_back(item);
    return item;
  }
  // Destroys every entry made.
  void clear() {
    clicks_.clear();
    for (const engine::ref<Item>& entry : items_)
      if (Item* made = entry.get()) engine::destroy(made->owner());
    items_.clear();
  }
  const std::vector<engine::ref<Item>>& items() const { return items_; }

 private:
  std::vector<engine::ref<Item>> items_;
  std::vector<subscription> clicks_;
};

// Shows or hides the list and the background click catcher with it; false
// when it already was so.
bool set_shown(engine::game_object& io_list, bool in_is_shown);

// The list under its face: "sub" hangs below the face, in front of what lies
// there, and lays the entries made in its "contents" one under another, in
// rows of in_row's size, so a tap reaches each. Returns "sub".
engine::game_object* build_list(engine::game_object& io_face, engine::vec2 in_row);

}  // namespace map::drop_down
