#pragma once
// The result panel of the select-and-disassemble popups: a title and a row
// of reward items, first what the ticked things would give, then what a
// disassembly gave. The equipment actions build the panel; a popup finds it
// as this component on its "result" child, placed there by
// select_disassemble_links::build_result. Without one the popup shows no
// result and refuses to disassemble.
#include <functional>

#include "engine/component.h"

namespace engine {
class game_object;
}
namespace ns_blacksmith {
class disassemble_expect_data;
class disassemble_result_data;
}  // namespace ns_blacksmith

namespace ns_equipment::select_disassemble {

class result : public engine::component {
 public:
  // "TAKE_POSSIBLE" and one item per valid entry with its minimum; null
  // shows the title alone.
  virtual bool set_info_possible(const ns_blacksmith::disassemble_expect_data* in_expect) = 0;
  // "SELECT_SELL_RESULT" and one item per valid entry with its amount.
  virtual bool set_info(const ns_blacksmith::disassemble_result_data* in_result) = 0;
};

struct select_disassemble_links {
  // Adds the panel to io_obj and gives it; null when it was not made.
  std::function<result*(engine::game_object& io_obj)> build_result;

  static select_disassemble_links& instance();
  void reset_to_defaults() { *this = select_disassemble_links{}; }
};

}  // namespace ns_equipment::select_disassemble
