#include "services/mission_daily_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/time_mgr.h"
#include "goods/reward_util_str.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_mission::daily {

bool item::init() {
  if (!ListViewItem::init()) return false;
  row_.init(this, TAG);
  btn_take_.find(owner(), "btn_take", TAG);
  if (engine::button* btn = btn_take_.btn.get()) btn->add_on_click([this] { onTakeClick(); });
  img_complete_ = ns_popup::find_widget<engine::image>(owner(), "img_complete", TAG);
  return true;
}

bool item::refresh() {
  const mission_daily_data* data_row = data() ? data()->mission_daily_data_.get() : nullptr;
  if (!data_row) return false;
  row_.show(data_row->reward_data(), ns_reward::util_str().str_reward(data_row->reward_data().get(), true),
            data_row->name());
  const auto info = mission_daily_info_mgr::instance().get_item(data_row->index());
  const lang_mgr& lang = lang_mgr::instance();
  const bool is_taken = info && info->is_receive_reward_;
  if (engine::image* mark = img_complete_.get()) mark->owner()->set_active(is_taken);
  const int32_t progress = info ? info->progress_value_ : 0;
  if (is_taken)
    btn_take_.set(true, lang.get_text("TAKE_COMPLETE"), false);
  else if (progress < data_row->complete_value())
    btn_take_.set(true, ns_services::str_progress(progress, data_row->complete_value()), false);
  else
    btn_take_.set(true, lang.get_text("REWARD_TAKE"), true);
  return true;
}

void item::onTakeClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  mission_daily_info_mgr::instance().take_reward(mission_index());
}

void list::remake() {
  if (!did_init()) Init();
  RecycleAll();
  struct sort_data {
    std::shared_ptr<mission_daily_data> data_;
    bool is_take_enable = false;
  };
  std::vector<sort_data> rows;
  const local_data& table = local_data::instance();
  const mission_daily_info_mgr& store = mission_daily_info_mgr::instance();
  if (const std::vector<int32_t>* positions = table.index_list())
    for (int32_t position : *positions) {
      auto data_row = position < 0 ? nullptr : table.get_data_using_index(position);
      if (!data_row) continue;
      const auto info = store.get_item(data_row->index());
      rows.push_back({data_row, store.is_take_enable(info.get())});
    }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const sort_data& a, const sort_data& b) { return a.is_take_enable && !b.is_take_enable; });
  for (sort_data& row : rows) {
    auto record = std::make_shared<item_data>();
    record->mission_daily_data_ = std::move(row.data_);
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
}

void part_mission_daily::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  if (engine::text* help = txt_help_.get()) help->owner()->set_active(false);
}

bool part_mission_daily::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() == refresh_kind::SKIP) return true;
  rebuild();
  if (!did_request_) {
    did_request_ = true;
    mission_daily_connect_mgr::instance().refresh();
  }
  return true;
}

bool part_mission_daily::add_event() {
  if (!part_abstract::add_event()) return false;
  mission_daily_mgr& mgr = mission_daily_mgr::instance();
  listen(mgr.event_refresh, this, &part_mission_daily::onRefresh);
  listen(mgr.event_reset_time_refresh, this, &part_mission_daily::onResetTimeRefresh);
  return true;
}

void part_mission_daily::rebuild() {
  if (list* rows = list_.get()) rows->remake();
}

void part_mission_daily::onRefresh(int32_t) {
  if (on_data_changed()) rebuild();
}

void part_mission_daily::onResetTimeRefresh(int32_t in_sec) {
  engine::text* help = txt_help_.get();
  if (!help || !is_active_and_enabled()) return;
  if (in_sec < 1) {
    help->owner()->set_active(false);
    return;
  }
  std::string text = lang_mgr::instance().get_text("AD_RESET_HELP");
  ns_ability::util_str::replace_all(text, "{0}", ns_time::time_mgr::instance().time_to_str_num(in_sec));
  help->set_text(text);
  help->owner()->set_active(true);
}

}  // namespace ns_mission::daily
