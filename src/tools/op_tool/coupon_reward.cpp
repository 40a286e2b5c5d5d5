/*
 * Loads coupon types and their rewards, shows the rewards of the chosen type as rows, and sends
 * additions, changes and removals. part_reward caches both loaded lists and has list build one
 * item per matching reward. A row edits the record it shares with that cache and, once confirmed,
 * dispatches it through op_tool_mgr, whose events lead back to the listeners set in add_event. The
 * answer to a save or removal reloads everything. The types have to be handled before the rewards,
 * because their handler clears both caches and the filter needs a type number.
 */
#include "tools/op_tool/coupon_reward.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "goods/reward_util_str.h"
#include "network/util_network.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/op_tool_answer.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/op_tool_widgets.h"
#include "ui/outside_text.h"
#include "ui/layout_refresh.h"

namespace ns_op_tool::coupon::reward {

namespace {

// Fields of one reward record, read by position in onRewardGetAns: number, coupon type, reward
// type, index, amount.
constexpr int REWARD_ROW_WIDTH = 5;
// The reward type a blank row starts with. It differs from -1, so send_add accepts it without a
// selection being made.
constexpr int32_t GOODS = 0;

op_tool_mgr& tool() { return op_tool_mgr::instance(); }
const util_network& net() { return util_network::instance(); }
// A missing input gives -1, the same number that text such as "x" gives. As an index, -1 keeps the
// record from being sent; as an amount it is sent as it is.
int32_t read_input(const engine::input_field* in_input) {
  return in_input ? op_tool_answer::to_int(in_input->text()) : -1;
}

}  // namespace

// --- item ------------------------------------------------------------------

void item::init() {
  // Both awake and set_info call init, so the second call has to stop here; otherwise the options
  // would be rebuilt and the button and value handlers bound again.
  if (did_init_) return;
  did_init_ = true;
  list_reward_type_ = widgets::child<engine::dropdown>(owner(), "list_reward_type");
  input_reward_index_ = widgets::child<engine::input_field>(owner(), "input_reward_index");
  txt_reward_ = widgets::child<engine::text>(owner(), "txt_reward");
  input_reward_value_ = widgets::child<engine::input_field>(owner(), "input_reward_value");
  widgets::on_click(owner(), "btn_update", [this] { onUpdateClick(); });
  widgets::on_click(owner(), "btn_remove", [this] { onRemoveClick(); });
  reward_type_list_.clear();
  if (list_reward_type_) list_reward_type_->clear_options();
  const ns_reward::util_str names;
  for (int32_t type = 0; type <= LAST_REWARD_TYPE; ++type) {
    const std::string name = names.str_reward(type);
    // A skipped type shifts the positions after it: if only type 8 has no name, position 8 stands
    // for type 9 and position 24 for type 25. The option and the reward_type_list_ entry are added
    // together so that a dropdown position indexes that list.
    if (name.empty()) continue;
    if (list_reward_type_) list_reward_type_->add_option(name);
    reward_type_list_.push_back(type);
  }
  if (list_reward_type_) list_reward_type_->add_on_value_changed([this](int in_value) { onRewardTypeSelect(in_value); });
  if (input_reward_index_)
    // Committed once the edit ends, so the refresh does not rewrite the text while it is typed.
    input_reward_index_->on_end_edit([this](const std::string& in_text) { onRewardIndexEdit(in_text); });
}

// Keeps the caller's record itself, not a copy, so an edit in the row is also an edit in
// part_reward's cache. A null record returns 0 and leaves the row as it was.
int item::set_info(const coupon_reward_info_ptr& in_info) {
  if (!in_info) return 0;
  init();
  coupon_reward_info_ = in_info;
  return refresh();
}

// Copies the record into the widgets and never the other way, so a value has to be stored in the
// record before this runs.
int item::refresh() {
  if (!coupon_reward_info_) return 0;
  set_reward_type();
  set_text_reward_index();
  set_reward();
  set_text_reward_value();
  return 1;
}

// The dropdown is set without notifying because onRewardTypeSelect would write to the record and
// call refresh again. A type that has no option leaves the position alone.
void item::set_reward_type() {
  const int index = get_list_reward_type_index(coupon_reward_info_->reward_type());
  if (list_reward_type_ && index >= 0) list_reward_type_->set_value_without_notify(index);
}

void item::set_text_reward_index() {
  if (input_reward_index_) input_reward_index_->set_text(op_tool_answer::str(coupon_reward_info_->reward_index()));
}

// The name depends on type and index together, which is why a change to either one goes through
// refresh.
void item::set_reward() {
  if (txt_reward_)
    txt_reward_->set_text(
        ns_reward::util_str().str_reward(coupon_reward_info_->reward_type(), coupon_reward_info_->reward_index(), false));
}

void item::set_text_reward_value() {
  if (input_reward_value_) input_reward_value_->set_text(op_tool_answer::str(coupon_reward_info_->reward_value()));
}

// Reads the widgets back into the record. Number and coupon type are left alone, so the record
// still tells a new reward from a saved one.
int item::set_data_to_info() {
  if (!coupon_reward_info_) return 0;
  coupon_reward_info_->set_reward_type(select_reward_type());
  coupon_reward_info_->set_reward_index(reward_index());
  coupon_reward_info_->set_reward_value(reward_value());
  return 1;
}

// The position passed in is not used: select_reward_type reads the dropdown and maps its position
// to a type value. The type is stored at once so that refresh shows the matching name.
void item::onRewardTypeSelect(int) {
  if (!coupon_reward_info_) return;
  coupon_reward_info_->set_reward_type(select_reward_type());
  refresh();
}

void item::onRewardIndexEdit(const std::string& in_str) {
  if (!coupon_reward_info_) return;
  coupon_reward_info_->set_reward_index(op_tool_answer::to_int(in_str));
  refresh();  // the input then shows the stored number
}

// The widgets are read in onUpdateConfirm, so what goes out is their content at the moment of
// confirming.
void item::onUpdateClick() {
  if (coupon_reward_info_) widgets::confirm("update?", this, &item::onUpdateConfirm);
}

void item::onRemoveClick() {
  if (coupon_reward_info_) widgets::confirm("remove?", this, &item::onRemoveConfirm);
}

void item::onUpdateConfirm(const logic::enums::obj_list&) {
  // Has to come before the dispatch, since the send methods build their form from the record and
  // never look at the widgets.
  set_data_to_info();
  tool().dispatch_send_coupon_reward_update(coupon_reward_info_);
}

// Only the number is passed on. For a blank row it is -1, which onSendDelete answers with a
// reload.
void item::onRemoveConfirm(const logic::enums::obj_list&) {
  if (coupon_reward_info_) tool().dispatch_send_coupon_reward_delete(coupon_reward_info_->no());
}

int32_t item::select_reward_type() const {
  return list_reward_type_ ? get_reward_type(list_reward_type_->value()) : -1;
}
int32_t item::reward_index() const { return read_input(input_reward_index_); }
int32_t item::reward_value() const { return read_input(input_reward_value_); }

// Turns a dropdown position into a reward type value; a position outside the list gives -1, which
// send_add and send_update refuse.
int32_t item::get_reward_type(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(reward_type_list_.size())) return -1;
  return reward_type_list_[in_index];
}

