#pragma once
// SHOP (4), [tab, sub tab]: four tabs (packages, star stones, gold, gacha
// boxes) over their panels under "contents"; the package panel has five sub
// tabs of its own. Showing it sends "purchase_info_get_req"; hiding it stops
// the three reset countdowns.
#include <cstdint>
#include <string_view>

#include "ui/part_base.h"
#include "ui/part_abstract.h"
#include "ui/popup.h"

namespace ns_shop {

class shop final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_shop.shop";
  enum type : int32_t { PACKAGE = 0, STAR_STONE = 1, GOLD = 2, GACHA_BOX = 3 };

  // Needs one parameter: the tab (PACKAGE when absent or not a tab), then the
  // sub tab (0 when absent).
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;
  // The tab made current (its panel keeps what it built), then its panel
  // refreshed with [sub tab].
  void set_part(type in_type, int32_t in_sub_type);
  // Ignored while the popup fades; the click sound, then set_part(tab, -1).
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

namespace package {

class part_package final : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_shop.package.part_package";
  enum type : int32_t { DAILY = 0, WEEKLY = 1, MONTHLY = 2, PERIOD = 3, SPECIAL = 4 };

  void init() override;
  // The first refresh since the panel was made shows the sub tab asked for
  // (0 when absent, -1 DAILY); later ones refresh the current sub tab only.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 private:
  part_base<type> part_base_;
  bool did_first_refresh_ = false;
};

}  // namespace package

}  // namespace ns_shop
