#pragma once
// What every pick entry of the pick shop shares, for heroes, cards and
// equipment: the entry component with its pick guard, its 1.3 s pick
// animation on the unique PICK_DELAY timer, its flash and its paid or free
// button; the list record, the list row that holds one entry made from its
// kind's template, the horizontal list and the tab panel around it.
//
// An entry's object children: "btn_pick" (a paid entry: btn_type3 and a
// button), "btn_free" (a free entry: btn_free and a button), "btn_info",
// "btn_prob" (buttons, optional), "bright" (the flash).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"

#include "battle/frame/blink.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"

namespace ns_shop {
class shop_data;
}

namespace ns_pick_shop {

inline constexpr float PICK_ANI_SEC = 1.3f;
inline constexpr float BRIGHT_SEC = 1.0f;

// 100 / n rounded to two decimals, halves to even ("14.29" for 7, "2.5" for 40).
std::string str_even_odds(int32_t in_count);
// The common popup "PICK_PROB" with the text of in_key, "{0}" the count and
// "{1}" its even odds; false, nothing shown, for a count below 1.
bool show_even_odds(std::string_view in_key, int32_t in_count);

// The lookups of a family's table of kinds (rows with `type`, `prefab`,
// `shop_index`, -1 for free kinds, and `ticket`).
template <class Row, size_t N>
const Row* find_kind(const Row (&in_rows)[N], int32_t in_type) {
  for (const Row& row : in_rows)
    if (row.type == in_type) return &row;
  return nullptr;
}
template <class Row, size_t N>
std::string prefab_in(const Row (&in_rows)[N], int32_t in_type) {
  const Row* row = find_kind(in_rows, in_type);
  return row ? row->prefab : std::string();
}
// The free kind using a ticket kind; in_none when none does.
template <class Row, size_t N, class Ticket>
decltype(Row::type) free_kind_in(const Row (&in_rows)[N], Ticket in_ticket, decltype(Row::type) in_none) {
  for (const Row& row : in_rows)
    if (row.shop_index < 0 && row.ticket == in_ticket) return row.type;
  return in_none;
}

// A list record: the entry kind and, for equipment, the equipment type.
class entry_data : public ListView::ListViewItemInspectorData {
 public:
  entry_data(int32_t in_type, int32_t in_equipment_type, std::string in_prefab)
      : type_(in_type), equipment_type_(in_equipment_type), prefab_(std::move(in_prefab)) {}
  int32_t type() const { return type_; }
  int32_t equipment_type() const { return equipment_type_; }
  const std::string& prefab() const { return prefab_; }

 private:
  int32_t type_ = -1;
  int32_t equipment_type_ = -1;
  std::string prefab_;
};

class contents_base : public ns_custom::callback::ComponentCustomCallback {
 public:
  using obj_list = logic::enums::obj_list;

  // Draws the entry from the current tickets and shop rows; false when it cannot show.
  virtual bool refresh() = 0;
  virtual void onPickClick() = 0;
  virtual void onInfoClick() {}
  virtual void onProbClick() {}
  // What the list row hands over before a refresh (equipment: its type).
  virtual void bind(const entry_data&) {}

  // The pick button's object (paid or free), null when none.
  engine::game_object* btn_obj() const;
  void set_btn_visible(bool in_is_visible);
  // Keeps the shop row; false when the table has none.
  bool set_data(int32_t in_shop_index);
  // The kept row's currency and cost on the pick button; false without row or paid button.
  bool set_btn_pick();
  // False without a free button.
  bool set_free_count(int32_t in_count);
  void play_bright_ani(float in_sec);
  void hide_bright_ani();
  // The animation, then onPickInternal with the parameters. The completion
  // holds the entry weakly: an entry destroyed meanwhile draws nothing.
  bool start_pick_ani(obj_list in_params);
  // The pick shop's confirmation of a paid pick; its OK starts the animation.
  bool confirm_pick(int32_t in_shop_index, int32_t in_sub_type);

  // True while any list scrolls or any pick animation runs.
  static bool is_pick_blocked();
  // A pick tap's first step: false (ignored) while blocked, else the click sound and true.
  static bool pass_pick_guard();

 protected:
  void awake() override;
  // The base hides the flash; each kind then makes its draw.
  virtual void onPickInternal(const obj_list& in_params);
  const ns_shop::shop_data* shop_data() const { return shop_data_.get(); }

 private:
  void hook(const char* in_child, void (contents_base::*in_handler)(), bool in_click_sound);

  std::shared_ptr<ns_shop::shop_data> shop_data_;
  engine::ref<btn_type3> btn_pick_;
  engine::ref<btn_free> btn_free_;
  engine::ref<ns_scene_ingame::blink> bright_;
};

// One row of a pick list: the entry of its record's kind, made from the
// record's template and kept while the kind stays.
class entry_item : public ListView::ListViewItem<entry_data> {
 public:
  bool refresh() override;
  contents_base* contents() const { return contents_.get(); }
  void dispose_contents();

 private:
  engine::ref<contents_base> contents_;
  std::string held_prefab_;
};

class entry_list : public ListView::ListViewControllerUI_H<entry_data, entry_item> {
 public:
  // Recycles every row, adds the family's entries in order, updates the view; false without a store.
  bool make_items();
  // Whether a record of the kind (and equipment type) is listed.
  std::shared_ptr<entry_data> get_item_data(int32_t in_type, int32_t in_equipment_type = -1) const;
  // Points the running tutorial at the pick button of the kind's row, or ends it.
  bool tuto_find_btn(int32_t in_type);
  bool remove_event() override;

 protected:
  // Keeps a subscription until remove_event.
  void keep(subscription in_subscription) { subscriptions_.push_back(std::move(in_subscription)); }
  virtual void add_entries() = 0;
  // Appends a record unless one of the kind and type is there.
  bool add_entry(int32_t in_type, int32_t in_equipment_type, std::string in_prefab);
  // A rebuild from an event: now while shown, else at the next showing.
  void rebuild_if_shown();

 private:
  std::vector<subscription> subscriptions_;
};

// The tab panel of a family: rebuilds its list at every showing.
class entry_part : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh_list();
  entry_list* list() const { return list_.get(); }

 private:
  engine::ref<entry_list> list_;
};

}  // namespace ns_pick_shop