// The reverse of get_reward_type: with only type 8 unnamed, type 9 gives position 8. -1 means that
// no option stands for the type.
int item::get_list_reward_type_index(int32_t in_reward_type) const {
  if (in_reward_type == -1) return -1;
  for (size_t i = 0; i < reward_type_list_.size(); ++i)
    if (reward_type_list_[i] == in_reward_type) return static_cast<int>(i);
  return -1;
}

// --- list ------------------------------------------------------------------

int list::add_item(const coupon_reward_info_ptr& in_info) { return in_info ? make_item(in_info) : 0; }

// The record is known to the new row alone and is not put in part_reward's cache, so a reload or a
// change of coupon type discards it.
int list::add_item() { return make_item(std::make_shared<coupon_reward_info>(-1, -1, GOODS, 0, 0)); }

// Returns 1 once a row stands in the list, and 0 if the prefab gives no object or the object has
// no item component.
int list::make_item(const coupon_reward_info_ptr& in_info) {
  engine::game_object* obj = engine::instantiate(PREFAB_ITEM, owner());
  item* row = obj ? obj->get_component<item>() : nullptr;
  if (row == nullptr) {
    // Without this the object would stay under the owner with no entry in items_, and
    // dispose_items would never remove it.
    if (obj) engine::destroy(obj);
    return 0;
  }
  // The size is taken before push_back, so the first row is placed at 0 and the next at 1.
  widgets::place_row(*obj, static_cast<int>(items_.size()));
  row->set_info(in_info);
  items_.push_back(row);
  layout_refresh::dispatch_refresh();
  return 1;
}

