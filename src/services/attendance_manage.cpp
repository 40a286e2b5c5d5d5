/*
 * Builds the three-tab popup and fills its attendance tab from attendance_info_mgr. set_info picks
 * the first tab and hands the from-server flag on to the part, where part_inven either starts the
 * countdown or sends the attendance request. From then on part_inven follows the events of
 * attendance_mgr: a full rebuild of the list, new done marks only, or a new countdown text.
 */
#include "services/attendance_manage.h"

#include <string>

#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "services/attendance_connect_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_attendance {

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_day_ = ns_popup::find_widget<engine::text>(owner(), "txt_day", TAG);
  img_complete_ = ns_popup::find_widget<engine::image>(owner(), "img_complete", TAG);
  return true;
}

// Returns false and leaves the widgets untouched when no entry is bound.
bool item::refresh() {
  if (!data() || !data()->attendance_info()) return false;
  const attendance_info& info = *data()->attendance_info();
  if (engine::text* txt = txt_day_.get()) txt->set_text(std::to_string(info.day()));
  refresh_complete();
  pic_reward_.show(this, "pic_obj_transform", info.reward_data(), true, true);
  return true;
}

// With 3 as the reached day, days 1 to 3 carry the mark. An item without data reports day -1 and
// the reached day also starts at -1, so the day() >= 0 test is what keeps its mark off.
void item::refresh_complete() {
  if (engine::image* mark = img_complete_.get())
    mark->owner()->set_active(day() >= 0 && attendance_info_mgr::instance().is_reached(day()));
}

void list::remake() {
  // remake can be called before the list has initialised itself, so that is done before items are
  // recycled.
  if (!did_init()) Init();
  RecycleAll();
  const attendance_info_mgr& store = attendance_info_mgr::instance();
  // Days are listed in the order the store received them; nothing sorts them by number.
  for (int32_t day : store.index_list())
    if (attendance_info_ptr info = day > 0 ? store.get_item(day) : nullptr)
      AddDataItem(std::make_shared<item_data>(std::move(info)));
  ViewUpdate(true);
}

// Leaves the day texts and reward pictures alone and skips slots that have no item or no data.
void list::refresh_complete() {
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* shown = item_at(slot); shown && shown->data()) shown->refresh_complete();
}

// The countdown text stays hidden until onResetTimeRefresh reports at least one second.
void part_inven::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  txt_help1_ = ns_popup::find_widget<engine::text>(owner(), "txt_help1", TAG);
  if (engine::text* help = txt_help1_.get()) help->owner()->set_active(false);
}

bool part_inven::add_event() {
  if (!part_abstract::add_event()) return false;
  attendance_mgr& mgr = attendance_mgr::instance();
  listen(mgr.event_refresh, this, &part_inven::remake_list);
  listen(mgr.event_complete_refresh, this, &part_inven::refresh_complete);
  listen(mgr.event_reset_time_refresh, this, &part_inven::onResetTimeRefresh);
  return true;
}

// Only the first call does anything, so returning to this tab sends no second request. The list is
// built at once from the days already stored; whatever the answer adds arrives later through the
// events.
bool part_inven::refresh(const logic::enums::obj_list& in_obj_list) {
  if (did_refresh_once_) return false;
  did_refresh_once_ = true;
  // A granting answer opened the popup and set the countdown already.
  if (util_mgr::instance().convert_to_type<bool>(in_obj_list, 0, false))
    attendance_reset_time_mgr::instance().check_start_timer();
  else
    attendance_connect_mgr::instance().refresh();
  remake_list();
  return true;
}

void part_inven::remake_list() {
  if (list* days = list_.get()) days->remake();
}

void part_inven::refresh_complete() {
  if (list* days = list_.get()) days->refresh_complete();
}

// Receives the remaining seconds from the countdown. At 0 or below the text is hidden instead of
// showing an expired time, and an inactive part ignores the call.
void part_inven::onResetTimeRefresh(int32_t in_sec) {
  engine::text* help = txt_help1_.get();
  if (!help || !is_active_and_enabled()) return;
  if (in_sec < 1) {
    help->owner()->set_active(false);
    return;
  }
  std::string text = lang_mgr::instance().get_text("PERIOD_HELP_1");
  ns_ability::util_str::replace_all(text, "{0}", ns_time::time_mgr::instance().time_to_str_num(in_sec));
  help->set_text(text);
  help->owner()->set_active(true);
}

void attendance_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  // Each part is registered under the same enum value as its tab, so set_part needs only that
  // value. Without contents/tab no part is added and only the close button is wired.
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  using T = attendance_manage_type;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_.add_tab(T::GAME_NOTICE, tabs, "item_game_notice", [this] { onClickTab(T::GAME_NOTICE); },
                     lang.get_text("NOTICE"));
  part_base_.add_tab(T::GAME_GUIDE, tabs, "item_game_guide", [this] { onClickTab(T::GAME_GUIDE); },
                     lang.get_text("GAME_GUIDE"));
  part_base_.add_tab(T::ATTENDANCE, tabs, "item_inven", [this] { onClickTab(T::ATTENDANCE); },
                     lang.get_text("ATTENDANCE"));
  part_base_.add_part(T::GAME_NOTICE, contents, "game_notice");
  part_base_.add_part(T::GAME_GUIDE, contents, "game_guide");
  part_base_.add_part(T::ATTENDANCE, contents, "inven");
}

// Both parameters are required. A tab number other than 1 or 2, for example 7, falls back to
// GAME_NOTICE.
bool attendance_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  // Stored before set_part runs, because set_part passes this member on to the part.
  is_from_server_ = util.convert_to_type<bool>(in_obj_list, 0, false);
  const int32_t tab = util.convert_to_type<int32_t>(in_obj_list, 1, attendance_manage_type::GAME_NOTICE);
  set_part(tab == attendance_manage_type::ATTENDANCE || tab == attendance_manage_type::GAME_GUIDE
               ? static_cast<type>(tab)
               : attendance_manage_type::GAME_NOTICE);
  return true;
}

void attendance_manage::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// The part receives a list of one element; part_inven::refresh reads the flag at position 0.
void attendance_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(std::make_shared<std::vector<std::any>>(std::vector<std::any>{is_from_server_}));
}

void attendance_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace ns_attendance
