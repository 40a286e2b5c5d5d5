#pragma once
// The equipment tab of the pick shop: the free entries of the tickets held
// (by kind, then all, weapon, shield, ring, necklace), then the paid
// ten-pick and single pick for all equipment, weapons, shields and rings.
// Each entry has a title and description naming its equipment type, a
// slideshow of its grade's pictures, a pick and an info button; the tab has
// one odds button. The free entries are also made one at a time by the free
// equipment pick popup.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "shop/pick/pic_ani.h"
#include "shop/pick/pick_contents.h"

namespace ns_pick_shop::pick_equipment {

enum TYPE : int32_t {
  NONE = -1,
  NORMAL_10 = 0,
  NORMAL = 1,
  NORMAL_FREE = 2,
  PREMIUM_FREE = 3,
  ABOVE_A_FREE = 4,
  ABOVE_B_FREE = 5,
  SELECT_B_FREE = 6,
  SELECT_A_FREE = 7,
  LOW_FREE = 8,
  END = 9
};

std::string prefab_of(int32_t in_type);
// The free entry kind serving a ticket kind (equipment_enum::pick_type); NONE outside 0 to 30.
TYPE free_type_of(int32_t in_pick_type);
// The ticket kind of a free entry kind for an equipment type; -1 where there is none.
int32_t pick_type_of(TYPE in_type, int32_t in_equipment_type);

class contents : public contents_base {
 public:
  static constexpr std::string_view TAG = "ns_pick_shop.pick_equipment.contents";

  void set_type(TYPE in_type) { type_ = in_type; }
  TYPE type() const { return type_; }
  int32_t equipment_type() const { return equipment_type_; }
  void set_equipment_type(int32_t in_equipment_type) { equipment_type_ = in_equipment_type; }
  int32_t pick_type() const { return pick_type_; }
  std::string str_equipment() const;
  // The grades the info button lists; empty: every grade.
  std::vector<int32_t> get_grade_arr() const;
  pic_ani* slideshow() const { return pic_ani_.get(); }

  void bind(const entry_data& in_data) override { equipment_type_ = in_data.equipment_type(); }
  bool refresh() override;
  void onPickClick() override;
  void onInfoClick() override;
  bool add_event() override;
  void onPick(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free);

 protected:
  void awake() override;
  void onPickInternal(const obj_list& in_params) override;

 private:
  bool is_select() const { return type_ == SELECT_A_FREE || type_ == SELECT_B_FREE; }
  void set_text(const char* in_child, const char* in_key) const;

  TYPE type_ = NORMAL;
  int32_t equipment_type_ = -1;
  int32_t pick_type_ = -1;
  bool did_pick_ = false;
  engine::ref<pic_ani> pic_ani_;
};

// The tab's odds button: the grade odds of the normal, premium and above-B rolls.
class equipment_prob_btn : public engine::component {
 public:
  void onClick();
  static bool show_help();
  static std::string str_help();
  static std::string str_prob(int32_t in_grade, float in_prob);

 protected:
  void awake() override;
};

class list : public entry_list {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/pick_shop/equipment/item";
  bool add_event() override;

 protected:
  void add_entries() override;

 private:
  void onRefreshFree(int32_t) { rebuild_if_shown(); }
};

}  // namespace ns_pick_shop::pick_equipment
