#pragma once
// The soldier inventory counter: owned soldiers over places ("{0}/{1}", red
// when full), and the offer of 20 more places for star stones up to 300; the
// server sets the new size. It redraws on size changes and also on
// purchases and sales, so the count never lags behind the soldiers owned.
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "ui/count_limit.h"

namespace engine {
class game_object;
}

namespace ns_soldier_ui {

class count_limit_soldier : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.count_limit_soldier";

  // The layout's counter; set before the object wakes.
  void set_count_limit(count_limit* in_count_limit) { count_limit_ = in_count_limit; }
  count_limit* counter() const { return count_limit_.get(); }
  bool add_event() override;
  bool refresh();
  bool set_info(int in_count, int in_inventory_count, int in_max_count);
  // Nothing at the maximum or without a price; else the confirmation.
  bool show_add_confirm_popup();
  void onInventoryAdd(const logic::enums::obj_list& in_list);
  void onRefresh() { refresh(); }
  // (places - 100) div 20 x 200 + 200 star stones; -1 from 300 places.
  static int get_add_cost(int in_inventory_count);

 protected:
  void awake() override;

 private:
  void onClick() { show_add_confirm_popup(); }
  void onBuyComplete(int32_t) { refresh(); }

  engine::ref<count_limit> count_limit_;
};

// The counter's text, plus button and component under io_obj.
void build_count_limit_soldier(engine::game_object& io_obj);

}  // namespace ns_soldier_ui
