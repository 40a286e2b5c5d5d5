#pragma once
// The COMPOSE tab of the all-heroes popup: exactly 50 cards of owned heroes
// and 100 rubies make one free hero pick of the kind SELECT. The grid lists
// the pickable heroes (owned first, more cards first) with their cards; a
// tap on an owned hero with cards opens the count chooser, whose choice
// comes back through hero_mgr's event_compose_select. The overview sums the
// selection against the 50 needed and carries the compose button.
// Part children: list (the grid), overview (txt_select, txt_detail,
// btn_compose). Cell children: pic, txt_card.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/data_pairs.h"
#include "frame/logic_enums.h"
#include "hero_screens/hero_cell.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"

namespace ns_hero_ui::all::compose {

// Cards a compose takes, and its cost in rubies.
inline constexpr int32_t CARD_NEED = 50;
inline constexpr int32_t COST_RUBY = 100;

using card_entry = type_count_data<int32_t>;
using card_list = std::vector<card_entry>;

using item_data = hero_item_data;

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  bool set_pic(int32_t in_hero_index, bool in_has_hero, int32_t in_lv);
  // "HERO_CARD_HAVE" from 1 card on, hidden below.
  bool set_card(int32_t in_count);
  void onClick();
  int32_t hero_index() const { return data() ? data()->hero_index() : -1; }
  ns_pic::pic_hero* pic() const { return pic_.get(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_card_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_all/compose_item";
  using row_list = std::vector<std::shared_ptr<ns_unit::hero::hero_data>>;

  bool make_items();
  // The table's rows of index 0 and above, in table order.
  static row_list make_hero_list();
  // Owned heroes first, among them more cards first; equal rows keep their order.
  static void sort_hero_list(row_list& io_rows);
  bool refresh_item(int32_t in_hero_index);
};

class overview : public engine::component {
 public:
  void init();
  // Total 0, no lines.
  void reset();
  // 100 rubies on the compose button.
  bool set_cost();
  // "COMPOSE_SELECT_TOTAL": the total, red while below 50, and the 50.
  bool set_select_text(int32_t in_count);
  // One line per entry above 0; false (reset) when there is none.
  bool refresh(const card_list& in_list);
  engine::button* btn_compose() const;

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_select_;
  engine::ref<engine::text> txt_detail_;
  engine::ref<btn_type3> btn_compose_;
};

class part_compose : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.all.compose.part_compose";

  void init() override;
  bool add_event() override;
  // Only while the flag is clear: an empty selection, the grid rebuilt, the overview reset.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh_list();
  bool refresh_item(int32_t in_hero_index);
  void onRefresh(int32_t in_hero_index);
  void onSelect(int32_t in_hero_index, int32_t in_count);
  // Stores the hero's count so that the selection stays within 50.
  bool set_card_list(int32_t in_hero_index, int32_t in_count);
  const card_entry* get_card_item(int32_t in_hero_index) const;
  int32_t get_total_card() const;
  void reset_card_list() { card_list_.clear(); }
  void refresh_overview();
  void onComposeClick();
  void onCompose(const logic::enums::obj_list& in_obj_list);
  // Not empty, no owned hero asked more cards than it has, the owned entries exactly 50.
  bool check_exception_card_list() const;
  // "3|20,7|30": the owned entries above 0, in selection order.
  std::string make_str_card_list() const;
  // The chosen cards taken from the owned heroes.
  bool sub_card_client() const;
  const card_list& cards() const { return card_list_; }
  list* grid() const { return list_.get(); }
  overview* summary() const { return overview_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<overview> overview_;
  card_list card_list_;
};

void build_compose_part(engine::game_object& in_part);
// The cell template and the chooser and result popups.
int register_compose_templates();

}  // namespace ns_hero_ui::all::compose
