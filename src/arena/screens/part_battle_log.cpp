/*
 * Fills the arena's battle log and hall of fame tabs. In both, refresh sends a request through
 * pvp_basic_connect_mgr, and the rows come back later as an event of pvp_basic_mgr, which the part
 * hands to its list; the list wraps them in records and its items write the texts. The battle log
 * replaces its rows with each answer, while the hall of fame appends them and asks for older
 * seasons as the player scrolls. A part has to find its list in init before add_event, and to be
 * listening before an answer arrives.
 */
#include "arena/screens/part_battle_log.h"

#include <memory>
#include <string>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "arena/modes/list_paging.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::pvp_basic_select_battle_result {
namespace {

// The pair also marks attack and defence below, where the colours say nothing about gain or loss.
constexpr const char* COLOR_GAIN = "#00CCCC";
constexpr const char* COLOR_LOSS = "#FF0000";

std::string coloured(std::string_view in_text, const char* in_color) {
  return util_mgr::instance().str_color(in_text, in_color);
}

// A gain of 1 or more with "+", zero or a loss as it stands.
std::string str_change(int32_t in_change) {
  // 12 becomes "+12" in the gain colour; 0 stays "0" in the loss colour, which matches the "L"
  // drawn for an unchanged score.
  const std::string number = util_mgr::instance().str_num(in_change);
  return in_change >= 1 ? coloured("+" + number, COLOR_GAIN) : coloured(number, COLOR_LOSS);
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  const engine::game_object* root = owner();
  // The names have to match those given in build_battle_result_item, or the text is not found.
  txt_result_ = ns_popup::find_widget<engine::text>(root, "txt_result", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(root, "txt_score", TAG);
  txt_attack_type_ = ns_popup::find_widget<engine::text>(root, "txt_attack_type", TAG);
  txt_enemy_name_ = ns_popup::find_widget<engine::text>(root, "txt_enemy_name", TAG);
  txt_time_ = ns_popup::find_widget<engine::text>(root, "txt_time", TAG);
  return true;
}

bool item::refresh() {
  const battle_result_data* row = data() ? data()->battle_result() : nullptr;
  const std::string my_uid = game_info_mgr::instance().uid();
  // The check for an empty uid comes first, because before the player's uid is known it could
  // equal an empty uid in a row and make a stranger's battle look like mine.
  if (!row || my_uid.empty() || (my_uid != row->left_uid && my_uid != row->right_uid)) {
    // A recycled row must not keep another battle's texts.
    for (engine::text* txt : {txt_result_.get(), txt_score_.get(), txt_attack_type_.get(), txt_enemy_name_.get(),
                              txt_time_.get()})
      ns_popup::set_text_if(txt, "");
    return false;
  }
  // The left side of a row is the attacker, and this one flag picks my figures and the opponent's.
  // With left 1012 and +12, right 990 and -10, an attacker sees 1012(+12) against 990.
  const bool is_attacker = my_uid == row->left_uid;
  const int32_t my_score = is_attacker ? row->left_score : row->right_score;
  const int32_t my_change = is_attacker ? row->left_score_diff : row->right_score_diff;
  const int32_t enemy_score = is_attacker ? row->right_score : row->left_score;
  // The row has no result of its own that is read here; a win is a score that rose, so a defence
  // that changed nothing reads "L".
  const bool is_win = my_change > 0;
  ns_popup::set_text_if(txt_result_.get(), is_win ? coloured("W", COLOR_GAIN) : coloured("L", COLOR_LOSS));
  ns_popup::set_text_if(txt_attack_type_.get(), is_attacker ? coloured(text_of("GUILD_ATTACK"), COLOR_LOSS)
                                                            : coloured(text_of("GUILD_DEFENSE"), COLOR_GAIN));
  // Written as plain markup, since the colour tags made by str_change have to take effect.
  ns_popup::set_text_if(txt_score_.get(), format_text("{0}({1})", {text_with_num("SCORE", my_score), str_change(my_change)}));
  // The name is chosen by another player, so the finished text goes through set_outside_text,
  // which keeps its tags from working. format_text fills in one pass, so a name such as "{1}" is
  // not replaced by the score.
  ns_ui::set_outside_text(txt_enemy_name_.get(),
                          format_text("{0}({1})", {row->enemy_name, text_with_num("SCORE", enemy_score)}));
  ns_popup::set_text_if(txt_time_.get(), row->time);
  return true;
}

bool list::make_items(const std::vector<battle_result_data>& in_rows) {
  // The list may get rows before its own start, so it is started on demand. If that fails, the old
  // rows are still untouched, because clearing comes after.
  if (!did_init()) Init();
  if (!did_init()) return false;
  // Makes the answer replace the earlier one. An empty answer therefore leaves an empty list and
  // still returns true.
  RecycleAll();
  for (const battle_result_data& row : in_rows) {
    auto record = std::make_shared<item_data>();
    // The record keeps its own copy, as the event's rows are only lent for the call.
    record->battle_result_data_ = row;
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
  return true;
}

void part_battle_result::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  // Starts the list early, so it is ready when the first answer comes; a missing list is tolerated
  // here and in the handler.
  if (list* rows = list_.get(); rows && !rows->did_init()) rows->Init();
}

bool part_battle_result::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(pvp_basic_mgr::instance().event_battle_result_refresh, this, &part_battle_result::onBattleResultRefresh);
  return true;
}

bool part_battle_result::remove_event() { return part_abstract::remove_event(); }

bool part_battle_result::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() == refresh_kind::SKIP) return false;
  // Returns the outcome of asking, not of loading: the rows arrive through onBattleResultRefresh.
  return pvp_basic_connect_mgr::instance().battle_result_get();
}

