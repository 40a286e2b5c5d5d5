#pragma once
// OBJ_MAKE_EQUIPMENT_SELECT (113), [recipe index, slot index]: picks one of
// the player's items for an equipment slot of a recipe, replaces it, or
// takes it out. Every identified item not yet placed in the recipe is
// offered; the recipe's conditions are not applied here.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "parties/obj_make_equipment_select_detail.h"
#include "parties/obj_make_equipment_select_inventory.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_obj_make::equipment_select {

class part_manage final : public part_abstract {
 public:
  bool add_event() override;
  bool remove_event() override;
  void init() override;
  // [recipe index, slot index].
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void select_default_item(int32_t in_slot);
  std::shared_ptr<ns_equipment::equipment_info> find_default_item(int32_t in_slot) const;
  std::shared_ptr<ns_equipment::equipment_info> find_default_item_in_obj_make(int32_t in_recipe, int32_t in_slot) const;
  std::shared_ptr<ns_equipment::equipment_info> find_default_item_internal(int32_t in_type, int32_t in_sub_type) const;
  void refresh_inventory();

  void onEquipmentSelect(int32_t in_type, int32_t in_inventory_index);
  void onEquipmentItemRefresh(int32_t in_inventory_index);
  void onRefresh();

  detail* detail_view() const { return detail_.get(); }
  inventory* lists() const { return inventory_.get(); }

 private:
  engine::ref<detail> detail_;
  engine::ref<inventory> inventory_;
  int32_t obj_make_index_ = -1;
};

class obj_make_equipment_select final : public ns_popup::popup {
 public:
  enum type : int32_t { MANAGE = 0 };
  static constexpr std::string_view TAG = "ns_obj_make.equipment_select.obj_make_equipment_select";

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  void onEquipClick(int32_t in_inventory_index);
  bool check_equipped(int32_t in_inventory_index);
  bool check_lock(int32_t in_inventory_index);
  bool equip_internal(int32_t in_inventory_index);
  void onEquip(const obj_list& in_obj_list);
  void set_part(type in_type);
  void refresh_current_part();

  // The item placed in this slot of this recipe, -1 for none.
  int32_t batched_inventory_index() const;
  int32_t obj_make_index() const { return obj_make_index_; }
  int32_t slot_index() const { return slot_index_; }
  part_manage* manage() const;

 protected:
  void init() override;

 private:
  bool ask(const std::string& in_text, int32_t in_inventory_index);

  std::unique_ptr<part_base<type>> part_base_;
  int32_t obj_make_index_ = -1;
  int32_t slot_index_ = -1;
};

}  // namespace ns_obj_make::equipment_select
