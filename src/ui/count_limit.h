#pragma once
// count_limit: an inventory counter, "owned/capacity" with the owned count
// in red once it reaches the capacity, and a plus button, shown while the
// capacity can still grow, that raises event_click (the owning screen
// answers it with its expansion offer).
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"

class count_limit : public engine::component {
 public:
  static constexpr std::string_view TAG = "count_limit";
  static constexpr std::string_view COLOR_FULL = "#FF0000";

  // Raised by the plus button while the capacity can grow.
  multicast_event<void()> event_click;

  // Template references. The plus button gets onClick as a click listener.
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }
  void set_btn_plus(engine::button* in_btn);

  // Maximum and owned count at least 0, capacity clamped to 0..maximum;
  // then the plus button and the text. True.
  bool set_info(int in_count, int in_inventory_count, int in_max_count);
  // The plus button is visible exactly while capacity < maximum. False without a button.
  bool refresh_btn_plus();
  // "{owned}/{capacity}" with thousands separators. False without a text.
  bool set_count();
  // The plus button: nothing at the maximum; else the click sound and event_click.
  void onClick();
  // False when nobody listens.
  bool dispatch_click() { return event_click.dispatch(); }

  int current_count() const { return current_count_; }
  int inventory_count() const { return inventory_count_; }
  int max_count() const { return max_count_; }
  bool is_inventory_max() const { return inventory_count_ >= max_count_; }

 protected:
  void on_destroy() override { event_click.clear(); }

 private:
  engine::ref<engine::text> txt_;
  engine::ref<engine::button> btn_plus_;
  int btn_listener_id_ = 0;
  int current_count_ = -1;
  int inventory_count_ = -1;
  int max_count_ = -1;
};
