#pragma once
// The multi-item popups' panel of the item clicked last in their grid
// (equipment_mgr::event_select): picture, grade-coloured "{0}\n<{1}>" name
// and a help button; the picture or the button opens the item's overview.
// Children: "pic", "txt_name", "btn_help".
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/pic_items.h"

namespace engine {
class game_object;
}
namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::select {

class equipment_select_overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.select.equipment_select_overview";

  bool add_event() override;
  // No item: empty picture and name, help button hidden.
  void reset();
  // Shows the player's item at the index; nothing changes for one not held.
  bool show(int32_t in_inventory_index);
  // An unidentified item opens its hidden overview, any other its owned one.
  void onPicClick();
  const std::shared_ptr<equipment_info>& info() const { return equipment_info_; }

 protected:
  void awake() override;

 private:
  void onSelect(int32_t in_type, int32_t in_inventory_index);

  engine::ref<ns_pic::pic_equipment> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> btn_help_;
  std::shared_ptr<equipment_info> equipment_info_;
};

// The panel node "overview" under a parent.
engine::game_object* build_select_overview(engine::game_object& in_parent);

}  // namespace ns_equipment::select
