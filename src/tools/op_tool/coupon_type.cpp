/*
 * Loads the coupon types, shows each as an editable row and sends what is added, changed or
 * removed. part_coupon_type requests the list and hands the parsed records to list, which builds
 * one item for each. A confirmed row writes its widgets into its record and dispatches it through
 * op_tool_mgr, and the listeners set in add_event pick the request by the sign of the number.
 * Unlike the reward panel, this one keeps no cache, so the records live in the rows. The record
 * parser is also used by the reward panel.
 */
#include "tools/op_tool/coupon_type.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "network/util_network.h"
#include "tools/op_tool/op_tool_answer.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "ui/layout_refresh.h"

namespace ns_op_tool::coupon::coupon_type {

namespace {

// Fields of one type record in reading order: number, name, use type, expiration date.
constexpr int TYPE_ROW_WIDTH = 4;
// Has to match the length of use_type_captions(), which init indexes up to this count without a
// bounds check.
constexpr int USE_TYPE_COUNT = 4;

op_tool_mgr& tool() { return op_tool_mgr::instance(); }
const util_network& net() { return util_network::instance(); }

}  // namespace

// A failed answer and one without types both give an empty vector, so a caller cannot tell them
// apart by the result.
std::vector<coupon_type_info_ptr> read_coupon_type_rows(const lib_network::packet* in_fields) {
  std::vector<coupon_type_info_ptr> out;
  if (!op_tool_answer::is_success(in_fields)) return out;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, TYPE_ROW_WIDTH)) {
    // The fields are read by fixed position, so a record of another width is dropped before row[3]
    // could reach past its end.
    if (row.size() != TYPE_ROW_WIDTH) continue;
    // The use type is cast without a range check, so a value such as 7 stays in the record until a
    // confirmed update replaces it.
    out.push_back(std::make_shared<coupon_type_info>(op_tool_answer::to_int(row[0]), row[1],
                                                     static_cast<use_type>(op_tool_answer::to_int(row[2])), row[3]));
  }
  return out;
}

// --- item ------------------------------------------------------------------

const std::vector<std::string>& item::use_type_captions() {
  // Ordered by the numeric value of use_type. Being static, the list is built once and the
  // returned reference stays valid.
  static const std::vector<std::string> captions = {"없음", "같은 타입 한 번만", "무제한", "같은 타입 가능"};
  return captions;
}

void item::init() {
  // set_info and set_select_use_type both call init, so without this the buttons would be bound
  // again on each call.
  if (did_init_) return;
  did_init_ = true;
  input_name_ = widgets::child<engine::input_field>(owner(), "input_name");
  input_date_ = widgets::child<engine::input_field>(owner(), "input_date");
  list_use_type_ = widgets::child<engine::dropdown>(owner(), "list_use_type");
  widgets::on_click(owner(), "btn_update", [this] { onUpdateClick(); });
  widgets::on_click(owner(), "btn_remove", [this] { onRemoveClick(); });
  use_type_list_.clear();
  if (list_use_type_) list_use_type_->clear_options();
  // Covers 0 to 3 without gaps, so position and value are the same number here.
  for (int value = 0; value < USE_TYPE_COUNT; ++value) {
    if (list_use_type_) list_use_type_->add_option(use_type_captions()[value]);
    use_type_list_.push_back(static_cast<use_type>(value));
  }
}

int item::set_info(const coupon_type_info_ptr& in_info) {
  if (!in_info) return 0;
  init();
  coupon_type_info_ = in_info;
  if (input_name_) input_name_->set_text(in_info->name());
  if (input_date_) input_date_->set_text(in_info->expiration_date());
  set_select_use_type(in_info->get_use_type());
  return 1;
}

// Leaves the number alone, since onSendUpdate uses it to tell a new row from a saved one.
int item::set_data_to_info() {
  if (!coupon_type_info_) return 0;
  coupon_type_info_->set_name(str_name());
  coupon_type_info_->set_expiration_date(str_expiration_date());
  coupon_type_info_->set_use_type(select_use_type());
  return 1;
}

