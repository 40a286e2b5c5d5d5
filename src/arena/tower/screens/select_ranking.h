#pragma once
// The tower select popup's RANKING tab: the tower ranking as an endless list
// fetched 20 rows at a time while scrolling (rank, name, best floor and the
// party when that player shows it), and my own record from the tower's
// record request with the toggle that shows or hides my party to others.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/screens/party_list.h"
#include "arena/modes/ranking_rows.h"
#include "arena/tower/infinity_tower_ranking_data.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_infinity_tower::select::ranking {

using ns_pvp_basic::pvp_basic_select_ranking::party_list;

using item_data = ns_modes::ranking_row_data<infinity_tower_ranking_data>;

// The labels a ranking row and my record share.
struct row_widgets {
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_stage_lv_;
  engine::ref<party_list> party_;
  engine::ref<engine::text> txt_party_state_;

  // in_state_path: where the party state label is under the row.
  void find(const engine::game_object* in_root, std::string_view in_state_path, std::string_view in_tag);
  void set_rank_floor(int32_t in_rank, int32_t in_floor);
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.ranking.item";
  bool init() override;
  // A row without its record is drawn empty: false.
  bool refresh() override;

 private:
  row_widgets widgets_;
};

class list : public ns_modes::ranking_rows<infinity_tower_ranking_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.ranking.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/infinity_tower/ranking_item";
};

class my_record : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.ranking.my_record";
  void init();
  // False without a record or a rank above 0.
  bool set_info(const infinity_tower_ranking_data* in_record);
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }
  void onPartyStateSet();
  const std::optional<infinity_tower_ranking_data>& ranking_data() const { return ranking_data_; }

 private:
  void set_party_state(bool in_is_party_show);

  row_widgets widgets_;
  // The record last shown, kept for the toggle.
  std::optional<infinity_tower_ranking_data> ranking_data_;
};

class part_ranking : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.ranking.part_ranking";
  void init() override;
  // The first page and my record once per opening. True.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  list* get_list() const { return list_.get(); }
  my_record* get_my_record() const { return my_record_.get(); }
  // The list view's window report: near the end, the next page is asked.
  void onFirstItemChanged(int in_first, int in_last);

 private:
  void onMyRecordRefresh(const infinity_tower_ranking_data& in_record);
  void onRankingRefresh(const std::vector<infinity_tower_ranking_data>& in_rows);

  engine::ref<list> list_;
  engine::ref<my_record> my_record_;
};

// The tab's object (its list of rows and my record) in the placed panel, and the row template.
void build_part_ranking(engine::game_object& io_panel);
int register_ranking_templates();

}  // namespace ns_infinity_tower::select::ranking