// items_ holds plain pointers, so it is emptied together with the objects; an entry left behind
// would point to a destroyed row.
void list::dispose_items() {
  for (item* row : items_) engine::destroy(row->get_game_obj());
  items_.clear();
  layout_refresh::dispatch_refresh();
}

// --- part_reward -----------------------------------------------------------

void part_reward::init() {
  list_coupon_type_ = widgets::child<engine::dropdown>(owner(), "list_coupon_type");
  list_ = widgets::child<list>(owner(), "list");
  if (list_coupon_type_)
    list_coupon_type_->add_on_value_changed([this](int in_value) { onListCouponTypeSelect(in_value); });
  widgets::on_click(owner(), "btn_refresh", [this] { onRefreshClick(); });
  widgets::on_click(owner(), "btn_add", [this] { onAddClick(); });
}

// The two listeners are added only if the base class returns true, and its refusal is passed on to
// the caller.
bool part_reward::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(tool().event_send_coupon_reward_update, this, &part_reward::onSendUpdate);
  listen(tool().event_send_coupon_reward_delete, this, &part_reward::onSendDelete);
  return true;
}

bool part_reward::refresh(const logic::enums::obj_list&) {
  send_get_all();
  return true;
}

void part_reward::onAddClick() {
  if (list_) list_->add_item();
}

// The position is stored first because refresh_list filters by it. The rows are cleared in between
// because refresh_list only appends.
void part_reward::onListCouponTypeSelect(int in_value) {
  select_list_type_index_ = in_value;
  reset_list();
  refresh_list();
}

// The endpoint answers in queue order: the types, then the rewards.
void part_reward::send_get_all() {
  // Empties the panel when the requests go out instead of when the answers arrive, so unsaved rows
  // disappear at once.
  reset_all();
  send_type_get();
  send_reward_get();
}

int part_reward::send_type_get() {
  return tool().send_packet("coupon_type_get_req", std::nullopt, op_tool_answer::bind(this, &part_reward::onTypeGetAns),
                            false, true);
}

int part_reward::send_reward_get() {
  return tool().send_packet("coupon_reward_get_req", std::nullopt,
                            op_tool_answer::bind(this, &part_reward::onRewardGetAns), false, true);
}

int part_reward::send_add(const coupon_reward_info_ptr& in_info) {
  // The coupon type is the one chosen in the dropdown, not the record's.
  const coupon_type::coupon_type_info_ptr type = get_coupon_type_info(select_list_type_index_);
  // The record must be new (number below 0), the chosen position must name a saved type, and the
  // index must be 0 or more. The amount is not checked, so an amount that reads as -1 is still
  // sent. A refusal returns 0 and leaves the row in place for correction.
  if (!in_info || in_info->no() >= 0 || !type || type->no() < 0 || in_info->reward_type() == -1 ||
      in_info->reward_index() < 0)
    return 0;
  lib_network::form_data form;
  net().add_item(form, "type", op_tool_answer::str(type->no()));
  net().add_item(form, "reward_type", op_tool_answer::str(in_info->reward_type()));
  net().add_item(form, "reward_index", op_tool_answer::str(in_info->reward_index()));
  net().add_item(form, "reward_value", op_tool_answer::str(in_info->reward_value()));
  return tool().send_packet("coupon_reward_add_req", std::move(form), op_tool_answer::bind(this, &part_reward::onAddAns),
                            false, true);
}

// The counterpart for saved records. The record must carry a coupon type, but the form does not
// send it, so the request names the reward by its number alone.
int part_reward::send_update(const coupon_reward_info_ptr& in_info) {
  if (!in_info || in_info->no() < 0 || in_info->coupon_type() < 0 || in_info->reward_type() == -1 ||
      in_info->reward_index() < 0)
    return 0;
  lib_network::form_data form;
  net().add_item(form, "no", op_tool_answer::str(in_info->no()));
  net().add_item(form, "reward_type", op_tool_answer::str(in_info->reward_type()));
  net().add_item(form, "reward_index", op_tool_answer::str(in_info->reward_index()));
  net().add_item(form, "reward_value", op_tool_answer::str(in_info->reward_value()));
  return tool().send_packet("coupon_reward_update_req", std::move(form),
                            op_tool_answer::bind(this, &part_reward::onUpdateAns), false, true);
}

