/*
 * Turns the stored rank bands into a scrolling list, pairing each band with the one after it so
 * that a row can tell where its range ends. Opening the popup draws what standard_data_mgr holds
 * at that moment and requests the standards only if there are none; the refresh event later runs
 * the same rebuild. The list hands its records to the rows, and a row's refresh() writes the band
 * text and passes the two rewards on to their widgets.
 */
#include "arena/screens/reward_standard.h"

#include <memory>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "engine/game_object.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::reward_standard {
namespace {

// "RANK" with the number; empty below 1.
std::string str_rank(int32_t in_rank) { return in_rank < 1 ? std::string() : text_with_num("RANK", in_rank); }

}  // namespace

bool reward_item::set_info(const ns_reward::reward_data* in_reward) {
  if (!in_reward || !in_reward->is_valid()) return false;
  // The picture gets its own copy, so it does not point into the row's record, which a rebuild
  // replaces.
  pic_.show(this, "pic_obj_transform", std::make_shared<ns_reward::reward_data>(*in_reward), false, true);
  ns_popup::set_text_if(txt_value_.get(), util_mgr::instance().str_num(in_reward->value()));
  return true;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_rank_ = ns_popup::find_widget<engine::text>(owner(), "txt_rank", TAG);
  reward1_ = ns_popup::find_widget<reward_item>(owner(), "reward1", TAG);
  reward2_ = ns_popup::find_widget<reward_item>(owner(), "reward2", TAG);
  return true;
}

std::string item::str_band(int32_t in_rank, int32_t in_next_rank) {
  if (in_rank <= 0) return {};
  // next_rank() gives -1 for the last row, so the text stays open after the tilde.
  if (in_next_rank <= 0) return format_text("{0} ~ ", {str_rank(in_rank)});
  // The next band's first rank is not part of this one: 4 and 11 give 4 ~ 10. With 1 and 2 the
  // band holds a single rank and falls through to the plain form.
  if (in_next_rank - in_rank > 1) return format_text("{0} ~ {1}", {str_rank(in_rank), str_rank(in_next_rank - 1)});
  return str_rank(in_rank);
}

bool item::refresh() {
  const item_data* row = data().get();
  // reward1_data() is null only when the record holds no band, so a reward that is present but
  // invalid still passes here and is turned away by reward_item::set_info().
  if (!row || !row->reward1_data()) return false;
  ns_popup::set_text_if(txt_rank_.get(), str_band(row->current_rank(), row->next_rank()));
  if (reward1_) reward1_->set_info(row->reward1_data());
  if (reward2_) reward2_->set_info(row->reward2_data());
  return true;
}

bool list::make_items() {
  // Opening may reach this before the list is initialised, so that is done on demand; if it fails,
  // nothing is recycled or added.
  if (!did_init()) Init();
  if (!did_init()) return false;
  RecycleAll();
  const auto& bands = standard_data_mgr::instance().items_reward();
  for (size_t i = 0; i < bands.size(); ++i) {
    auto record = std::make_shared<item_data>();
    record->standard_reward_data_ = bands[i];
    // The last record keeps its successor empty, which is what makes next_rank() return -1.
    if (i + 1 < bands.size()) record->next_standard_reward_data_ = bands[i + 1];
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
  return !bands.empty();
}

void pvp_basic_reward_standard::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG), text_of("REWARD"));
  map::stage_select::party_set::bind_click<ns_popup::popup>(this, "btn_close", &ns_popup::popup::onCloseClick);
}

bool pvp_basic_reward_standard::add_event() {
  if (!popup::add_event()) return false;
  listen(pvp_basic_mgr::instance().event_standard_refresh, this, &pvp_basic_reward_standard::onStandardRefresh);
  return true;
}

bool pvp_basic_reward_standard::remove_event() { return popup::remove_event(); }

bool pvp_basic_reward_standard::set_info(const obj_list&) {
  onStandardRefresh();
  if (!standard_data_mgr::instance().is_exist()) pvp_basic_connect_mgr::instance().standard_get();
  return true;
}

void pvp_basic_reward_standard::onStandardRefresh() {
  if (list* rows = list_.get()) rows->make_items();
}

}  // namespace ns_pvp_basic::reward_standard
