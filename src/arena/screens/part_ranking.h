#pragma once
// The select popup's RANKING panel: the season ranking as an endless list
// fetched a page at a time while scrolling, and my own record with the
// toggle that shows or hides my party to others.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/pvp/pvp_basic_records.h"
#include "arena/pvp/pvp_basic_user_info.h"
#include "arena/screens/party_list.h"
#include "arena/modes/ranking_rows.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {

using item_data = ns_modes::ranking_row_data<ranking_data>;

// The labels a ranking row and my record share.
struct ranking_row_widgets {
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_score_;
  engine::ref<party_list> party_;
  engine::ref<engine::text> txt_party_state_;

  // in_state_path: where the party state label is under the row.
  void find(const engine::game_object* in_root, std::string_view in_state_path, std::string_view in_tag);
  void set_rank_score(int32_t in_rank, int32_t in_score);
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_ranking.item";
  bool init() override;
  // A row without its record is drawn empty: false.
  bool refresh() override;
  const ranking_row_widgets& widgets() const { return widgets_; }

 private:
  void reset_row();

  ranking_row_widgets widgets_;
};

class list : public ns_modes::ranking_rows<ranking_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/pvp/ranking_item";
};

class my_record : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_ranking.my_record";
  void init();
  // False without a record or a rank above 0.
  bool set_info(const pvp_basic_user_info* in_info);
  void show();
  void hide();
  void onPartyStateSet();
  const ranking_row_widgets& widgets() const { return widgets_; }

 private:
  void set_party_state(bool in_is_party_show);

  ranking_row_widgets widgets_;
};

class part_ranking : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_ranking.part_ranking";
  void init() override;
  // The first page once per opening; my record on every refresh. True.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  list* get_list() const { return list_.get(); }
  my_record* get_my_record() const { return my_record_.get(); }
  // The list view's window report: near the end, the next page is asked.
  void onFirstItemChanged(int in_first, int in_last);

 private:
  void refresh_my_record();
  void onMyInfoRefresh(int32_t in_scene);
  void onRankingRefresh(const std::vector<ranking_data>& in_rows);

  engine::ref<list> list_;
  engine::ref<my_record> my_record_;
};

}  // namespace ns_pvp_basic::pvp_basic_select_ranking
