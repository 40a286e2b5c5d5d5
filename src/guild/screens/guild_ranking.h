#pragma once
// The guild ranking popup (GUILD_RANKING): the score ranking of the
// player's grade, page by page, filtered by team, with the player's own
// record in its own row; and the war's information tab.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "guild/rules/guild_season_records.h"
#include "guild/screens/ranking_list.h"
#include "guild/screens/sort_guild_type.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_guild::ranking {

class guild_ranking : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.guild_ranking";
  enum type : int32_t { SCORE_RANKING = 0, INFO = 1 };

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  type current_type() const { return part_base_ ? part_base_->current_type() : SCORE_RANKING; }

 protected:
  void init() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_guild::ranking

namespace ns_guild::ranking::score_ranking {

class part_score_ranking : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.ranking.score_ranking.part_score_ranking";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // The chooser on the team without its own report, then one refresh raised here.
  void reset_sort_list(int32_t in_team);
  void onListFirstItemChanged(int in_first, int in_last);
  list* view() const { return list_.get(); }
  ranking_item* my_record() const { return my_record_.get(); }
  sort_guild_type* sorter() const { return sort_guild_type_.get(); }

 protected:
  bool add_event() override;

 private:
  void onSortRefresh(int32_t in_team);
  void send_get(int32_t in_team);
  void onScoreRankingRefresh(const std::vector<score_ranking_data>& in_list);
  void onMyRecordRefresh(int32_t in_team, const score_ranking_data& in_record);

  engine::ref<list> list_;
  engine::ref<ranking_item> my_record_;
  engine::ref<sort_guild_type> sort_guild_type_;
  bool did_init_ = false;
};

}  // namespace ns_guild::ranking::score_ranking
