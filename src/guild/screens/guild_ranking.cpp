/*
 * Runs the guild ranking popup and its score tab. Opening the popup selects the score tab and
 * requests the standards. In the score tab each query for a team starts from the chooser's refresh
 * event, which clears the rows and asks for the first page and the player's own record. Answers
 * return through guild_mgr's events and fill the list and the player's row, and scrolling near the
 * end asks for the next page with the chooser's current team.
 */
#include "guild/screens/guild_ranking.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/screens/tab_rows.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_guild::ranking {
namespace {

constexpr tab_row<guild_ranking::type> TABS[] = {
    {guild_ranking::SCORE_RANKING, "item_score_ranking", "GUILD_SCORE_RANKING", "score_ranking"},
    {guild_ranking::INFO, "item_info", "GUILD_INFO", "info"},
};

}  // namespace

void guild_ranking::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  add_tab_rows<type>(*part_base_, tabs, contents, TABS, [this](type in_type) { set_part(in_type); });
}

bool guild_ranking::set_info(const obj_list&) {
  set_part(SCORE_RANKING);
  guild_connect_mgr::instance().standard_get();
  return true;
}

bool guild_ranking::set_part(type in_type) {
  // A refused change of tab ends here, so the part is refreshed only after set_type has accepted
  // it.
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return part_base_->refresh_current_part_using_params();
}

void guild_ranking::dispose() {
  // Listeners come off first, so no event reaches a part that is being disposed.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_guild::ranking

namespace ns_guild::ranking::score_ranking {
namespace {
int32_t my_grade() { return guild_info_mgr::instance().my_grade(); }
}  // namespace

void part_score_ranking::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  my_record_ = ns_popup::find_widget<ranking_item>(owner(), "my_record", TAG);
  sort_guild_type_ = ns_popup::find_widget<sort_guild_type>(owner(), "sort_guild_type", TAG);
  if (sort_guild_type* sorter = sort_guild_type_.get()) listen(sorter->event_refresh, this, &part_score_ranking::onSortRefresh);
}

bool part_score_ranking::add_event() {
  if (!part_abstract::add_event()) return false;
  guild_mgr& mgr = guild_mgr::instance();
  listen(mgr.event_score_ranking_refresh, this, &part_score_ranking::onScoreRankingRefresh);
  listen(mgr.event_score_my_record_refresh, this, &part_score_ranking::onMyRecordRefresh);
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &part_score_ranking::onListFirstItemChanged);
  return true;
}

bool part_score_ranking::refresh(const logic::enums::obj_list&) {
  // Only the first refresh sets the chooser and sends a query. Coming back to the tab keeps the
  // chosen team and the rows already loaded.
  if (did_init_) return true;
  did_init_ = true;
  reset_sort_list(guild_info_mgr::instance().my_team());
  return true;
}

void part_score_ranking::reset_sort_list(int32_t in_team) {
  sort_guild_type* sorter = sort_guild_type_.get();
  if (!sorter) return;
  sorter->set_info(in_team);
  // Reports the chooser's actual choice instead of in_team: a team it does not offer leaves the
  // earlier choice standing, and the query must match what is displayed.
  sorter->dispatch_refresh(sorter->current_sort_type());
}

void part_score_ranking::onSortRefresh(int32_t in_team) {
  // Pages are added to the rows already there, so the old team's rows must go before the new
  // team's first page arrives.
  if (list* rows = list_.get()) rows->reset();
  send_get(in_team);
}

void part_score_ranking::send_get(int32_t in_team) {
  // The player's row stays hidden until its answer comes, so the previous team's record is not
  // shown under the new choice.
  if (ranking_item* mine = my_record_.get()) mine->owner()->set_active(false);
  guild_connect_mgr& requests = guild_connect_mgr::instance();
  requests.score_ranking_get(my_grade(), in_team, 1, true);
  requests.score_my_record_get(my_grade(), in_team);
}

void part_score_ranking::onScoreRankingRefresh(const std::vector<score_ranking_data>& in_list) {
  if (list* rows = list_.get()) rows->make_items(in_list);
}

void part_score_ranking::onMyRecordRefresh(int32_t, const score_ranking_data& in_record) {
  ranking_item* mine = my_record_.get();
  if (!mine) return;
  mine->set_info(&in_record);
  mine->owner()->set_active(true);
}

// Asks the next page once no more rows remain after the shown window than it holds.
void part_score_ranking::onListFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  // With 20 rows, a window from 6 to 14 gives 2 * 14 - 6 = 22 and asks; a window from 0 to 8 gives
  // 16 and does not. An empty list never asks, as its first page is requested by send_get.
  if (!rows || rows->data_count() < 1 || 2 * in_last - in_first < rows->data_count()) return;
  const int32_t last = rows->last_rank();
  const sort_guild_type* sorter = sort_guild_type_.get();
  // The next page starts one past the last rank held, so 20 leads to a request from 21. Without a
  // chooser the team is -1, the value that its every-team option sends.
  if (last > 0) guild_connect_mgr::instance().score_ranking_get(my_grade(), sorter ? sorter->current_sort_type() : -1, last + 1, false);
}

}  // namespace ns_guild::ranking::score_ranking
