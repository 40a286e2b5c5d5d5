/*
 * Asks the operator endpoint for the guild war's data and copies the answer into four inputs. init
 * finds the inputs, so it has to run before an answer can be shown. refresh and the reset button
 * both go through send_enable_get, and its bound callback onEnableGetAns fills the inputs.
 */
#include "tools/op_tool/guild_basic_info.h"

#include "engine/ui_input_field.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_mgr.h"
#include "tools/op_tool/op_tool_answer.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/op_tool_widgets.h"

namespace ns_op_tool::guild::basic_info {

namespace {

constexpr int ENABLE_ROW_WIDTH = 4;

// A null input is skipped, so one absent field does not stop the others from being filled.
void show(engine::input_field* in_input, const std::string& in_text) {
  if (in_input) in_input->set_text(in_text);
}

}  // namespace

void part_basic_info::init() {
  input_state_ = widgets::child<engine::input_field>(owner(), "input_state");
  input_version_ = widgets::child<engine::input_field>(owner(), "input_version");
  input_season_ = widgets::child<engine::input_field>(owner(), "input_season");
  input_end_time_ = widgets::child<engine::input_field>(owner(), "input_end_time");
  widgets::on_click(owner(), "btn_reset", [this] { onResetClick(); });
}

bool part_basic_info::refresh(const logic::enums::obj_list&) {
  send_enable_get();
  return true;
}

int part_basic_info::send_enable_get() {
  return op_tool_mgr::instance().send_packet("guild_enable_req", std::nullopt,
                                             op_tool_answer::bind(this, &part_basic_info::onEnableGetAns), false, true);
}

void part_basic_info::onEnableGetAns(const lib_network::packet* in_fields) {
  if (!op_tool_answer::is_success(in_fields)) return;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, ENABLE_ROW_WIDTH)) {
    // The width check keeps row[0] to row[3] below in range.
    if (row.size() != ENABLE_ROW_WIDTH) continue;
    const auto state = static_cast<ns_guild::guild_enum::state>(op_tool_answer::to_int(row[0]));
    show(input_state_, ns_guild::guild_mgr::str_state(state, true));
    show(input_version_, row[1]);
    show(input_season_, op_tool_answer::str(op_tool_answer::to_int(row[2])));
    show(input_end_time_, row[3]);
    // The first row of the right width fills the panel and ends the loop; later rows are ignored.
    return;
  }
}

}  // namespace ns_op_tool::guild::basic_info
