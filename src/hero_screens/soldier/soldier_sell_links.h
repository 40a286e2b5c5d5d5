#pragma once
// What the equipment screens lend the soldier sale popups: the equipment
// filter group (type and grade check boxes) the multi-sale popup carries,
// and the gold result box (a title and a gold line) both sale popups show.
// Each builder fills the named object of a popup's template with the widget
// and the children it reads; each call acts on an object so built. Filled
// in app/. Empty, the object stays bare and the popup skips that step.
#include <cstdint>
#include <functional>

namespace engine {
class game_object;
}

namespace ns_blacksmith {
struct sell_result_data;
}

namespace ns_soldier_ui {

struct soldier_sell_links {
  using builder = std::function<void(engine::game_object& io_obj)>;

  // The equipment filter group; select_all ticks every box of both of its
  // groups. False when the object holds no group.
  builder build_equipment_select;
  std::function<bool(engine::game_object& io_obj)> equipment_select_all;

  // The gold result box. gold_result_possible writes the gain a sale would
  // bring ("TAKE_POSSIBLE"), gold_result_received the gold a sale brought
  // ("SELECT_SELL_RESULT"; false without a result). Both false when the
  // object holds no box.
  builder build_gold_result;
  std::function<bool(engine::game_object& io_obj, int64_t in_gold)> gold_result_possible;
  std::function<bool(engine::game_object& io_obj, const ns_blacksmith::sell_result_data* in_result)>
      gold_result_received;

  static soldier_sell_links& instance();
  void reset_to_defaults() { *this = soldier_sell_links{}; }
};

}  // namespace ns_soldier_ui