// The number is not checked here; onSendDelete keeps negative ones away.
int part_reward::send_delete(int32_t in_no) {
  lib_network::form_data form;
  net().add_item(form, "no", op_tool_answer::str(in_no));
  return tool().send_packet("coupon_reward_delete_req", std::move(form),
                            op_tool_answer::bind(this, &part_reward::onDeleteAns), false, true);
}

// The sign of the number decides: below 0 is a record that was never saved, while 0 already counts
// as saved.
void part_reward::onSendUpdate(const coupon_reward_info_ptr& in_info) {
  if (!in_info) return;
  if (in_info->no() < 0) send_add(in_info);
  else send_update(in_info);
}

// A blank row has no number to delete by, so the panel just reloads, which also drops the other
// blank rows.
void part_reward::onSendDelete(int32_t in_no) {
  if (in_no < 0) send_get_all();
  else send_delete(in_no);
}

void part_reward::onTypeGetAns(const lib_network::packet* in_fields) {
  if (in_fields == nullptr || in_fields->empty()) return;
  // Clears the rewards as well as the types, so the reward answer has to come after this one. An
  // answer that is not a success still gets here and leaves the dropdown empty, while a null or
  // empty packet changes nothing.
  reset_all();
  coupon_type_info_list_ = coupon_type::read_coupon_type_rows(in_fields);
  if (!list_coupon_type_) return;
  std::vector<std::string> names;
  // The endpoint's names, shown as plain text.
  for (const auto& type : coupon_type_info_list_) names.push_back(ns_ui::escape_outside_text(type->name()));
  // The names are in the order of coupon_type_info_list_, so a dropdown position is also an index
  // into that vector.
  list_coupon_type_->add_options(names);
  // The kept position names the type whose rewards are shown, so the
  // dropdown shows that type too (rebuilding the options put it on the first).
  if (select_list_type_index_ < list_coupon_type_->option_count())
    list_coupon_type_->set_value_without_notify(select_list_type_index_);
}

// Only appends to the cache. It is the reset_all calls in send_get_all and onTypeGetAns that keep
// a reload from listing each reward twice.
void part_reward::onRewardGetAns(const lib_network::packet* in_fields) {
  if (in_fields == nullptr || in_fields->empty() || !list_coupon_type_ || !list_) return;
  if (!op_tool_answer::is_success(in_fields)) return;
  for (const lib_network::packet_row& row : op_tool_answer::rows(in_fields, REWARD_ROW_WIDTH)) {
    if (row.size() != REWARD_ROW_WIDTH) continue;
    const int32_t reward_type = op_tool_answer::to_int(row[2]);
    // Drops a record whose reward type is -1, whether the field says so or could not be read as a
    // number.
    if (reward_type == -1) continue;
    coupon_reward_info_list_.push_back(std::make_shared<coupon_reward_info>(
        op_tool_answer::to_int(row[0]), op_tool_answer::to_int(row[1]), reward_type, op_tool_answer::to_int(row[3]),
        op_tool_answer::to_int(row[4])));
  }
  refresh_list();
}

// select_list_type_index_ is left out on purpose of the reload: it carries the chosen position
// over to the new list.
void part_reward::reset_all() {
  reset_type_list();
  reset_list();
  coupon_reward_info_list_.clear();
}

void part_reward::reset_type_list() {
  if (list_coupon_type_) list_coupon_type_->clear_options();
  coupon_type_info_list_.clear();
}

void part_reward::reset_list() {
  if (list_) list_->dispose_items();
}

// Adds a row for each cached reward of the chosen type without clearing older rows. If the
// position is past the end, as with position 1 and a single type, it adds none.
void part_reward::refresh_list() {
  const coupon_type::coupon_type_info_ptr type = get_coupon_type_info(select_list_type_index_);
  if (!type || type->no() < 0 || !list_) return;
  for (const coupon_reward_info_ptr& reward : coupon_reward_info_list_)
    if (reward->coupon_type() == type->no()) list_->add_item(reward);
}

// A kept position can be past the end after a reload with fewer types, so callers have to expect
// null.
coupon_type::coupon_type_info_ptr part_reward::get_coupon_type_info(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(coupon_type_info_list_.size())) return nullptr;
  return coupon_type_info_list_[in_index];
}

// A position without a type gives -1, the number an unsaved type also has.
int32_t part_reward::get_coupon_type(int in_index) const {
  const coupon_type::coupon_type_info_ptr type = get_coupon_type_info(in_index);
  return type ? type->no() : -1;
}

}  // namespace ns_op_tool::coupon::reward