void item::onUpdateClick() {
  if (coupon_type_info_) widgets::confirm("update?", this, &item::onUpdateConfirm);
}

void item::onRemoveClick() {
  if (coupon_type_info_) widgets::confirm("remove?", this, &item::onRemoveConfirm);
}

void item::onUpdateConfirm(const logic::enums::obj_list&) {
  // Comes before the dispatch because the form is built from the record. The record keeps these
  // values even if the send is refused, for example for an empty date.
  set_data_to_info();
  tool().dispatch_send_coupon_type_update(coupon_type_info_);
}

// Passes only the number, which is -1 for a row that was never saved.
void item::onRemoveConfirm(const logic::enums::obj_list&) {
  if (coupon_type_info_) tool().dispatch_send_coupon_type_delete(coupon_type_info_->no());
}

std::string item::str_name() const { return input_name_ ? input_name_->text() : std::string(); }
std::string item::str_expiration_date() const { return input_date_ ? input_date_->text() : std::string(); }

use_type item::select_use_type() const { return list_use_type_ ? get_use_type(list_use_type_->value()) : use_type::NONE; }

// init runs first because the lookup needs a filled use_type_list_. A use type outside it leaves
// the dropdown where it is, and the next confirmed update stores that position's type instead.
void item::set_select_use_type(use_type in_use_type) {
  init();
  const int index = get_use_type_list_index(in_use_type);
  if (index >= 0 && list_use_type_) list_use_type_->set_value(index);
}

// A position outside the list counts as NONE, so a missing selection is still sent as a valid use
// type.
use_type item::get_use_type(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(use_type_list_.size())) return use_type::NONE;
  return use_type_list_[in_index];
}

int item::get_use_type_list_index(use_type in_use_type) const {
  for (size_t i = 0; i < use_type_list_.size(); ++i)
    if (use_type_list_[i] == in_use_type) return static_cast<int>(i);
  return -1;
}

// --- list ------------------------------------------------------------------

int list::add_item(const std::vector<coupon_type_info_ptr>& in_info_list) {
  // Replaces the rows instead of adding to them: the old ones go even if the new list is empty,
  // and then 0 is returned.
  dispose_items();
  if (in_info_list.empty()) return 0;
  for (const coupon_type_info_ptr& info : in_info_list) make_item(info);
  return 1;
}

// The number -1 marks the row as unsaved, so confirming it leads to send_add.
int list::add_item() { return make_item(std::make_shared<coupon_type_info>(-1, "", use_type::NONE, "")); }

// The row gets its record before it enters items_, and a prefab without an item component leaves
// no object behind and returns 0.
int list::make_item(const coupon_type_info_ptr& in_info) {
  engine::game_object* obj = engine::instantiate(PREFAB_ITEM, owner());
  item* row = obj ? obj->get_component<item>() : nullptr;
  if (row == nullptr) {
    if (obj) engine::destroy(obj);
    return 0;
  }
  // Uses the number of rows already there, so a blank row added after two others is placed at 2.
  widgets::place_row(*obj, static_cast<int>(items_.size()));
  row->set_info(in_info);
  items_.push_back(row);
  layout_refresh::dispatch_refresh();
  return 1;
}

void list::dispose_items() {
  for (item* row : items_) engine::destroy(row->get_game_obj());
  // The pointers refer to objects just destroyed, and the next row's place is counted from this
  // size.
  items_.clear();
  layout_refresh::dispatch_refresh();
}

// --- part_coupon_type ------------------------------------------------------

void part_coupon_type::init() {
  list_ = widgets::child<list>(owner(), "list");
  widgets::on_click(owner(), "btn_refresh", [this] { onRefreshClick(); });
  widgets::on_click(owner(), "btn_add", [this] { onAddClick(); });
}

