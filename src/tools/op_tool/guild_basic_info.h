#pragma once
// The guild tab's basic information panel: the guild war's state, version,
// season and end time as the operator endpoint reports them. It asks again
// each time it is shown and from its reset button; its inputs only show.
#include <string_view>

#include "network/packet_types.h"
#include "ui/part_abstract.h"

namespace engine {
class input_field;
}

namespace ns_op_tool::guild::basic_info {

class part_basic_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.guild.basic_info.part_basic_info";

  void init() override;
  bool refresh(const logic::enums::obj_list&) override;
  void onResetClick() { send_enable_get(); }
  int send_enable_get();
  void onEnableGetAns(const lib_network::packet* in_fields);

 private:
  engine::input_field* input_state_ = nullptr;
  engine::input_field* input_version_ = nullptr;
  engine::input_field* input_season_ = nullptr;
  engine::input_field* input_end_time_ = nullptr;
};

}  // namespace ns_op_tool::guild::basic_info
