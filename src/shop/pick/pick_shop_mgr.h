#pragma once
// The pick shop's facade: opens PICK_SHOP on a tab, names every paid pick and
// asks the player to confirm a paid pick with its cost. The pick-again buttons
// of the result screens come back through pick_confirm; nothing is charged
// before the player presses OK.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ns_pick_shop {

class pick_shop_mgr {
 public:
  static pick_shop_mgr& instance();

  // PICK_SHOP with one parameter, the tab kind (pick_shop::type).
  bool show_manage(int32_t in_type) const;
  // The common confirmation ("PICK", "PICK_CONFIRM" with the pick's name and
  // the row's cost in red, OK runs in_callback_ok); false when nothing shows.
  bool pick_confirm(int32_t in_shop_index, int32_t in_sub_type, std::function<void()> in_callback_ok);
  // The common confirmation with the confirm label "PICK", closed by the back
  // key; OK runs in_callback_ok (a later confirmation replaces it).
  bool show_confirm(const std::string& in_title, const std::string& in_desc, std::function<void()> in_callback_ok);
  // The display name of a paid pick's shop row; empty for other rows.
  std::string str_pick(int32_t in_shop_index, int32_t in_sub_type) const;
  std::string str_pick_equipment(int32_t in_equipment_type) const;
  std::string str_pick_equipment_10(int32_t in_equipment_type) const;
  // The key's text with "{0}" the equipment type's name ("Equipment" for -1),
  // lower-cased where the name stands inside the sentence ("Ten sword picks").
  static std::string str_with_equipment_type(const char* in_key, int32_t in_equipment_type);

 private:
  pick_shop_mgr() = default;
  void onConfirmOk(const std::shared_ptr<std::vector<std::any>>& in_obj_list);

  // The OK action of the confirmation on screen; a later confirmation replaces it.
  std::function<void()> callback_ok_;
};

}  // namespace ns_pick_shop
