#pragma once
// The pieces of the party unequip popup: the three option check boxes
// (party, equipment, soldiers; only party ticked at first), the grid of the
// player's heroes with their selection, and the overview of the hero tapped
// last. The grid's selections live in its records and survive refreshes.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/check_box.h"
#include "ui/pic_units.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_party::unequip {

class select_group final : public engine::component {
 public:
  enum TYPE : int32_t { NONE = -1, PARTY = 0, EQUIPMENT = 1, SOLDIER = 2, END = 3 };
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/party_unequip/select_item";

  // One check box per type with a label, under "contents"; only PARTY ticked.
  void init();
  void select_all(bool in_is_select);
  // The ticked types in item order.
  std::vector<TYPE> select_index_list() const;
  const std::vector<engine::ref<check_box>>& items() const { return items_; }

 protected:
  void awake() override { init(); }

 private:
  std::vector<engine::ref<check_box>> items_;
};

struct item_data : ListView::ListViewItemData {
  item_data(std::shared_ptr<ns_unit::hero::hero_info> in_hero, bool in_is_select)
      : hero_info_(std::move(in_hero)), is_select_(in_is_select) {}
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
  bool is_select_ = false;
};

// One grid cell: portrait ("pic"), dark overlay ("img_dark"), selection
// ("img_select"); named after the hero it shows.
class item final : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::image> img_dark_;
  engine::ref<engine::image> img_select_;
};

// The owned heroes in rows from the top left, scrolled vertically; only the
// rows in view hold items.
class list final : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/party_unequip/hero_item";

  // One record per hero of the player's store, in its order, none selected.
  bool Init() override;
  // Redraws every item in view from its record.
  void refresh();
  // The records in grid order.
  std::vector<std::shared_ptr<item_data>> records() const;
};

class inven final : public engine::component {
 public:
  // One unselected record per owned hero, the grid from its top.
  void remake();
  void select_all(bool in_is_select);
  void refresh();
  // The selected heroes in grid order.
  std::vector<int32_t> select_info_list() const;
  list* heroes() const { return list_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<list> list_;
};

class overview final : public engine::component {
 public:
  void reset();
  void set_info(int32_t in_scene, std::shared_ptr<ns_unit::hero::hero_info> in_hero);
  void onPicClick();
  const ns_unit::hero::hero_info* hero() const { return hero_info_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> btn_help_;
  int32_t scene_index_ = -1;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
};

}  // namespace ns_party::unequip
