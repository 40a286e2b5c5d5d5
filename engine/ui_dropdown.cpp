/*
 * Keeps option strings, one selected index and a caption that mirrors it. Indexes passed in go
 * through clamp before they are stored, and clear_options resets the index, so refresh_shown_value
 * can index a non-empty list without a range check. A pick runs from select_option into set_value,
 * which updates the caption before the listeners run.
 */
#include "engine/ui_dropdown.h"

namespace engine {

void dropdown::add_options(const std::vector<std::string>& in_options) {
  options_.insert(options_.end(), in_options.begin(), in_options.end());
}

void dropdown::add_option(std::string_view in_option) { options_.emplace_back(in_option); }

void dropdown::clear_options() {
  options_.clear();
  value_ = 0;
  refresh_shown_value();
}

// With three options, 9 gives 2 and -4 gives 0.
int dropdown::clamp(int in_value) const noexcept {
  if (options_.empty() || in_value < 0) return 0;
  const int last = option_count() - 1;
  return in_value > last ? last : in_value;
}

void dropdown::set_value(int in_value) {
  const int next = clamp(in_value);
  const bool changed = next != value_;
  value_ = next;
  // Options filled after the caption was drawn show the selected one even when the index stays.
  refresh_shown_value();
  if (changed) notify();
}

void dropdown::set_value_without_notify(int in_value) {
  value_ = clamp(in_value);
  refresh_shown_value();
}

void dropdown::refresh_shown_value() {
  text* caption = caption_.get();
  if (caption == nullptr) return;
  caption->set_text(options_.empty() ? std::string_view() : std::string_view(options_[static_cast<size_t>(value_)]));
}

void dropdown::set_caption_text(text* in_text) {
  caption_ = in_text;
  refresh_shown_value();
}

int dropdown::add_on_value_changed(listener in_listener) {
  if (!in_listener) return 0;
  // Ids start at 1, which leaves 0 free to mean that nothing was added.
  listeners_.push_back({++last_id_, std::move(in_listener)});
  return last_id_;
}

int dropdown::remove_on_value_changed(int in_id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->id == in_id) {
      listeners_.erase(it);
      return 1;
    }
  return 0;
}

int dropdown::select_option(int in_index) {
  if (!expanded_ || in_index < 0 || in_index >= option_count()) return 0;
  // Closing comes first, so listeners run by set_value see the list closed and may reopen it.
  hide();
  set_value(in_index);
  return 1;
}

void dropdown::notify() const {
  // A listener may add or remove listeners; walk a copy.
  const std::vector<entry> copy = listeners_;
  for (const entry& e : copy) e.fn(value_);
}

}  // namespace engine
