#pragma once
// The coupon types panel: the stored coupon types as editable rows (name,
// use rule, expiration date), saved or removed one row at a time after a
// confirmation. A row raises its save or removal through op_tool_mgr and the
// panel sends it; every save, removal and reload ends in a reload that
// rebuilds all rows from the endpoint's answer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "frame/component_custom_callback.h"
#include "frame/disposable_game_obj_interface.h"
#include "network/packet_types.h"
#include "tools/op_tool/coupon_type_info.h"
#include "ui/part_abstract.h"

namespace engine {
class dropdown;
class input_field;
}  // namespace engine

namespace ns_op_tool::coupon::coupon_type {

// The coupon types of a "coupon_type_get_req" answer, in answer order: rows
// of four fields (number, name, use rule, expiration date), other widths
// skipped. Empty unless the result is 1.
std::vector<coupon_type_info_ptr> read_coupon_type_rows(const lib_network::packet* in_fields);

// One row: name, use rule and date, with save and remove buttons.
class item : public ns_custom::callback::ComponentCustomCallback, public disposable_game_obj_interface {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.coupon_type.item";
  // The caption of each use rule, in value order.
  static const std::vector<std::string>& use_type_captions();

  // The one-time set-up: the use rules as options. Later calls do nothing.
  void init();
  int set_info(const coupon_type_info_ptr& in_info);
  int set_data_to_info();
  void onUpdateClick();
  void onRemoveClick();

  std::string str_name() const;
  std::string str_expiration_date() const;
  use_type select_use_type() const;
  // Moves the dropdown to the rule's position; a rule not offered leaves it.
  void set_select_use_type(use_type in_use_type);
  use_type get_use_type(int in_index) const;
  int get_use_type_list_index(use_type in_use_type) const;
  const coupon_type_info_ptr& coupon_type_info() const { return coupon_type_info_; }
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override { init(); }

 private:
  void onUpdateConfirm(const logic::enums::obj_list&);
  void onRemoveConfirm(const logic::enums::obj_list&);

  engine::input_field* input_name_ = nullptr;
  engine::dropdown* list_use_type_ = nullptr;
  engine::input_field* input_date_ = nullptr;
  std::vector<use_type> use_type_list_;
  coupon_type_info_ptr coupon_type_info_;
  bool did_init_ = false;
};

class list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.coupon_type.list";
  static constexpr std::string_view PREFAB_ITEM = "prefab/op_tool/coupon_type_item";

  // Replaces every row by one per record; 0 for none (the old rows go all the same).
  int add_item(const std::vector<coupon_type_info_ptr>& in_info_list);
  // Appends one blank row.
  int add_item();
  int make_item(const coupon_type_info_ptr& in_info);
  void dispose_items();
  void reset() { dispose_items(); }
  const std::vector<item*>& items() const { return items_; }

 private:
  std::vector<item*> items_;
};

class part_coupon_type : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.coupon_type.part_coupon_type";

  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list&) override;
  void onRefreshClick();
  void onAddClick();
  int send_get();
  int send_add(const coupon_type_info_ptr& in_info);
  int send_update(const coupon_type_info_ptr& in_info);
  int send_delete(int32_t in_no);
  void onSendUpdate(const coupon_type_info_ptr& in_info);
  void onSendDelete(int32_t in_no);
  void onGetAns(const lib_network::packet* in_fields);
  void onAddAns(const lib_network::packet*) { send_get(); }
  void onUpdateAns(const lib_network::packet*) { send_get(); }
  void onDeleteAns(const lib_network::packet*) { send_get(); }
  list* get_list() const { return list_; }

 private:
  list* list_ = nullptr;
};

}  // namespace ns_op_tool::coupon::coupon_type
