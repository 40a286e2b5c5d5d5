#pragma once
// CARD_ALBUM (8): every card of the card table as a grid of pictures, held
// or not, in table order; a tap opens that card's overview. One part,
// "contents/equip_set", carries the grid.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "items/card_enum.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_card_ui {

class all_item_data : public ListView::ListViewItemData {
 public:
  explicit all_item_data(ns_card::card_enum::index in_index) : card_index_(in_index) {}
  ns_card::card_enum::index card_index() const { return card_index_; }

 private:
  ns_card::card_enum::index card_index_ = ns_card::card_enum::NONE;
};

class all_item : public ListView::ListViewItem<all_item_data> {
 public:
  bool init() override;
  bool refresh() override;
  bool set_pic();
  void onClick();
  engine::image* img_pic() const { return img_pic_.get(); }

 private:
  engine::ref<engine::image> img_pic_;
};

class all_list : public ListView::ListViewControllerUI_VH<all_item_data, all_item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card/album_item";
  bool Init() override;
  // One cell per card-table row in table order; false without rows.
  bool remake_items();
};

class equip_set : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int refresh_inventory() const;

 private:
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

class album : public ns_popup::popup {
 public:
  static constexpr int32_t TYPE_EQUIP_SET = 0;

  // The arguments are not read: the one part, refreshed; always true.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  int init_part();
  int set_part(int32_t in_type);
  int refresh_current_part();
  void onRefresh(int32_t in_scene, int32_t in_set);

 protected:
  void init() override;

 private:
  part_base<int32_t> part_base_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

// The registration of the album's popup and cell templates; the number made.
int register_card_album_templates();

}  // namespace ns_card_ui
