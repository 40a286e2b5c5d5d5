#pragma once
// sort_abstract: a sort drop-down. A list screen derives its sorter, lists
// the orders it offers in init_sort_type_list, subscribes to event_refresh
// and rebuilds its list in the order the player picks. The options are the
// orders' display names, in list order, so option i is sort_type_list_[i].
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "frame/multicast_event.h"
#include "ui/sort_enum.h"

class sort_abstract : public engine::component {
 public:
  using sort_type = ns_sort::sort_enum::type;
  static constexpr std::string_view TAG = "sort_abstract";

  // Raised with the order the player picked.
  multicast_event<void(sort_type)> event_refresh;
  // False without subscribers.
  bool dispatch_refresh(sort_type in_sort_type) { return event_refresh.dispatch(in_sort_type); }

  // The drop-down (a template reference); its value changes call onSelect.
  void set_dropdown(engine::dropdown* in_dropdown);
  engine::dropdown* dropdown() const { return dropdown_.get(); }

  // init_sort_type_list, then refresh_option.
  void init();
  // Appends the order; false for NONE or before the list exists.
  bool init_sort_type_list_internal(sort_type in_type);
  // Refills the drop-down with the listed orders' names. False without the
  // drop-down or the list, or (options cleared) when the list is empty.
  bool refresh_option();

  // The widget's button (the drop-down's own, bound by set_dropdown): opens
  // the drop-down, or closes it while open.
  void onClick();
  // The drop-down's value change: raises event_refresh with the order at
  // that list position, unless it is NONE.
  void onSelect(int in_value);

  // NONE for a negative index, a missing list or an index past its end.
  sort_type get_sort_type(int in_list_index) const;
  // The order's list position; -1 when absent or without a list.
  int get_list_index(sort_type in_sort_type) const;

  // NONE without the drop-down, else the order at its current value.
  sort_type current_sort_type() const;
  // Selects a listed order (the drop-down notifies when its value changes);
  // an unlisted order, or no drop-down, changes nothing.
  void set_current_sort_type(sort_type in_sort_type);
  // The same without raising event_refresh: for a screen that sets the order itself.
  void set_current_sort_type_without_notify(sort_type in_sort_type);

  void show();
  void hide();

  const std::vector<sort_type>* sort_type_list() const { return sort_type_list_.get(); }

 protected:
  // Creates sort_type_list_ and fills it through init_sort_type_list_internal.
  virtual void init_sort_type_list() = 0;
  void create_sort_type_list() { sort_type_list_ = std::make_unique<std::vector<sort_type>>(); }

  void awake() override { init(); }
  void on_destroy() override;

 private:
  engine::ref<engine::dropdown> dropdown_;
  engine::ref<engine::button> bound_button_;
  int dropdown_listener_id_ = 0;
  std::unique_ptr<std::vector<sort_type>> sort_type_list_;
};
