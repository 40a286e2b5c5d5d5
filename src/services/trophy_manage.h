/*
 * Declares the data, entry, list and popup types of the trophy screen. An item_data carries one
 * table row, an item or shop_item draws it, and list_of builds the data for its kind and listens
 * for changes. The popup itself only switches between tabs, since the lists keep themselves
 * current.
 */
#pragma once
// TROPHY_MANAGE (23): the player's normal trophies, the hero trophies and
// the trophy shop on three tabs; an entry opens the trophy's overview.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "frame/multicast_event.h"
#include "services/trophy_data.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_trophy::manage {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  // Ownership of the row is shared, so it stays valid for as long as the entry's data exists.
  explicit item_data(std::shared_ptr<trophy_data> in_data) : data_(std::move(in_data)) {}
  const std::shared_ptr<trophy_data>& data() const { return data_; }
  // -1 stands for no row; item::trophy_index() returns the same for an entry without data, so a
  // single test for a negative index covers both.
  int32_t trophy_index() const { return data_ ? data_->index() : -1; }

 private:
  std::shared_ptr<trophy_data> data_;
};

// One entry: the trophy picture; a click opens its overview.
class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_trophy.manage.item";
  // Shop entries never show a level.
  explicit item(bool in_is_shop = false) : is_shop_(in_is_shop) {}
  bool init() override;
  bool refresh() override;
  void onClick();
  int32_t trophy_index() const { return data() ? data()->trophy_index() : -1; }

 private:
  bool is_shop_;
  // Found once in init(); refresh() gives up with false when it is null.
  engine::ref<ns_pic::pic_trophy> pic_;
};

// Being a type of its own, it lets list_of select shop entries through its template argument.
class shop_item final : public item {
 public:
  shop_item() : item(true) {}
};

// Which rows a list shows.
enum class list_kind { MANAGE, MANAGE_HERO, SHOP };

template <class Item>
class list_of : public ListView::ListViewControllerUI_HV<item_data, Item> {
 public:
  // Only stores the kind and does not rebuild, so it belongs before Init(); on a list already
  // built, remake() must follow.
  void set_kind(list_kind in_kind) { kind_ = in_kind; }
  bool Init() override;
  bool add_event() override;
  bool remove_event() override;
  void remake();

 private:
  void onItemRefresh(int32_t in_index);
  list_kind kind_ = list_kind::MANAGE;
  // Held from add_event() to remove_event(), because its callback points back to this list.
  subscription item_refresh_;
};

using list = list_of<item>;
using shop_list = list_of<shop_item>;

class part_list final : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

class trophy_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_trophy.manage.trophy_manage";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/trophy/trophy_item";
  static constexpr std::string_view SHOP_ITEM_TEMPLATE = "prefab/ui/trophy/trophy_shop_item";
  // These values are the keys for tabs and parts in part_base_. list_kind is a separate enum that
  // selects table rows.
  enum type : int32_t { MANAGE = 0, MANAGE_HERO = 1, SHOP = 2 };

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

}  // namespace ns_trophy::manage
