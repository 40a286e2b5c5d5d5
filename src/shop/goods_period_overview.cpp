/*
 * Fills a period overview from two sources, the progress store and the product catalogue, and
 * keeps its countdown text current. set_info needs both sources, then either starts the shared
 * reset timer or asks the server for the progress again. The timer's ticks arrive through
 * goods_period_mgr's event, and hiding an overview stops the timer unless the other one is still
 * showing.
 */
#include "shop/goods_period_overview.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "shop/goods_period_info_mgr.h"
#include "shop/goods_period_mgr.h"
#include "shop/goods_period_reset_time_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_goods_period {
namespace {

void set_text(const engine::ref<engine::text>& in_text, const std::string& in_value) {
  if (engine::text* txt = in_text.get()) txt->set_text(in_value);
}

std::string str_day(const goods_period_info& in_info) {
  // Day 3 of 30 gives the filled PERIOD_DAY text followed by "(3/30)".
  std::string day = ns_goods::filled_text(lang_mgr::instance().get_text("PERIOD_DAY"),
                                          std::to_string(in_info.current_day()));
  return day + "(" + std::to_string(in_info.current_day()) + "/" + std::to_string(in_info.max_day()) + ")";
}

}  // namespace

void goods_period_overview::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_day_ = ns_popup::find_widget<engine::text>(owner(), "txt_day", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  txt_help1_ = ns_popup::find_widget<engine::text>(owner(), "txt_help1", TAG);
  // The help text stays hidden until a tick brings at least one remaining second, so no unfilled
  // text is seen.
  if (engine::text* help = txt_help1_.get()) help->owner()->set_active(false);
  if (engine::button* close = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    close->add_on_click([this] { onCloseClick(); });
}

bool goods_period_overview::add_event() {
  // The tick listener is added only after the base class accepts the registration.
  if (!popup::add_event()) return false;
  listen(goods_period_mgr::instance().event_reset_time_refresh, this, &goods_period_overview::onResetTimeRefresh);
  return true;
}

std::string goods_period_overview::str_reward_list(const std::vector<ns_reward::reward_data_ptr>& in_rewards) {
  std::string lines;
  for (const ns_reward::reward_data_ptr& reward : in_rewards) {
    const std::string name = ns_reward::util_str().str_reward(reward.get(), true);
    // A reward without a text adds no line, so no bare "- " appears in the list.
    if (!name.empty()) lines += "- " + name + "\n";
  }
  // pop_back on an empty string is undefined, hence the check when no reward had a text.
  if (!lines.empty()) lines.pop_back();
  return lines;
}

bool goods_period_overview::set_info(const obj_list& in_obj_list) {
  const util_mgr& util = util_mgr::instance();
  const auto type = util.convert_to_type<goods_period_enum::TYPE>(in_obj_list.get(), 0, goods_period_enum::NONE);
  const bool is_from_server = util.convert_to_type<bool>(in_obj_list.get(), 1, false);
  if (type == goods_period_enum::NONE) return false;
  const auto info = goods_period_info_mgr::instance().get_item(type);
  const auto product = ns_shop::iap::iap_data_mgr::instance().get_item(goods_period_mgr::get_product_id(type));
  // Both are checked before the first text is set, so a refused call leaves the widgets as they
  // were.
  if (!info || !product) return false;
  set_text(txt_title_, product->title());
  set_text(txt_day_, str_day(*info));
  std::string desc = str_reward_list(product->reward_items());
  // On day 1 of period1 the two regular rewards are followed, on a new line, by the one granted at
  // purchase.
  if (info->current_day() == 1) desc += "\n" + str_reward_list(product->direct_reward_items());
  set_text(txt_desc_, desc);
  // A slot click passes false and so leads to a new progress request; with true the timer check is
  // enough.
  if (is_from_server)
    goods_period_reset_time_mgr::instance().check_start_timer();
  else
    ns_shop::shop_connect_mgr::instance().goods_period_refresh();
  return true;
}

void goods_period_overview::onResetTimeRefresh(int32_t in_remain_sec) {
  engine::text* help = txt_help1_.get();
  // The event goes to every listener, so an overview that is not active in the scene ignores the
  // tick.
  if (!help || !owner()->active_in_hierarchy()) return;
  if (in_remain_sec < 1) {
    help->owner()->set_active(false);
    return;
  }
  help->set_text(ns_goods::filled_text(lang_mgr::instance().get_text("PERIOD_HELP_1"),
                                       ns_time::time_mgr::instance().time_to_str_num(in_remain_sec)));
  help->owner()->set_active(true);
}

bool goods_period_overview::hide_internal() {
  using index = ns_popup::popup_enum::index;
  const index other =
      type() == index::GOODS_PERIOD_OVERVIEW_1 ? index::GOODS_PERIOD_OVERVIEW_2 : index::GOODS_PERIOD_OVERVIEW_1;
  if (!popup::hide_internal()) return false;
  // Both overviews share one timer: hiding the first while the second is showing must leave it
  // running. A refused hide has already returned above and does not touch it.
  if (!ns_popup::popup_mgr::instance().is_show(other)) goods_period_reset_time_mgr::instance().stop_timer();
  return true;
}

}  // namespace ns_goods_period
