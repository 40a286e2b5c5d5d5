/*
 * Runs the warning shown before a battle: set_info stores scene and stage, and refresh asks every
 * line whether its problem applies. With no line left the popup stops answering its buttons, and
 * at opening the battle starts at once; otherwise the player starts, closes or has everything
 * fixed. A single line's fix comes back through the auto-set event, which refreshes the lines
 * without starting the battle.
 */
#include "parties/party_warning.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_party {

namespace {

namespace ps = map::stage_select::party_set;
// This is also the order in which auto_set_all runs the fixes. The party comes first because the
// soldier and equipment fixes work on the heroes standing in the set.
constexpr const char* LINES[] = {"item_party", "item_soldier", "item_card", "item_equipment"};

}  // namespace

void party_warning::init() {
  for (const char* name : LINES)
    if (auto* line = ns_popup::find_widget<item_abstract>(owner(), name, TAG)) items_.emplace_back(line);
  btn_start_ = ns_popup::find_widget<engine::button>(owner(), "btn_start", TAG);
  btn_confirm_ = ns_popup::find_widget<engine::button>(owner(), "btn_confirm", TAG);
  ps::bind_click<party_warning>(this, "btn_start", &party_warning::onStartClick);
  ps::bind_click<party_warning>(this, "btn_confirm", &party_warning::onConfirmClick);
  ps::bind_click<party_warning>(this, "btn_auto_all", &party_warning::onAutoAllClick);
}

bool party_warning::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_auto_set_complete, this, &party_warning::onAutoSetComplete);
  return true;
}

bool party_warning::remove_event() { return popup::remove_event(); }

bool party_warning::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  stage_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  is_closed_ = false;
  party_mgr::instance().dispatch_party_equip_cancel();
  refresh(true);
  return true;
}

bool party_warning::check_items() {
  bool any = false;
  // check_show stands before "|| any" so that it runs for every line; the other way round, the
  // first line that applies would leave the later ones with their old state.
  for (const auto& line : items_)
    if (item_abstract* item = line.get()) any = item->check_show(scene_index_, stage_index_) || any;
  return any;
}

int party_warning::refresh(bool in_dispatch_if_possible) {
  if (scene_index_ == -1) return 0;
  if (!check_items()) {
    is_closed_ = true;
    if (in_dispatch_if_possible) game_event_mgr::instance().dispatch_game_enter(true);
    return 0;
  }
  const bool is_empty =
      party_mgr::instance().check_warning(scene_index_, stage_index_) == party_enum::warning_type::PARTY_EMPTY;
  ps::set_shown(btn_start_.get(), !is_empty);
  ps::set_shown(btn_confirm_.get(), is_empty);
  // The lines and buttons that show close up.
  place_shown_rows();
  return 1;
}

void party_warning::auto_set_all() {
  // Each line is asked again right before its fix, since an earlier fix may have settled its
  // problem or opened a new one.
  for (const auto& line : items_)
    if (item_abstract* item = line.get(); item && item->check_show(scene_index_, stage_index_)) item->auto_set();
}

void party_warning::onStartClick() {
  if (is_busy() || scene_index_ == -1) return;
  ns_popup::links::play_click_sound();
  hide(true);
  game_event_mgr::instance().dispatch_game_enter(true);
}

void party_warning::onConfirmClick() {
  if (is_busy()) return;
  onCloseClick();
}

void party_warning::onAutoAllClick() {
  if (is_busy() || scene_index_ == -1) return;
  ns_popup::links::play_click_sound();
  hide(true);
  auto_set_all();
  game_event_mgr::instance().dispatch_game_enter(true);
}

void party_warning::onAutoSetComplete() {
  if (is_busy()) return;
  // When the last line has gone the popup closes without entering the battle, and the notice
  // appears either way.
  if (!refresh(false)) hide(true);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("AUTO_SET_COMPLETE"));
}

}  // namespace ns_party
