#pragma once
// ns_reward_box::count_limit_reward_box: the box inventory's counter and its
// expansion offer. It shows held boxes over the inventory size (plus button
// while the size is below 120), follows the box and inventory refreshes, and
// a click offers 6 more slots for star stones; the server sets the new size.
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "ui/count_limit.h"

namespace ns_reward_box {

class count_limit_reward_box : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "reward_box.count_limit_reward_box";

  explicit count_limit_reward_box(count_limit* in_count_limit = nullptr) : count_limit_(in_count_limit) {}
  // The layout's counter; set before the object wakes.
  void set_count_limit(count_limit* in_count_limit) { count_limit_ = in_count_limit; }

  // The counter's click and the box and inventory refreshes.
  bool add_event() override;
  bool refresh();
  // Nothing at the maximum size or without a cost; else the confirm popup.
  bool show_add_confirm_popup();
  // [cost]: the request when the star stones are held, else the shortage popup.
  void onInventoryAdd(const logic::enums::obj_list& in_list);
  // ((size - 12) div 6) x 200 + 100 star stones; -1 from size 120 on.
  static int get_add_cost(int in_inventory_count);

 protected:
  void awake() override;

 private:
  void onClick();
  void onRefresh();

  engine::ref<count_limit> count_limit_;
};

}  // namespace ns_reward_box
