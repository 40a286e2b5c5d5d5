#pragma once
// The card inventory counter: held cards over slots, and the offer of 20
// more slots for star stones up to 300; the server sets the new count.
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "ui/count_limit.h"

namespace ns_card_ui {

class count_limit_card : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.count_limit_card";

  // The layout's counter; set before the object wakes.
  void set_count_limit(count_limit* in_count_limit) { count_limit_ = in_count_limit; }
  count_limit* counter() const { return count_limit_.get(); }
  bool add_event() override;
  bool refresh();
  bool set_info(int in_count, int in_inventory_count, int in_max_count);
  // Nothing at the maximum or without a price; else the confirmation.
  bool show_add_confirm_popup();
  void onInventoryAdd(const logic::enums::obj_list& in_list);
  // 200 x ((slots - 100) div 20 + 1) star stones; -1 above 299 slots.
  static int get_add_cost(int in_inventory_count);

 protected:
  void awake() override;

 private:
  void onClick() { show_add_confirm_popup(); }
  void onRefresh() { refresh(); }

  engine::ref<count_limit> count_limit_;
};

}  // namespace ns_card_ui
