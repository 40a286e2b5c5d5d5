#pragma once
// The code generation panel: a coupon type, a count from 1 to 10000, and the
// codes of the last generation, one per line; and the use information
// panel, which is empty.
#include <cstdint>
#include <string_view>
#include <vector>

#include "network/packet_types.h"
#include "tools/op_tool/coupon_type_info.h"
#include "ui/part_abstract.h"

namespace engine {
class dropdown;
class input_field;
}  // namespace engine

namespace ns_op_tool::coupon {

class part_generate : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.part_generate";
  static constexpr int32_t MAX_COUNT = 10000;

  void init() override;
  bool refresh(const logic::enums::obj_list&) override;
  void onResetClick();
  void onGenerateClick();
  int send_get();
  int send_generate(int32_t in_type, int32_t in_count);
  void onGetAns(const lib_network::packet* in_fields);
  void onGenerateAns(const lib_network::packet* in_fields);
  void reset_list();
  int32_t get_coupon_type_no(int in_index) const;

  int32_t select_type() const;
  int32_t count() const;
  engine::input_field* input_coupon() const { return input_coupon_; }
  // The codes box's text for the codes of an answer: the non-empty ones,
  // one per line, no line feed after the last.
  static std::string join_codes(const lib_network::packet_rows& in_rows);

 private:
  void onGenerateConfirm(const logic::enums::obj_list&);

  engine::dropdown* list_coupon_type_info_ = nullptr;
  engine::input_field* input_count_ = nullptr;
  engine::input_field* input_coupon_ = nullptr;
  std::vector<coupon_type::coupon_type_info_ptr> coupon_type_info_list_;
};

class part_use_info : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

}  // namespace ns_op_tool::coupon
