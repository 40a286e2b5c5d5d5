#pragma once
// The detail view of the object-making selection popup: the chosen item's
// name with grade, picture, reinforcement level, stats, ability and the
// button that places or takes it out. The level label and the stat list are
// widgets of the equipment screens, reached through the links below.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/pic_items.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_obj_make::equipment_select {

struct obj_make_select_links {
  // Equipment screens: the reinforcement level label and the stat list on
  // their objects show the item for the hero (-1: nobody wears it).
  std::function<void(engine::game_object* in_obj, const ns_equipment::equipment_info* in_item, int32_t in_hero)>
      reinforcement_lv_refresh;
  std::function<void(engine::game_object* in_obj, const ns_equipment::equipment_info* in_item, int32_t in_hero)>
      stat_refresh;

  static obj_make_select_links& instance();
};

class detail final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.equipment_select.detail";

  bool add_event() override;
  bool remove_event() override;
  // False (the view hidden) without the item, or for a hidden one.
  bool refresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index, bool in_is_batched);
  void onRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  void reset();
  void onBatchClick();

  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void awake() override;

 private:
  bool show(const ns_equipment::equipment_info& in_item, bool in_is_batched);
  void set_name(const ns_equipment::equipment_info& in_item);
  void set_pic(const ns_equipment::equipment_info& in_item);
  void set_reinforcement_lv(const ns_equipment::equipment_info& in_item);
  void set_stat(const ns_equipment::equipment_info& in_item);
  void set_ability(const ns_equipment::equipment_info& in_item);
  void refresh_btn_text(bool in_is_batched);

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<engine::game_object> reinforcement_lv_;
  engine::ref<engine::game_object> stat_;
  engine::ref<engine::button> btn_batch_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t equipment_type_ = -1;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_obj_make::equipment_select
