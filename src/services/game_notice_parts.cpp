/*
 * Shows stored notices and guides as lists inside tabs and asks the server for them when a tab is
 * first refreshed over an empty store. Each part names its store, button label and filter through
 * source(); part_list_base then either builds the list or sends the request. The answer comes back
 * as an event that calls rebuild, so add_event must have subscribed before it arrives.
 * game_notice_manage puts a notice part and a diary part into one popup.
 */
#include "services/game_notice_parts.h"

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "services/game_notice_connect_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_attendance::game_notice {
namespace {

// Plain functions, so that list_source can hold a pointer to them and the store is looked up when
// a list needs it.
ns_game_notice::notice_store* notices() { return &ns_game_notice::game_notice_info_mgr::instance(); }
ns_game_notice::notice_store* guides() { return &ns_game_notice::game_guide_info_mgr::instance(); }
ns_game_notice::game_notice_connect_mgr& connect() { return ns_game_notice::game_notice_connect_mgr::instance(); }

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  btn_detail_.find(owner(), "btn_detail", TAG);
  // The handler is added once and reads the row at the time of the click, so an item reused for
  // another row opens that row's address.
  if (engine::button* btn = btn_detail_.btn.get()) btn->add_on_click([this] { onDetailClick(); });
  return true;
}

bool item::refresh() {
  if (!data() || !data()->info()) return false;
  if (engine::text* txt = txt_title_.get()) txt->set_text(str_title());
  if (engine::text* txt = txt_desc_.get()) txt->set_text(str_desc());
  // The first argument is false for a row whose address is missing or may not be opened, since
  // url() is empty in both cases.
  btn_detail_.set(!url().empty(), data()->str_btn(), true);
  return true;
}

std::string item::str_title() const { return data() && data()->info() ? data()->info()->str_title() : std::string(); }
std::string item::str_desc() const { return data() && data()->info() ? data()->info()->str_desc() : std::string(); }
std::string item::url() const { return data() && data()->info() ? data()->info()->url() : std::string(); }

void item::onDetailClick() {
  // A click during scrolling is dropped before the sound, so dragging the list opens nothing.
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string address = url();
  if (!address.empty()) engine::services().open_url(address);
}

void list::make_items() {
  // A list that was never given a source has no store function and is left as it is.
  if (!source_.store) return;
  // A rebuild may reach the list before it has been initialised, so that is made up for here.
  if (!did_init()) Init();
  RecycleAll();
  const ns_game_notice::notice_store& store = *source_.store();
  const std::string label = lang_mgr::instance().get_text(source_.btn_key);
  for (int32_t key : store.index_list()) {
    ns_game_notice::game_notice_info_ptr row = key >= 0 ? store.get_item(key) : nullptr;
    if (!row) continue;
    // Both texts must be empty in the player's language: a row with a title but no description
    // stays. The same row can therefore show in Korean and be left out in English.
    if (source_.filter_empty && row->str_title().empty() && row->str_desc().empty()) continue;
    // The item shares ownership of its row, so a later reset of the store doesn't pull the row
    // away from an item that still shows it.
    AddDataItem(std::make_shared<item_data>(std::move(row), label));
  }
  ViewUpdate(true);
}

void part_list_base::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", "ns_attendance.game_notice.part");
  // The source has to be set before the first make_items, which does nothing without one.
  if (list* rows = list_.get()) rows->set_source(source());
}

bool part_list_base::refresh(const logic::enums::obj_list&) {
  if (did_refresh_once_) return false;
  // Set before the store is looked at, so this path runs once whether the list is built or
  // requested. Later changes reach the list through rebuild.
  did_refresh_once_ = true;
  const list_source from = source();
  if (from.store && from.store()->is_empty()) {
    // No list is built here; the refresh event raised by the answer does that. For party_diary
    // request() sends nothing, so its list waits for event_diary_refresh.
    request();
    return true;
  }
  rebuild();
  return true;
}

void part_list_base::rebuild() {
  if (list* rows = list_.get()) rows->make_items();
}

bool part_game_notice::add_event() {
  // When the base refuses, the handler is not added either; the other parts below keep the same
  // order.
  if (!part_abstract::add_event()) return false;
  listen(ns_game_notice::game_notice_mgr::instance().event_notice_refresh, this, &part_game_notice::rebuild);
  return true;
}
list_source part_game_notice::source() const { return {notices, "DETAIL_VIEW2", true}; }
bool part_game_notice::request() const { return connect().notice_get(); }

bool part_game_guide::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_game_notice::game_notice_mgr::instance().event_guide_refresh, this, &part_game_guide::rebuild);
  return true;
}
list_source part_game_guide::source() const { return {guides, "GAME_GUIDE_VIEW", true}; }
bool part_game_guide::request() const { return connect().guide_get(); }

}  // namespace ns_attendance::game_notice

namespace ns_game_notice {
namespace {
notice_store* diary() { return &diary_info_mgr::instance(); }
}  // namespace

using ns_attendance::game_notice::list_source;

// This part and part_game_notice share one store and one event, so an answer to either one's
// request rebuilds both lists while they are subscribed.
bool party_notice::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(game_notice_mgr::instance().event_notice_refresh, this, &party_notice::rebuild);
  return true;
}
// The filter is off here, unlike in part_game_notice: rows without title and description in the
// player's language are listed too.
list_source party_notice::source() const { return {ns_attendance::game_notice::notices, "DETAIL_VIEW2", false}; }
bool party_notice::request() const { return ns_attendance::game_notice::connect().notice_get(); }

bool party_diary::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(game_notice_mgr::instance().event_diary_refresh, this, &party_diary::rebuild);
  return true;
}
list_source party_diary::source() const { return {diary, "DETAIL_VIEW2", false}; }

void game_notice_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // The close button is wired before this point, so a layout without "contents" or "tab" loses its
  // tabs but not that button.
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_.add_tab(NOTICE, tabs, "item_notice", [this] { onClickTab(NOTICE); }, lang.get_text("NOTICE"));
  part_base_.add_tab(DIARY, tabs, "item_diary", [this] { onClickTab(DIARY); }, lang.get_text("DIARY"));
  part_base_.add_part(NOTICE, contents, "notice");
  part_base_.add_part(DIARY, contents, "diary");
}

bool game_notice_manage::set_info(const obj_list&) {
  // The parameters are ignored: the popup opens on the notice tab.
  set_part(NOTICE);
  return true;
}

void game_notice_manage::dispose() {
  remove_event();
  // The parts are disposed before the base class disposes the popup that holds them.
  part_base_.dispose();
  popup::dispose();
}

void game_notice_manage::set_part(type in_type) {
  // The type is set first because the refresh acts on the current part. A null list will do, as
  // part_list_base ignores its parameter; coming back to a tab doesn't build its list again.
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void game_notice_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace ns_game_notice