// If the base class refuses, no listener is added and the refusal is returned.
bool part_coupon_type::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(tool().event_send_coupon_type_update, this, &part_coupon_type::onSendUpdate);
  listen(tool().event_send_coupon_type_delete, this, &part_coupon_type::onSendDelete);
  return true;
}

bool part_coupon_type::refresh(const logic::enums::obj_list&) {
  send_get();
  return true;
}

// Clears the rows before asking, so unsaved ones go at once; refresh leaves the rows in place
// until an answer arrives.
void part_coupon_type::onRefreshClick() {
  if (list_) list_->dispose_items();
  send_get();
}

void part_coupon_type::onAddClick() {
  if (list_) list_->add_item();
}

int part_coupon_type::send_get() {
  return tool().send_packet("coupon_type_get_req", std::nullopt, op_tool_answer::bind(this, &part_coupon_type::onGetAns),
                            false, true);
}

int part_coupon_type::send_add(const coupon_type_info_ptr& in_info) {
  // Takes only unsaved records. Name and date must be non-empty, but the form of the date is not
  // checked: "2027/04/01 any form" is sent as typed.
  if (!in_info || in_info->no() >= 0 || in_info->name().empty() || in_info->expiration_date().empty()) return 0;
  lib_network::form_data form;
  net().add_item(form, "name", in_info->name());
  net().add_item(form, "use_type", op_tool_answer::str(static_cast<int32_t>(in_info->get_use_type())));
  net().add_item(form, "date", in_info->expiration_date());
  return tool().send_packet("coupon_type_add_req", std::move(form), op_tool_answer::bind(this, &part_coupon_type::onAddAns),
                            false, true);
}

int part_coupon_type::send_update(const coupon_type_info_ptr& in_info) {
  // The same checks as for an addition, except that the number must be 0 or more, since it names
  // the type to change.
  if (!in_info || in_info->no() < 0 || in_info->name().empty() || in_info->expiration_date().empty()) return 0;
  lib_network::form_data form;
  net().add_item(form, "no", op_tool_answer::str(in_info->no()));
  net().add_item(form, "name", in_info->name());
  net().add_item(form, "use_type", op_tool_answer::str(static_cast<int32_t>(in_info->get_use_type())));
  net().add_item(form, "date", in_info->expiration_date());
  return tool().send_packet("coupon_type_update_req", std::move(form),
                            op_tool_answer::bind(this, &part_coupon_type::onUpdateAns), false, true);
}

// Sends whatever number it gets; onSendDelete has already turned negative ones into a reload.
int part_coupon_type::send_delete(int32_t in_no) {
  lib_network::form_data form;
  net().add_item(form, "no", op_tool_answer::str(in_no));
  return tool().send_packet("coupon_type_delete_req", std::move(form),
                            op_tool_answer::bind(this, &part_coupon_type::onDeleteAns), false, true);
}

// A number below 0 means add; 0 and above mean update.
void part_coupon_type::onSendUpdate(const coupon_type_info_ptr& in_info) {
  if (!in_info) return;
  if (in_info->no() < 0) send_add(in_info);
  else send_update(in_info);
}

void part_coupon_type::onSendDelete(int32_t in_no) {
  // An unsaved row: the reload drops it with every other unsaved row.
  if (in_no < 0) send_get();
  else send_delete(in_no);
}

void part_coupon_type::onGetAns(const lib_network::packet* in_fields) {
  if (in_fields == nullptr || in_fields->empty()) return;
  // Happens before the answer is judged, so a failed answer leaves an empty list. Only a null or
  // empty packet keeps the present rows.
  if (list_) list_->dispose_items();
  std::vector<coupon_type_info_ptr> infos = read_coupon_type_rows(in_fields);
  if (!infos.empty() && list_) list_->add_item(infos);
}

}  // namespace ns_op_tool::coupon::coupon_type
