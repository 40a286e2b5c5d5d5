/*
 * Builds the mail box popup around one tab and one part, and draws the letters held by
 * message_box_info_mgr. The part asks the server for the letters once and then follows two events:
 * a list refresh rebuilds the rows, a text refresh redraws them. Clicks go the other way, through
 * message_box_mgr to the request. The click handlers never touch the rows themselves; these change
 * when the next event arrives.
 */
#include "services/message_box_manage.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "goods/text_fill.h"
#include "goods/reward_util_str.h"
#include "services/message_box_connect_mgr.h"
#include "services/message_box_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_widgets.h"

namespace ns_message_box {

void message_box_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // The close button is wired before this check, so it works even when the tab is missing.
  if (!tabs) return;
  part_base_.add_tab(INVEN, tabs, "item_inven", [this] { onClickTab(); },
                     lang_mgr::instance().get_text("MESSAGE_BOX"));
  part_base_.add_part(INVEN, contents, "inven");
}

bool message_box_manage::set_info(const obj_list&) {
  part_base_.set_type(INVEN, false);
  part_base_.refresh_current_part(nullptr);
  return true;
}

void message_box_manage::onClickTab() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  part_base_.set_type(INVEN, false);
  part_base_.refresh_current_part(nullptr);
}

// Events are cut before the part goes, so none can reach a part that is being torn down.
void message_box_manage::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

}  // namespace ns_message_box

namespace ns_message_box::inven {
namespace {

// The reward text; an object-making recipe is named by what it makes.
std::string str_reward(const ns_reward::reward_data& in_reward) {
  const ns_reward::util_str names;
  // For a recipe only type and index are passed on, so the name is put into the title text without
  // an amount.
  if (in_reward.type() != ns_reward::reward_enum::OBJ_MAKE) return names.str_reward(&in_reward, true);
  return ns_goods::filled_text(lang_mgr::instance().get_text("OBJ_MAKE_TITLE"),
                               names.str_reward(in_reward.type(), in_reward.index(), true));
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  row_.init(this, TAG);
  if (engine::button* take = ns_popup::find_widget<engine::button>(owner(), "btn_take", TAG))
    take->add_on_click([this] { onTakeClick(); });
  return true;
}

bool item::refresh() {
  const message_box_info* letter = data() ? data()->info_.get() : nullptr;
  // The reward is dereferenced below, so a record without one is refused. The text may still be ""
  // here; redraw() fills it in once it arrived.
  if (!letter || !letter->reward_data()) return false;
  row_.show(letter->reward_data(), str_reward(*letter->reward_data()),
            message_box_text_info_mgr::instance().get_text(letter->type()));
  return true;
}

void item::onTakeClick() {
  // A click that falls into a scroll is ignored before the sound plays. The letter is then passed
  // on by number, and message_box_mgr looks it up again, so a row whose letter has left the store
  // sends nothing.
  if (!data() || !data()->info_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  message_box_mgr::instance().take(data()->info_->no());
}

// Rebuilds all records from the store, following index_list so that the rows keep the server's
// order. Each record shares ownership of its letter, so a shown row stays readable after the
// letter leaves the store, until the next rebuild.
void list::remake() {
  if (!did_init()) Init();
  RecycleAll();
  const message_box_info_mgr& store = message_box_info_mgr::instance();
  for (int32_t no : store.index_list()) {
    auto letter = store.get_item(no);
    if (!letter) continue;
    auto record = std::make_shared<item_data>();
    record->info_ = std::move(letter);
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
}

// Keeps the records and refreshes the existing row objects; a position without a row or without
// data is skipped.
void list::redraw() {
  for (int k = 0; k < item_count(); ++k)
    if (item* row = item_at(k); row && row->data()) row->refresh();
}

void part_inven::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  btn_take_all_ = ns_popup::find_widget<engine::button>(owner(), "btn_take_all", TAG);
  if (engine::button* all = btn_take_all_.get()) {
    all->add_on_click([this] { onTakeAllClick(); });
    // Hidden until onRefresh finds at least one letter.
    all->owner()->set_active(false);
  }
}

bool part_inven::refresh(const logic::enums::obj_list&) {
  if (did_request_) return true;
  // Set before the request because message_get() empties the store, which raises the refresh event
  // while this call is still running. The flag belongs to this part object, so later tab clicks do
  // not ask again.
  did_request_ = true;
  message_box_connect_mgr::instance().message_get();
  return true;
}

bool part_inven::add_event() {
  if (!part_abstract::add_event()) return false;
  message_box_mgr& mgr = message_box_mgr::instance();
  listen(mgr.event_refresh, this, &part_inven::onRefresh);
  listen(mgr.event_text_refresh, this, &part_inven::onTextRefresh);
  return true;
}

void part_inven::onRefresh() {
  if (list* rows = list_.get()) rows->remake();
  // Runs for the emptying as well as for the answer: with 0 letters the button hides, with 3 it
  // shows.
  if (engine::button* all = btn_take_all_.get())
    all->owner()->set_active(message_box_info_mgr::instance().count() > 0);
}

void part_inven::onTextRefresh() {
  if (list* rows = list_.get()) rows->redraw();
}

void part_inven::onTakeAllClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  message_box_mgr::instance().take_all();
}

}  // namespace ns_message_box::inven
