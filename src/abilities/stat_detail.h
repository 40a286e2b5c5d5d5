#pragma once
// STAT_DETAIL: one of the player's heroes or soldiers explained stat by
// stat, a page per drop-down entry. Opened with six parameters: unit type,
// hero index, soldier inventory index, scene, stage and set.
#include <optional>
#include <string>
#include <string_view>

#include "abilities/sort_stat_detail.h"
#include "abilities/stat_detail_data.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_stat_detail {

class stat_detail : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_stat_detail.stat_detail";
  static constexpr int PARAM_COUNT = 6;

  // False, showing nothing new, for fewer than six parameters, scene -1, a
  // unit type other than hero or soldier, or a unit that is not found.
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;

  void onSortRefresh(sort_abstract::sort_type in_sort_type) { set_detail(in_sort_type); }
  bool set_detail(sort_abstract::sort_type in_sort_type);
  bool set_detail_overview();
  bool set_info_damage_formula();
  bool set_info_attack_speed_formula();
  bool set_info_resistance_formula();

 protected:
  void init() override;

 private:
  bool set_page(const std::string& in_page);
  bool set_stat_page(int32_t in_stat_index);
  void set_pictures(int32_t in_unit_type, int32_t in_hero_index, int32_t in_inventory_index, int32_t in_lv);

  engine::ref<ns_pic::pic_hero> pic_hero_;
  engine::ref<ns_pic::pic_soldier> pic_soldier_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_info_;
  engine::ref<sort_stat_detail> sort_stat_;
  std::optional<unit_stat_view> unit_stat_;
  std::string unit_name_;
  subscription sort_subscription_;
};

// Fills the popup's root with its widgets and component.
void build_stat_detail(engine::game_object& in_root);

}  // namespace ns_stat_detail
