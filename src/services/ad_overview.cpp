/*
 * Fills the popup that lists the day's rewards and keeps it current while it is open. set_info
 * builds the rows, draws the button and the help line from the countdowns already held, and then
 * asks for a refresh. After that, changes arrive through the three events wired in add_event: one
 * redraws rows and button, and the other two hand their remaining seconds to refresh_btn and
 * refresh_help. A click passes through ad_mgr's check before a watch starts.
 */
#include "services/ad_overview.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "services/ad_connect_mgr.h"
#include "services/ad_cooltime_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_mgr.h"
#include "services/ad_reward_data_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_ad::overview {
namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
// Chooses between the advertisement and the gift wording for the title, the row labels and the
// button.
bool is_ad_offered() { return ad_mgr::instance().is_ad_enable(); }

}  // namespace

// --- rows -------------------------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  img_check_ = ns_popup::find_widget<engine::image>(owner(), "img_check", TAG);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG);
  txt_reward_value_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward_value", TAG);
  return true;
}

// Watch numbers start at 1, so with a watch count of 2 the rows 1 and 2 are taken and row 3 is
// not.
bool item::is_taken(int32_t in_count) { return ad_info_mgr::instance().watch_count() >= in_count; }

// Both early returns come before a widget is touched, so a row without data or reward keeps what
// it last showed.
bool item::refresh() {
  if (!data()) return false;
  const int32_t count = data()->count_;
  const ns_reward::reward_data_ptr reward = ad_reward_data_mgr::instance().get_item(count);
  if (!reward) return false;
  const bool taken = is_taken(count);
  if (engine::image* check = img_check_.get()) check->owner()->set_active(taken);
  const util_mgr& util = util_mgr::instance();
  if (engine::text* txt = txt_count_.get()) {
    std::string label = ns_goods::filled_text(text(is_ad_offered() ? "AD_COUNT" : "GIFT_COUNT"), util.str_num(count));
    if (taken) label += "(" + text("TAKEN") + ")";
    txt->set_text(label);
  }
  // The name must match the child that build_ad_item creates for the picture.
  pic_reward_.show(this, "pic_obj_transform", reward, false, true);
  if (engine::text* txt = txt_reward_value_.get()) txt->set_text("x" + util.str_num(reward->value()));
  return true;
}

// A record holds just the watch number. Reward and taken mark are looked up again at each row
// refresh, so a changed watch count needs no new records.
void list::make_items() {
  if (!did_init()) return;
  RecycleAll();
  for (int32_t count : ad_reward_data_mgr::instance().index_list()) {
    auto record = std::make_shared<item_data>();
    record->count_ = count;
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
}

void list::refresh() {
  // A slot may have no row behind it, hence the null test.
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* row = item_at(slot)) row->refresh();
}

// --- the popup ----------------------------------------------------------------------------

void ad_overview::init() {
  // The widget names here must match those given in build_ad_overview. The later methods test each
  // reference before use, so a widget that was not found is skipped.
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  btn_ad_ = ns_popup::find_widget<btn_common>(owner(), "btn_ad", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  if (btn_common* btn = btn_ad_.get()) btn->event_click.subscribe(this, &ad_overview::onWatchClick);
  if (engine::button* close = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    close->add_on_click([this] { onCloseClick(); });
}

bool ad_overview::add_event() {
  if (!popup::add_event()) return false;
  listen(ad_mgr::instance().event_refresh, this, &ad_overview::onRefresh);
  listen(ad_cooltime_mgr::instance().event_refresh_watch, this, &ad_overview::refresh_btn);
  listen(ad_cooltime_mgr::instance().event_refresh_reset, this, &ad_overview::refresh_help);
  return true;
}

// The parameter list is ignored, since the popup takes none.
bool ad_overview::set_info(const obj_list&) {
  if (engine::text* title = txt_title_.get())
    title->set_text(text(is_ad_offered() ? "AD_OVERVIEW_TITLE" : "AD_OVERVIEW_TITLE2"));
  if (list* rows = list_.get()) {
    // make_items returns without adding anything until the list is initialized, so Init has to
    // come first.
    if (!rows->did_init()) rows->Init();
    rows->make_items();
  }
  refresh_btn(ad_cooltime_mgr::instance().remain_sec_watch());
  refresh_help(ad_cooltime_mgr::instance().remain_sec_reset());
  // Asked for last: the popup already shows the held values, and a good answer redraws it through
  // onRefresh.
  ad_connect_mgr::instance().refresh();
  return true;
}

// The help line is left out because the reset countdown has its own event.
void ad_overview::onRefresh() {
  if (list* rows = list_.get()) rows->refresh();
  refresh_btn(ad_cooltime_mgr::instance().remain_sec_watch());
}

// A used-up day hides the button and takes precedence over the cooldown. Otherwise 90 seconds show
// as "01:30", and 0 or a negative value brings back the action wording.
void ad_overview::refresh_btn(int32_t in_remain_sec) {
  btn_common* btn = btn_ad_.get();
  if (!btn) return;
  if (ad_mgr::instance().did_watch_full()) {
    btn->hide();
    return;
  }
  btn->set_text(in_remain_sec >= 1 ? ns_time::time_mgr::instance().time_to_str_num(in_remain_sec)
                                   : text(is_ad_offered() ? "AD_WATCH" : "REWARD_TAKE"));
  btn->show();
}

void ad_overview::refresh_help(int32_t in_remain_sec) {
  engine::text* help = txt_help_.get();
  if (!help) return;
  // Less than one second left, negative values included, hides the whole line instead of showing a
  // zero time.
  if (in_remain_sec < 1) {
    help->owner()->set_active(false);
    return;
  }
  help->set_text(util_mgr::instance().str_line(
      ns_goods::filled_text(text("AD_RESET_HELP"), ns_time::time_mgr::instance().time_to_str_num(in_remain_sec))));
  help->owner()->set_active(true);
}

void ad_overview::onWatchClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // check_watch_enable shows its own toast on refusal, so there is nothing to do in the other
  // case.
  if (ad_mgr::instance().check_watch_enable()) ad_mgr::instance().ad_watch_start(ad_enum::NORMAL, true);
}

}  // namespace ns_ad::overview
