/*
 * Draws the ranking rows and my own record, and asks the server for the rows a page at a time. The
 * panel's first refresh of an opening requests ranks from 1; the answer arrives as an event whose
 * rows go to the list, and the list's scroll event then requests the page after its last rank. My
 * record takes another path: it is drawn from the user info the arena manager holds, on each
 * refresh and each my-info event for this scene. init has to run before add_event, which can
 * listen to the list only once init has found it.
 */
#include "arena/screens/part_ranking.h"

#include <string>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "arena/modes/list_paging.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/sound_helper.h"
#include "parties/party_info_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/outside_text.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {
namespace {

constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::PVP_BASIC;

// A row's party state is a label of its own; my record's is its party toggle's caption.
constexpr std::string_view ITEM_STATE = "txt_party_state";
constexpr std::string_view TOGGLE_STATE = "btn_party_state/txt";

// Takes the state to name, not always the current one: a row passes whether its party is shown,
// while my record passes the opposite because its label is a button caption.
const char* str_party_state(bool in_is_party_shown) {
  return in_is_party_shown ? "PARTY_INFO_SHOW" : "PARTY_INFO_HIDDEN";
}

}  // namespace

void ranking_row_widgets::find(const engine::game_object* in_root, std::string_view in_state_path, std::string_view in_tag) {
  txt_rank_ = ns_popup::find_widget<engine::text>(in_root, "txt_rank", in_tag);
  txt_name_ = ns_popup::find_widget<engine::text>(in_root, "txt_name", in_tag);
  txt_score_ = ns_popup::find_widget<engine::text>(in_root, "txt_score", in_tag);
  party_ = ns_popup::find_widget<party_list>(in_root, "party", in_tag);
  txt_party_state_ = ns_popup::find_widget<engine::text>(in_root, in_state_path, in_tag);
}

void ranking_row_widgets::set_rank_score(int32_t in_rank, int32_t in_score) {
  ns_popup::set_text_if(txt_rank_.get(), std::to_string(in_rank));
  ns_popup::set_text_if(txt_score_.get(), text_with_num("SCORE", in_score));
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  widgets_.find(owner(), ITEM_STATE, TAG);
  return true;
}

bool item::refresh() {
  const ranking_data* row = data() ? data()->data() : nullptr;
  if (!row) {
    reset_row();
    return false;
  }
  widgets_.set_rank_score(row->rank(), row->score());
  std::string name = row->name();
  const std::string my_uid = game_info_mgr::instance().uid();
  // Without the check for an empty uid of my own, a row whose uid is empty too would be marked as
  // me.
  if (!my_uid.empty() && row->uid() == my_uid) name += util_mgr::instance().str_bracket(text_of("ME"));
  ns_ui::set_outside_text(widgets_.txt_name_.get(), name);
  // The label follows the result of set_info: an absent or empty hero list gives false and reads
  // as hidden, while a list holding nothing but -1 still counts as shown.
  const bool is_shown = widgets_.party_ && widgets_.party_->set_info(&row->hero_list());
  ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of(str_party_state(is_shown)));
  return true;
}

// Clears each label and puts the party back to question marks, so a row without a record keeps
// nothing of the one it drew before.
void item::reset_row() {
  for (engine::text* txt : {widgets_.txt_rank_.get(), widgets_.txt_name_.get(), widgets_.txt_score_.get()})
    ns_popup::set_text_if(txt, "");
  if (widgets_.party_) widgets_.party_->reset();
  ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of("PARTY_INFO_HIDDEN"));
}

void my_record::init() {
  widgets_.find(owner(), TOGGLE_STATE, TAG);
  map::stage_select::party_set::bind_click<my_record>(this, "btn_party_state", &my_record::onPartyStateSet);
}

bool my_record::set_info(const pvp_basic_user_info* in_info) {
  // A rank of 0 or less leaves the widgets as they were; refresh_my_record hides the whole record
  // on this false.
  if (!in_info || in_info->rank() <= 0) return false;
  widgets_.set_rank_score(in_info->rank(), in_info->score());
  ns_ui::set_outside_text(widgets_.txt_name_.get(), in_info->name());
  const auto heroes = ns_party::party_info_mgr_my::instance().get_party_hero_list(SCENE_INDEX, -1);
  // The pointer is into the local result, which is enough because party_list reads the hero
  // numbers during the call and does not keep the pointer. The result is ignored here: my caption
  // comes from the saved setting, not from whether heroes were found.
  if (widgets_.party_) widgets_.party_->set_info(heroes ? &*heroes : nullptr);
  set_party_state(in_info->is_party_show());
  return true;
}

// The label names what the toggle does: a shown party offers hiding.
void my_record::set_party_state(bool in_is_party_show) {
  ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of(str_party_state(!in_is_party_show)));
}

void my_record::show() { owner()->set_active(true); }

void my_record::hide() { owner()->set_active(false); }

void my_record::onPartyStateSet() {
  pvp_basic_user_info& mine = pvp_basic_mgr::instance().my_info();
  // The same rank condition as in set_info, so a press without a ranked record changes and sends
  // nothing.
  if (mine.rank() <= 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Changed here before the request and kept: the answer is not awaited.
  mine.set_is_party_show(!mine.is_party_show());
  set_party_state(mine.is_party_show());
  // Sends the value after the flip: a shown party is stored as hidden, the caption changes to
  // offer showing, and false goes out.
  pvp_basic_connect_mgr::instance().party_state_set(mine.is_party_show());
}

void part_ranking::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  my_record_ = ns_popup::find_widget<my_record>(owner(), "my_record", TAG);
  // The list may already have initialised itself, and Init must not run on it again.
  if (list* rows = list_.get(); rows && !rows->did_init()) rows->Init();
  if (my_record* mine = my_record_.get()) {
    mine->init();
    // Stays hidden until a refresh finds a rank above 0.
    mine->hide();
  }
}

bool part_ranking::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_pvp::pvp_mgr::instance().event_my_info_refresh, this, &part_ranking::onMyInfoRefresh);
  listen(pvp_basic_mgr::instance().event_ranking_refresh, this, &part_ranking::onRankingRefresh);
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &part_ranking::onFirstItemChanged);
  return true;
}

bool part_ranking::refresh(const logic::enums::obj_list&) {
  // Later refreshes in the same opening redraw my record but leave the rows alone, since asking
  // from rank 1 again would append the first page twice.
  if (begin_refresh() == refresh_kind::FIRST) pvp_basic_connect_mgr::instance().ranking_get(1, true);
  refresh_my_record();
  return true;
}

void part_ranking::refresh_my_record() {
  my_record* mine = my_record_.get();
  if (!mine) return;
  if (mine->set_info(&pvp_basic_mgr::instance().my_info()))
    mine->show();
  else
    mine->hide();
}

void part_ranking::onMyInfoRefresh(int32_t in_scene) {
  // The event is shared between scenes and carries the scene it is about; others are ignored.
  if (in_scene == SCENE_INDEX) refresh_my_record();
}

void part_ranking::onRankingRefresh(const std::vector<ranking_data>& in_rows) {
  if (list* rows = list_.get()) rows->make_items(in_rows);
}

void part_ranking::onFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  if (!rows || !ns_modes::wants_next_page(in_first, in_last, rows->data_count())) return;
  // With rank 20 in the last row the next request starts at 21. Without a positive last rank
  // nothing is asked here, as the first page belongs to refresh.
  if (const int32_t last = rows->last_rank(); last > 0) pvp_basic_connect_mgr::instance().ranking_get(last + 1, false);
}

}  // namespace ns_pvp_basic::pvp_basic_select_ranking
