#pragma once
// What the enemy, reward and guild tabs' widgets share:
// - choice_list<T>: a dropdown whose positions stand for values of T; a
//   change of position, by the user or by code, raises event_select with
//   the value. It fills its options once, when its fill() can (some wait
//   for the language table).
// - index_field: an index input with a caption beside it ("txt" and
//   "input"); the caption follows every change of the text, and a change the
//   user made raises event_select with the index (text set by code does not).
// - tab_letter_key: the first of a tab's letter keys that went down this
//   frame, read only while no input field has the keyboard focus.
// - read_int: an input's text as a decimal integer with a default.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"

namespace engine {
class game_object;
class text;
}  // namespace engine

namespace map {
class stage_data;
}

namespace ns_map_tool::control {

// True while an active input field of the running app has the keyboard focus.
bool any_field_focused();
// Index in in_letters of the first letter key that went down this frame; -1
// for none or while a field has the focus.
int tab_letter_key(std::string_view in_letters);
// Binds the named child button's click; false without it.
bool bind_button(engine::game_object* in_owner, std::string_view in_name, std::function<void()> in_click);
// The selected stage a tab's refresh list starts with; null when it holds none.
const std::shared_ptr<map::stage_data>* stage_in(const logic::enums::obj_list& in_obj_list);
// Runs the handler of the first of the letters that went down this frame
// (same rule as tab_letter_key); 1 when one ran.
template <class T>
int run_letter_key(T* in_self, std::string_view in_letters, std::initializer_list<void (T::*)()> in_handlers) {
  const int key = tab_letter_key(in_letters);
  if (key < 0 || key >= static_cast<int>(in_handlers.size())) return 0;
  (in_self->*(*(in_handlers.begin() + key)))();
  return 1;
}
// The copy and paste buttons ("btn_copy", "btn_paste", "btn_list_copy",
// "btn_list_paste", as many as there are handlers) and the letter keys
// F G E R, in that order, run a tab's handlers.
inline constexpr std::string_view COPY_KEYS = "fger";
template <class T>
void bind_copy_buttons(T* in_self, std::initializer_list<void (T::*)()> in_handlers) {
  static constexpr std::string_view NAMES[] = {"btn_copy", "btn_paste", "btn_list_copy", "btn_list_paste"};
  size_t i = 0;
  for (void (T::*handler)() : in_handlers)
    bind_button(in_self->owner(), NAMES[i++], [in_self, handler] { (in_self->*handler)(); });
}
// The component on the named child; null when either is missing.
template <class T>
T* child_component(engine::game_object* in_owner, std::string_view in_name) {
  engine::game_object* obj = in_owner ? in_owner->find_child(in_name) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}
// The text as a decimal integer; in_default when empty or not a number.
int32_t read_int(const engine::input_field* in_input, int32_t in_default);
// Writes the text without the field's own listeners seeing a user's edit:
// the caller's guard is set meanwhile.
void set_text_guarded(engine::input_field* in_input, const std::string& in_text, bool& io_guard);

template <class T>
class choice_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  multicast_event<void(T)> event_select;

  // Takes the dropdown and tries to fill it.
  void set_list(engine::dropdown* in_list) {
    list_ = in_list;
    if (list_) list_->add_on_value_changed([this](int in_position) { onSelect(in_position); });
    init();
  }
  // Fills once; false until it could.
  bool init() {
    if (did_init_) return true;
    if (!list_ || !can_fill()) return false;
    did_init_ = true;
    list_->clear_options();
    values_.clear();
    std::vector<std::string> options;
    for (auto& [value, caption] : fill())
      if (!caption.empty()) {
        options.push_back(std::move(caption));
        values_.push_back(value);
      }
    list_->add_options(options);
    list_->refresh_shown_value();
    return true;
  }
  bool did_init() const { return did_init_; }
  // The value at the position; in_default out of range or without a dropdown.
  T get_value(int in_position, T in_default) const {
    return list_ && in_position >= 0 && in_position < static_cast<int>(values_.size())
               ? values_[static_cast<size_t>(in_position)]
               : in_default;
  }
  T selected(T in_default) const { return list_ ? get_value(list_->value(), in_default) : in_default; }
  // Moves to the value's position (reported when it moved); false when unlisted.
  bool select(T in_value) {
    init();
    const int position = get_list_index(in_value);
    if (!list_ || position < 0) return false;
    list_->set_value(position);
    return true;
  }
  int get_list_index(T in_value) const {
    const auto it = std::find(values_.begin(), values_.end(), in_value);
    return it == values_.end() ? -1 : static_cast<int>(it - values_.begin());
  }
  void onSelect(int in_position) { event_select.dispatch(get_value(in_position, out_of_range())); }
  engine::dropdown* list() const { return list_; }

 protected:
  virtual bool can_fill() const { return true; }
  // Each position's value and caption; an empty caption is left out.
  virtual std::vector<std::pair<T, std::string>> fill() const = 0;
  // What a position out of range stands for.
  virtual T out_of_range() const = 0;

 private:
  engine::dropdown* list_ = nullptr;
  std::vector<T> values_;
  bool did_init_ = false;
};

class index_field : public ns_custom::callback::ComponentCustomCallback {
 public:
  multicast_event<void(int32_t)> event_select;

  // Finds "txt" and "input" among the children; false until both are there.
  bool init();
  // Remembers the kind, shows the index and its caption; nothing is raised.
  void reset(int32_t in_type, int32_t in_index);
  // The text as an integer, 0 when empty or not a number; -1 without an input.
  int32_t select_index() const;
  int32_t kind() const { return type_; }
  const std::string& caption() const;
  void onInputIng(const std::string& in_text);
  void onInput(const std::string& in_text);
  void refresh_text();
  // 0 without listeners.
  int dispatch_select() const;

 protected:
  // The caption for the remembered kind and the given index.
  virtual std::string make_caption(int32_t in_type, int32_t in_index) const = 0;
  // Black for a name, red when there is none.
  virtual bool is_missing(int32_t, int32_t) const { return false; }

 private:
  engine::text* txt_ = nullptr;
  engine::input_field* input_ = nullptr;
  int32_t type_ = -1;
  bool is_setting_ = false;
  bool did_init_ = false;
};

}  // namespace ns_map_tool::control
