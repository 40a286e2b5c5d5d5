#include "services/mission_list.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/app_services.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/timer.h"
#include "goods/reward_util_str.h"
#include "services/mission_enum.h"
#include "services/mission_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_mission::mission {
namespace {

mission_info_mgr& store() { return mission_info_mgr::instance(); }

// How long after the community page opens the join mission is reported.
constexpr float JOIN_REPORT_DELAY_SEC = 1.0f;

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  row_.init(this, TAG);
  btn_take_.find(owner(), "btn_take", TAG);
  btn_move_.find(owner(), "btn_move", TAG);
  if (engine::button* btn = btn_take_.btn.get()) btn->add_on_click([this] { onTakeClick(); });
  if (engine::button* btn = btn_move_.btn.get()) btn->add_on_click([this] { onMoveClick(); });
  return true;
}

bool item::refresh() {
  const item_data* record = data().get();
  if (!record || !record->mission_data_ || !record->mission_info_) return false;
  const mission_info& info = *record->mission_info_;
  const auto level = mission_mgr::instance().get_level_data(info.index_, info.level_);
  if (!level) return false;
  row_.show(level->reward_data(), ns_reward::util_str().str_reward(level->reward_data().get(), true),
            mission_mgr::instance().str_desc(info.index_, info.level_));
  const bool is_done = info.progress_value_ >= level->complete_value();
  const bool is_join = mission_mgr::is_join_mission(info.index_);
  btn_move_.set(!is_done && is_join, lang_mgr::instance().get_text("MOVE"), true);
  if (is_done)
    btn_take_.set(true, lang_mgr::instance().get_text("REWARD_TAKE"), true);
  else
    btn_take_.set(!is_join, ns_services::str_progress(info.progress_value_, level->complete_value()), false);
  return true;
}

bool item::is_clickable() const { return data() && !game_info_mgr::instance().is_scrolling(); }

void item::onTakeClick() {
  if (!is_clickable()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  store().take_reward(mission_index());
}

void item::onMoveClick() {
  if (!is_clickable()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (mission_index() != mission_enum::CAFE) return;
  engine::services().open_url(logic::enums::URL_NAVER_CAFE());
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return;
  // The row may be recycled or gone when the timer fires: it holds a ref.
  timers->start_using_sec(
      ns_timer::timer_enum::MISSION_SET, JOIN_REPORT_DELAY_SEC, true,
      [row = engine::ref<item>(this)](const logic::enums::obj_list&) {
        const item* shown = row.get();
        if (shown && mission_mgr::is_join_mission(shown->mission_index()))
          store().set_value(shown->mission_index(), 1);
      },
      nullptr, true);
}

void list::remake() {
  if (!did_init()) Init();
  RecycleAll();
  std::vector<std::shared_ptr<item_data>> rows;
  const local_data& table = local_data::instance();
  const bool is_korean = game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR;
  if (const std::vector<int32_t>* positions = table.index_list())
    for (int32_t position : *positions) {
      auto data_row = position < 0 ? nullptr : table.get_data_using_index(position);
      if (!data_row || data_row->index() == mission_enum::FB) continue;
      if (data_row->index() == mission_enum::CAFE && !is_korean) continue;
      auto info = store().get_item(data_row->index(), true);
      if (!info || !data_row->get_level(info->level_)) continue;
      auto record = std::make_shared<item_data>();
      record->mission_data_ = std::move(data_row);
      record->mission_info_ = std::move(info);
      rows.push_back(std::move(record));
    }
  auto rank = [](const item_data& in_row) {
    const bool is_complete = store().is_complete(in_row.mission_info_.get());
    return (is_complete ? 0 : 2) + (mission_mgr::is_join_mission(in_row.mission_data_->index()) ? 0 : 1);
  };
  std::stable_sort(rows.begin(), rows.end(), [&rank](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
  for (auto& record : rows) AddDataItem(std::move(record));
  ViewUpdate(true);
}

void part_mission::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool part_mission::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() != refresh_kind::SKIP) rebuild();
  return true;
}

bool part_mission::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(mission_mgr::instance().event_refresh, this, &part_mission::onRefresh);
  return true;
}

void part_mission::rebuild() {
  if (list* rows = list_.get()) rows->remake();
}

void part_mission::onRefresh(int32_t) {
  if (on_data_changed()) rebuild();
}

}  // namespace ns_mission::mission
