#pragma once
// SOLDIER_REPLACE (30): fills, empties or refills one soldier slot of one
// hero in one battle scene. The REPLACE tab lists the slot's soldier first
// (to take it off), then the owned soldiers standing nowhere in the scene
// that the slot takes, in store order; the shop tab of the slot (normal for
// slots 0 and 1, special for slot 2) lists the kinds that can be bought for
// it. Placing goes to the slot store, buying to the soldier purchase rule.
// Parameters: scene, hero, slot, position (-1 keeps it), tab type.
// Children: contents/tab/item_<replace|shop_normal|shop_special>,
// contents/<replace|shop_normal|shop_special>/list.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/stat_item.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "heroes/soldier_info.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_soldier_ui::soldier_replace {

using soldier_ptr = std::shared_ptr<ns_unit::soldier::soldier_info>;

namespace replace {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(soldier_ptr in_soldier, soldier_ptr in_equipped)
      : soldier_info_(std::move(in_soldier)), equipped_soldier_info_(std::move(in_equipped)) {}
  const soldier_ptr& soldier_info() const { return soldier_info_; }
  const soldier_ptr& equipped_soldier_info() const { return equipped_soldier_info_; }
  int32_t inventory_index() const { return soldier_info_ ? soldier_info_->inventory_index() : -1; }
  bool is_equipped_soldier() const { return soldier_info_ && soldier_info_ == equipped_soldier_info_; }

 private:
  soldier_ptr soldier_info_;
  soldier_ptr equipped_soldier_info_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.replace.item";
  std::function<void(item*)> on_replace;

  bool init() override;
  bool refresh() override;
  bool set_none();
  void onInfoClick();
  int32_t inventory_index() const { return data() ? data()->inventory_index() : -1; }
  engine::button* btn_replace() const { return btn_replace_.get(); }
  std::string str_btn_replace() const { return txt_btn_replace_ ? txt_btn_replace_->get_text() : std::string(); }
  ns_stat::stat_item_diff* stat_line(int32_t in_at) const;
  engine::text* txt_equipped() const { return txt_equipped_.get(); }

 private:
  bool set_stat(ns_stat::stat_item_diff* io_line, int32_t in_stat);

  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<ns_stat::stat_item_diff> stat_atk_;
  engine::ref<ns_stat::stat_item_diff> stat_def_;
  engine::ref<ns_stat::stat_item_diff> stat_hp_;
  engine::ref<engine::button> btn_replace_;
  engine::ref<engine::button> btn_info_;
  engine::ref<engine::text> txt_btn_replace_;
  engine::ref<engine::text> txt_equipped_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_replace/replace_item";

  bool add_event() override;
  bool remove_event() override;
  int remake_items(int32_t in_scene, int32_t in_hero, int32_t in_slot, int32_t in_pos);
  bool add_item(int32_t in_inventory_index, const soldier_ptr& in_equipped);
  bool add_item_none(const soldier_ptr& in_equipped);
  std::shared_ptr<item_data> get_item_data(int32_t in_inventory_index) const;
  void onItemReplaceClick(item* in_item);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  bool tuto_find_replace_btn(int32_t in_inventory_index);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
  int32_t pos_type_ = -1;
  std::vector<subscription> subscriptions_;
};

class replace : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  // [scene, hero, slot, position]; 0 for fewer than four.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onRefresh();
  list* rows() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
  int32_t pos_type_ = -1;
};

}  // namespace replace

namespace shop {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(int32_t in_soldier_index) : soldier_index_(in_soldier_index) {}
  int32_t soldier_index() const { return soldier_index_; }

 private:
  int32_t soldier_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onBuyClick();
  void onBuy(const logic::enums::obj_list& in_obj_list);
  // The second confirmation's OK, for a kind no owned hero can lead.
  void onBuyHeroNone(const logic::enums::obj_list& in_obj_list);
  void onInfoClick();

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<btn_type1> btn_buy_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_replace/shop_item";
  // The kinds 0 to 48 the slot takes and the player may buy, in kind order.
  int make_items(int32_t in_slot, int32_t in_hero);
  std::shared_ptr<item_data> get_item_data(int32_t in_soldier_index) const;
};

class part_shop : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onBuyComplete(int32_t in_soldier_index);
  list* rows() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  int32_t slot_index_ = -1;
  int32_t hero_index_ = -1;
};

}  // namespace shop

class soldier_replace : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.soldier_replace";
  enum type : int32_t { REPLACE = 0, SHOP_NORMAL = 1, SHOP_SPECIAL = 2 };

  // 0 for fewer than five objects or a negative slot.
  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  void dispose() override;
  void onClickTab(type in_type);
  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }
  int32_t scene_index() const { return scene_index_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t slot_index_ = -1;
  int32_t pos_type_ = -1;
};

int register_soldier_replace_templates();

}  // namespace ns_soldier_ui::soldier_replace
