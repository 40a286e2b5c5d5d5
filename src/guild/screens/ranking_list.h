#pragma once
// The score ranking's rows: rank, name (the player's own marked), score,
// wins and losses and team; the same widget shows the player's own record.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "guild/rules/guild_season_records.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"

namespace ns_guild::ranking::score_ranking {

class ranking_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.score_ranking.ranking_item";
  // False, every text emptied, without a record.
  bool set_info(const score_ranking_data* in_data);
  void reset();
  engine::text* txt_rank() const { return txt_rank_.get(); }
  engine::text* txt_name() const { return txt_name_.get(); }
  engine::text* txt_score() const { return txt_score_.get(); }
  engine::text* txt_record() const { return txt_record_.get(); }
  engine::text* txt_guild() const { return txt_guild_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_record_;
  engine::ref<engine::text> txt_guild_;
};

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(score_ranking_data in_data) : data_(std::move(in_data)) {}
  const score_ranking_data* data() const { return &data_; }
  int32_t rank() const { return data_.rank(); }

 private:
  score_ranking_data data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.score_ranking.item";
  bool init() override;
  bool refresh() override;
  ranking_item* row() const { return ranking_item_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ranking_item> ranking_item_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.score_ranking.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_ranking/ranking_item";
  // Appends a page after the rows shown.
  bool make_items(const std::vector<score_ranking_data>& in_list);
  void reset() { RecycleAll(); }
  // The last row's rank; -1 without rows.
  int32_t last_rank() const;
};

// Builds a ranking row's widgets under the object (the list's rows and the own-record row).
void build_ranking_item(engine::game_object& in_root);
int register_item_template();

}  // namespace ns_guild::ranking::score_ranking
