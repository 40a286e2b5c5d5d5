#pragma once
// Equipment making's experience and level: the experience store (kept for
// the run only; the server's total replaces it on the making tab's first
// visit), the experience per made grade, the level event and the
// confirmation popup of a recipe.
#include <cstdint>
#include <memory>

#include "frame/encrypt_obj.h"
#include "frame/multicast_event.h"
#include "items/equipment_make_level.h"

namespace ns_equipment_make {

class equipment_make_info_mgr {
 public:
  static equipment_make_info_mgr& instance();

  int32_t exp() const;
  // Values below 1 are ignored; otherwise stored, saved, and the level event raised.
  void set_exp(int32_t in_value);
  int32_t lv() const;
  bool did_exp_get_from_server() const { return did_exp_get_from_server_; }
  void set_did_exp_get_from_server(bool in_value) { did_exp_get_from_server_ = in_value; }
  // Back to 0 and not fetched, then saved.
  bool reset();
  // The save service writes only the game record, so this keeps nothing on the device.
  bool save();

 private:
  equipment_make_info_mgr() = default;
  encrypt_obj_int exp_e_{0};
  bool did_exp_get_from_server_ = false;
};

class equipment_make_mgr {
 public:
  static equipment_make_mgr& instance();

  multicast_event<void()> event_exp_refresh;

  // D 2, C 5, B 10, A 20, SET 20; 0 for anything else.
  static int32_t get_exp(int32_t in_grade);
  std::unique_ptr<equipment_make_level_data> make_level_data(int64_t in_exp) const;
  int32_t calc_lv(int64_t in_exp) const;
  // Popup EQUIPMENT_MAKE_CONFIRM with the recipe index; false for a negative index.
  bool show_confirm_popup(int32_t in_recipe_index) const;
  bool dispatch_exp_refresh() const { return event_exp_refresh.dispatch(); }

 private:
  equipment_make_mgr() : util_lv_(std::make_unique<util_lv>()) {}
  std::unique_ptr<util_lv> util_lv_;
};

}  // namespace ns_equipment_make
