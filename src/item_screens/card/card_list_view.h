#pragma once
// The card screens' recycled horizontal lists: the subscriptions a list
// keeps (to the deck events and to its items' events) and drops again.
#include <utility>
#include <vector>

#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"

namespace ns_card_ui {

template <class D, class I>
class card_list_view : public ListView::ListViewControllerUI_H<D, I> {
  using base = ListView::ListViewControllerUI_H<D, I>;

 public:
  bool remove_event() override {
    if (!base::remove_event()) return false;
    subscriptions_.clear();
    return true;
  }
  void dispose() override {
    remove_event();
    base::dispose();
    item_subscriptions_.clear();
  }

 protected:
  void keep(subscription in_subscription) { subscriptions_.push_back(std::move(in_subscription)); }
  void keep_item(subscription in_subscription) { item_subscriptions_.push_back(std::move(in_subscription)); }

 private:
  std::vector<subscription> subscriptions_;
  std::vector<subscription> item_subscriptions_;
};

}  // namespace ns_card_ui
