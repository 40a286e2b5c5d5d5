#pragma once
// The equipment album's detail: the catalogue entry the player chose, owned
// or not: picture, grade-coloured name, stat ranges and ability range.
// Children under "contents": pic, txt_name, txt_ability, stat.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "item_screens/equipment/equipment_screen_parts.h"
#include "ui/pic_items.h"

namespace ns_equipment::album::detail {

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.album.detail.detail";

  bool add_event() override;
  bool remove_event() override;
  void onSelect(int32_t in_equipment_index);
  // False, contents hidden, for a negative index or one without record.
  int refresh(int32_t in_equipment_index);
  void reset();

 protected:
  void awake() override;

 private:
  void init();

  engine::ref<engine::game_object> obj_contents_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<list> stat_;
};

}  // namespace ns_equipment::album::detail
