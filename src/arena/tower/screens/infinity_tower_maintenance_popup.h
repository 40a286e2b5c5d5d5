#pragma once
// The popup shown when the server refuses the tower's entry check
// (INFINITY_TOWER_MAINTENANCE_POPUP): the client version and the way back to
// the world map, which fetches the goods again (a return's star stones were
// taken on the device before the check).
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_infinity_tower {

class infinity_tower_maintenance_popup : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.infinity_tower_maintenance_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  void onContactClick();

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_version_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};

}  // namespace ns_infinity_tower
