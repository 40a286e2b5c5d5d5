#pragma once
// engine::dropdown: a drop-down list of text options with one selected
// value. Headless: "expanded" is a flag, and a pick is a call
// (select_option) that stands for the player's touch on an item.
//
// The value is always within the options (0 when there are none). Its
// change listeners run, in the order added, only when the value actually
// changes: setting the index it already has raises nothing, and neither do
// set_value_without_notify and clear_options.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace engine {

class dropdown : public component {
 public:
  using listener = std::function<void(int in_value)>;

  const std::vector<std::string>& options() const noexcept { return options_; }
  int option_count() const noexcept { return static_cast<int>(options_.size()); }
  // Appends options in order; the value and the caption do not change.
  void add_options(const std::vector<std::string>& in_options);
  void add_option(std::string_view in_option);
  // Removes every option; the value becomes 0 without notifying, the caption "".
  void clear_options();

  int value() const noexcept { return value_; }
  // Clamps to the options and notifies when the value changed; refreshes the
  // caption either way (options filled again show the selected one).
  void set_value(int in_value);
  // The same without notifying.
  void set_value_without_notify(int in_value);
  // The caption shows the selected option's text ("" without options).
  void refresh_shown_value();

  // The label that shows the selected option; may stay unset.
  text* caption_text() const noexcept { return caption_.get(); }
  void set_caption_text(text* in_text);

  // Adds a change listener; returns its id (> 0), 0 for an empty one.
  int add_on_value_changed(listener in_listener);
  // 1 when removed, 0 for an unknown id.
  int remove_on_value_changed(int in_id);
  void remove_all_on_value_changed() { listeners_.clear(); }

  // Opens and closes the option list.
  void show() noexcept { expanded_ = true; }
  void hide() noexcept { expanded_ = false; }
  bool is_expanded() const noexcept { return expanded_; }

  // The player picks the option at in_index from the open list: the list
  // closes and the value is set (notifying when it changed). 0, nothing
  // changed, while closed or for an index outside the options; 1 otherwise.
  int select_option(int in_index);

 private:
  int clamp(int in_value) const noexcept;
  void notify() const;

  struct entry {
    int id;
    listener fn;
  };
  std::vector<std::string> options_;
  std::vector<entry> listeners_;
  ref<text> caption_;
  int value_ = 0;
  int last_id_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
