#pragma once
// The yield panel of the multi-disassembly popups (equipment and cards),
// the equipment actions' implementation of select_disassemble::result:
// the least a disassembly of the selection gives ("TAKE_POSSIBLE") or what
// one gave ("SELECT_SELL_RESULT"), one reward slot per ingredient.
// Children: "txt_title", "contents" (where the entries go).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "item_screens/equipment/select_disassemble_result.h"

namespace ns_equipment::select_disassemble {

// One entry: a reward slot; the panel destroys its whole object.
class result_item : public engine::component {
 public:
  static constexpr std::string_view TEMPLATE = "prefab/ui/equipment_select_disassemble/result_item";
  // The slot's answer; false refuses the entry.
  bool set_info(int32_t in_type, int32_t in_index, int64_t in_amount);
};

class result_panel final : public result {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select_disassemble.result_panel";

  // The minimum of each valid expected entry; none without data.
  bool set_info_possible(const ns_blacksmith::disassemble_expect_data* in_data) override;
  // Each valid reward received; nothing changes without a result (false).
  bool set_info(const ns_blacksmith::disassemble_result_data* in_result) override;
  const std::vector<engine::ref<result_item>>& items() const { return items_; }
  std::string title() const;

 protected:
  void awake() override;

 private:
  void begin(std::string_view in_title_key);
  void add(int32_t in_type, int32_t in_index, int64_t in_amount);

  engine::ref<engine::game_object> contents_transform_;
  engine::ref<engine::text> txt_title_;
  std::vector<engine::ref<result_item>> items_;
};

// The panel's children and component on the object, with its entry template.
result_panel* fill_disassemble_result(engine::game_object& io_obj);

}  // namespace ns_equipment::select_disassemble