void part_battle_result::onBattleResultRefresh(const std::vector<battle_result_data>& in_rows) {
  if (list* rows = list_.get()) rows->make_items(in_rows);
}

}  // namespace ns_pvp_basic::pvp_basic_select_battle_result

namespace ns_pvp_basic::pvp_basic_select_hof {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const engine::game_object* root = owner();
  // These names belong to build_hall_of_fame_item and change together with it.
  txt_period_ = ns_popup::find_widget<engine::text>(root, "txt_period", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  txt_win_ = ns_popup::find_widget<engine::text>(root, "txt_win", TAG);
  txt_lose_ = ns_popup::find_widget<engine::text>(root, "txt_lose", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(root, "txt_score", TAG);
  return true;
}

bool item::refresh() {
  const hall_of_fame_data* row = data() ? data()->data() : nullptr;
  if (!row) return false;
  ns_popup::set_text_if(txt_period_.get(), text_with_num("PVP_BASIC_PERIOD", row->period));
  // The champion's name is a player's text and is escaped; the other columns are our own language
  // texts filled with numbers.
  ns_ui::set_outside_text(txt_name_.get(), row->name);
  ns_popup::set_text_if(txt_win_.get(), text_with_num("WIN4", row->win));
  ns_popup::set_text_if(txt_lose_.get(), text_with_num("LOSE4", row->lose));
  ns_popup::set_text_if(txt_score_.get(), text_with_num("SCORE", row->score));
  return true;
}

bool list::make_items(const std::vector<hall_of_fame_data>& in_rows) {
  // An empty page leaves the list as it is and does not start it.
  if (in_rows.empty()) return false;
  if (!did_init()) Init();
  if (!did_init()) return false;
  // Rows go behind those already shown, without clearing: 3 rows and a page of 1 give 4. Pages
  // have to arrive newest first for last_period to hold.
  for (const hall_of_fame_data& row : in_rows) {
    auto record = std::make_shared<item_data>();
    record->data_ = row;
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
  return true;
}

int32_t list::last_period() const {
  const int count = data_count();
  // Reads the last row as the oldest season, so after 25 down to 6 it gives 6. The -1 for an empty
  // list is below any period that onFirstItemChanged pages from.
  return count > 0 ? GetDataType(count - 1)->period() : -1;
}

void part_hall_of_fame::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  if (list* rows = list_.get(); rows && !rows->did_init()) rows->Init();
}

bool part_hall_of_fame::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(pvp_basic_mgr::instance().event_hall_of_fame_refresh, this, &part_hall_of_fame::onHallOfFameRefresh);
  // Needs the list found by init; without it the tab still shows nothing but fails nowhere.
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &part_hall_of_fame::onFirstItemChanged);
  return true;
}

bool part_hall_of_fame::remove_event() { return part_abstract::remove_event(); }

bool part_hall_of_fame::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() == refresh_kind::SKIP) return false;
  // Starts from the newest end with a fixed first period and true; later pages pass a period taken
  // from the list and false.
  return pvp_basic_connect_mgr::instance().hall_of_fame_get(FIRST_PERIOD, true);
}

void part_hall_of_fame::onHallOfFameRefresh(const std::vector<hall_of_fame_data>& in_rows) {
  if (list* rows = list_.get()) rows->make_items(in_rows);
}

void part_hall_of_fame::onFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  // wants_next_page decides from the visible range and the number of rows whether the end is near
  // enough to load more.
  if (!rows || !ns_modes::wants_next_page(in_first, in_last, rows->data_count())) return;
  // With 6 as the last period the next page is asked from 5, so the season already shown is not
  // fetched twice. An empty list gives -1 and asks nothing.
  if (const int32_t last = rows->last_period(); last > 0)
    pvp_basic_connect_mgr::instance().hall_of_fame_get(last - 1, false);
}

}  // namespace ns_pvp_basic::pvp_basic_select_hof
