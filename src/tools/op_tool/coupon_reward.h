/*
 * Splits the work into three layers: part_reward holds the loaded data and talks to the server,
 * list creates and destroys the row objects, and item ties the widgets of one row to one
 * coupon_reward_info. Records are passed down as shared pointers, so the cache and the row see the
 * same object. Changes go back up through op_tool_mgr events, so a row needs no pointer to the
 * panel. Rows are rebuilt after a save, not patched.
 */
#pragma once
// The coupon rewards panel: a coupon type chosen in a dropdown and the
// rewards of that type as editable rows (reward type, index, amount, and the
// name of the item they stand for). Both lists load together; choosing
// another type only filters the loaded rewards.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "frame/component_custom_callback.h"
#include "frame/disposable_game_obj_interface.h"
#include "network/packet_types.h"
#include "tools/op_tool/coupon_reward_info.h"
#include "tools/op_tool/coupon_type_info.h"
#include "ui/part_abstract.h"

namespace engine {
class dropdown;
class input_field;
class text;
}  // namespace engine

namespace ns_op_tool::coupon::reward {

// Needs a record from set_info before it reacts: until then its change handlers and button clicks
// do nothing.
class item : public ns_custom::callback::ComponentCustomCallback, public disposable_game_obj_interface {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.reward.item";
  // The reward type values offered, in order: 0 to 25 where the type has a name.
  static constexpr int32_t LAST_REWARD_TYPE = 25;

  void init();
  int set_info(const coupon_reward_info_ptr& in_info);
  int refresh();
  int set_data_to_info();
  void onRewardTypeSelect(int in_value);
  void onRewardIndexEdit(const std::string& in_str);
  void onUpdateClick();
  void onRemoveClick();

  // This and the next two read the widgets, not the record, so they can differ from
  // coupon_reward_info() until set_data_to_info runs.
  int32_t select_reward_type() const;
  int32_t reward_index() const;
  int32_t reward_value() const;
  int32_t get_reward_type(int in_index) const;
  int get_list_reward_type_index(int32_t in_reward_type) const;
  const std::vector<int32_t>& reward_type_list() const { return reward_type_list_; }
  const coupon_reward_info_ptr& coupon_reward_info() const { return coupon_reward_info_; }
  // list::dispose_items destroys this object, which removes the whole row and not just the
  // component.
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override { init(); }

 private:
  void set_reward_type();
  void set_text_reward_index();
  void set_reward();
  void set_text_reward_value();
  void onUpdateConfirm(const logic::enums::obj_list&);
  void onRemoveConfirm(const logic::enums::obj_list&);

  // The widget pointers are looked up by child name in init and tested for null wherever they are
  // used.
  engine::dropdown* list_reward_type_ = nullptr;
  engine::input_field* input_reward_index_ = nullptr;
  engine::text* txt_reward_ = nullptr;
  engine::input_field* input_reward_value_ = nullptr;
  // Runs parallel to the dropdown's options: entry i is the type value behind position i.
  std::vector<int32_t> reward_type_list_;
  coupon_reward_info_ptr coupon_reward_info_;
  bool did_init_ = false;
};

// Knows nothing about coupon types: part_reward decides which records get a row.
class list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.reward.list";
  // The prefab has to carry an item component, or make_item destroys the new object and returns 0.
  static constexpr std::string_view PREFAB_ITEM = "prefab/op_tool/coupon_reward_item";

  int add_item(const coupon_reward_info_ptr& in_info);
  // A blank row: number and coupon type -1, GOODS, index 0, amount 0.
  int add_item();
  int make_item(const coupon_reward_info_ptr& in_info);
  void dispose_items();
  void reset() { dispose_items(); }
  const std::vector<item*>& items() const { return items_; }

 private:
  // In display order. The pointers are good only until dispose_items, so none may be kept across a
  // reload or a change of coupon type.
  std::vector<item*> items_;
};

// The send methods return 0 when a check stops them, otherwise the result of send_packet.
class part_reward : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_op_tool.coupon.reward.part_reward";

  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list&) override;
  void onRefreshClick() { send_get_all(); }
  void onAddClick();
  void onListCouponTypeSelect(int in_value);
  void send_get_all();
  int send_type_get();
  int send_reward_get();
  int send_add(const coupon_reward_info_ptr& in_info);
  int send_update(const coupon_reward_info_ptr& in_info);
  int send_delete(int32_t in_no);
  void onSendUpdate(const coupon_reward_info_ptr& in_info);
  void onSendDelete(int32_t in_no);
  void onTypeGetAns(const lib_network::packet* in_fields);
  void onRewardGetAns(const lib_network::packet* in_fields);
  // The content of these three answers is ignored; whatever it says, the rows are loaded afresh
  // and show what the server holds.
  void onAddAns(const lib_network::packet*) { send_get_all(); }
  void onUpdateAns(const lib_network::packet*) { send_get_all(); }
  void onDeleteAns(const lib_network::packet*) { send_get_all(); }

  void reset_all();
  void reset_type_list();
  void reset_list();
  void refresh_list();
  coupon_type::coupon_type_info_ptr get_coupon_type_info(int in_index) const;
  int32_t get_coupon_type(int in_index) const;
  int select_list_type_index() const { return select_list_type_index_; }
  list* get_list() const { return list_; }
  engine::dropdown* list_coupon_type() const { return list_coupon_type_; }

 private:
  engine::dropdown* list_coupon_type_ = nullptr;
  list* list_ = nullptr;
  std::vector<coupon_type::coupon_type_info_ptr> coupon_type_info_list_;
  // Rewards of all loaded types, not just the one shown, so that changing the type needs no
  // request.
  std::vector<coupon_reward_info_ptr> coupon_reward_info_list_;
  // A position in the dropdown, not a type number. Starting at 0, it shows the first type after
  // the first load.
  int select_list_type_index_ = 0;
};

}  // namespace ns_op_tool::coupon::reward
