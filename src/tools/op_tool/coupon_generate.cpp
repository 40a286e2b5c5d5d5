/*
 * Runs the coupon generation panel: it asks for the coupon types, fills the dropdown with them,
 * and after a confirmation requests a number of coupons of the chosen type and shows the returned
 * codes. The dropdown and coupon_type_info_list_ are filled and cleared together, because a
 * dropdown position serves as the index into that list.
 */
#include "tools/op_tool/coupon_generate.h"

#include <string>

#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "network/util_network.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/op_tool_answer.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "ui/outside_text.h"

namespace ns_op_tool::coupon {

namespace {

op_tool_mgr& tool() { return op_tool_mgr::instance(); }

}  // namespace

void part_generate::init() {
  list_coupon_type_info_ = widgets::child<engine::dropdown>(owner(), "list_coupon_type_info");
  input_count_ = widgets::child<engine::input_field>(owner(), "input_count");
  input_coupon_ = widgets::child<engine::input_field>(owner(), "input_coupon");
  widgets::on_click(owner(), "btn_reset", [this] { onResetClick(); });
  widgets::on_click(owner(), "btn_generate", [this] { onGenerateClick(); });
}

bool part_generate::refresh(const logic::enums::obj_list&) {
  send_get();
  return true;
}

// Until the new answer arrives the type list is empty, so select_type gives -1 and nothing can be
// generated.
void part_generate::onResetClick() {
  reset_list();
  if (input_coupon_) input_coupon_->set_text("");
  send_get();
}

void part_generate::onGenerateClick() { widgets::confirm("쿠폰을 생성할까요?", this, &part_generate::onGenerateConfirm); }

// Type and count are read at the confirmation, not at the click that opened the question.
void part_generate::onGenerateConfirm(const logic::enums::obj_list&) { send_generate(select_type(), count()); }

int part_generate::send_get() {
  return tool().send_packet("coupon_type_get_req", std::nullopt, op_tool_answer::bind(this, &part_generate::onGetAns),
                            false, true);
}

int part_generate::send_generate(int32_t in_type, int32_t in_count) {
  // The -1 that select_type and count give for a missing control or choice ends here, and 0 is
  // returned without sending. MAX_COUNT itself is still allowed.
  if (in_type < 0 || in_count < 1 || in_count > MAX_COUNT) return 0;
  lib_network::form_data form;
  util_network::instance().add_item(form, "type", op_tool_answer::str(in_type));
  util_network::instance().add_item(form, "count", op_tool_answer::str(in_count));
  return tool().send_packet("coupon_generate_req", std::move(form),
                            op_tool_answer::bind(this, &part_generate::onGenerateAns), false, true);
}

void part_generate::onGetAns(const lib_network::packet* in_fields) {
  // An empty answer leaves the present list as it was.
  if (in_fields == nullptr || in_fields->empty()) return;
  reset_list();
  coupon_type_info_list_ = coupon_type::read_coupon_type_rows(in_fields);
  if (!list_coupon_type_info_) return;
  std::vector<std::string> names;
  // The endpoint's names, shown as plain text.
  for (const auto& type : coupon_type_info_list_) names.push_back(ns_ui::escape_outside_text(type->name()));
  list_coupon_type_info_->add_options(names);
}

void part_generate::onGenerateAns(const lib_network::packet* in_fields) {
  if (!op_tool_answer::is_success(in_fields)) return;
  const lib_network::packet_rows rows = op_tool_answer::rows(in_fields, 1);
  if (rows.empty() || !input_coupon_) return;
  input_coupon_->set_text(join_codes(rows));
}

// Joins the first cell of each row with line breaks: "AB" and "CD" reserve 3 + 3 = 6 characters
// and give "AB\nCD", 5 long, once the last break is removed. Rows without a code are skipped.
std::string part_generate::join_codes(const lib_network::packet_rows& in_rows) {
  size_t size = 0;
  for (const lib_network::packet_row& row : in_rows) size += row.empty() ? 0 : row[0].size() + 1;
  std::string text;
  text.reserve(size);
  for (const lib_network::packet_row& row : in_rows) {
    if (row.empty() || row[0].empty()) continue;
    text += row[0];
    text += '\n';
  }
  // The test is needed because pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

void part_generate::reset_list() {
  if (list_coupon_type_info_) list_coupon_type_info_->clear_options();
  coupon_type_info_list_.clear();
}

// Turns a position into the type's own number: position 2 gives the no() of the third row, not 2.
int32_t part_generate::get_coupon_type_no(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(coupon_type_info_list_.size())) return -1;
  return coupon_type_info_list_[in_index]->no();
}

int32_t part_generate::select_type() const {
  return list_coupon_type_info_ ? get_coupon_type_no(list_coupon_type_info_->value()) : -1;
}

int32_t part_generate::count() const { return input_count_ ? op_tool_answer::to_int(input_count_->text()) : -1; }

}  // namespace ns_op_tool::coupon
