#pragma once
// The gold panel of the sale popups (equipment and soldiers): the gold a
// sale may bring ("TAKE_POSSIBLE") or brought ("SELECT_SELL_RESULT"), as
// "{0} {1}" of the amount and the text of "GOLD".
// Children: "txt_title", "txt_gold".
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_blacksmith {
struct sell_result_data;
}

namespace ns_equipment::select_sell {

class result : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select_sell.result";

  void set_info_possible(int64_t in_gold);
  // Nothing without a result.
  void set_info(const ns_blacksmith::sell_result_data* in_result);

 protected:
  void awake() override;

 private:
  void show(std::string_view in_title_key, int64_t in_gold);

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_gold_;
};

// The panel's texts and component on the object.
void fill_sell_result(engine::game_object& io_obj);
// The panel node "result" under a parent.
engine::game_object* build_sell_result(engine::game_object& in_parent);

}  // namespace ns_equipment::select_sell
