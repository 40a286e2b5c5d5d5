/*
 * Runs the paid, ticket and chosen hero picks, along with the confirm and odds popups. A pick
 * passes the throttle, finds its price or ticket and a hero it can give, and only then pays, adds
 * the hero locally and hands the result to hero_connect_mgr. Payment has to come after the
 * refusals, because a refusal gives nothing back. Random picks share prev_pick_hero_index_, which
 * each successful draw overwrites and the next one leaves out. The confirm popup takes no payment
 * itself: it keeps a callback and runs it when the player agrees.
 */
#include "heroes/hero_pick.h"

#include <array>
#include <charconv>

#include "engine/diagnostics.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "units/util_str.h"

namespace ns_unit::hero {

namespace {

using reward = ns_reward::reward_enum::type;

// Gives back false so that a caller can show the notice and leave in one return statement. in_key
// is a text key, not the text itself.
bool refuse(const char* in_key) {
  ns_notice::notice_mgr::instance().show_error_notice(in_key);
  return false;
}

ns_unit::hero::hero_free_info_mgr& tickets() { return ns_unit::hero::hero_free_info_mgr::instance(); }

// Shortest decimal form of the one-decimal odds ("3.3", "12.5", "100").
std::string str_decimal(float in_value) {
  std::array<char, 32> buffer{};
  // Without a precision argument, to_chars writes the fewest digits that read back as the same
  // float. It adds no terminating zero, so the string must end at result.ptr.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), in_value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

// ---- checks and payments -------------------------------------------------------

bool util_pick::check_enable() {
  // A zero here means the last action was too recent. The pick then ends without any notice, so a
  // double tap stays silent.
  if (game_mgr::instance().check_action_time() == 0) return false;
  ns_network::session::instance().check_exception();
  return true;
}

bool util_pick::shop_row(int32_t in_row, shop_price& out_price) {
  const auto& row_of = hero_links::instance().shop_row;
  // The price comes from a link that may be unset. Without it the row fails before any payment,
  // and out_price keeps its -1 values.
  if (row_of) return row_of(in_row, out_price.goods_type, out_price.cost);
  engine::report(TAG, "paid pick has no shop owner in this build; nothing paid or sent");
  return false;
}

bool util_pick::pay_shop(const shop_price& in_price, const char* in_reason) {
  return ns_user::user_info_mgr::instance().sub_goods(in_price.goods_type, in_price.cost, in_reason, true, false,
                                                       true);
}

// Tickets are counted per pick type. This only looks, so a pick can refuse with its own notice
// before pay_ticket spends one.
bool util_pick::has_ticket(pick_type in_type) { return tickets().has_item(static_cast<int32_t>(in_type), 1); }

bool util_pick::pay_ticket(pick_type in_type) {
  return tickets().sub_item(static_cast<int32_t>(in_type), 1, true, false, "hero_pick");
}

// Accepts NONE and answers false, so a draw's result can be passed in unchecked. A null from
// add_item also counts as not taken.
bool util_pick::take(hero_enum::index in_index) {
  return in_index != hero_enum::NONE && hero_info_mgr_my::instance().add_item(in_index, false, false) != nullptr;
}

bool util_pick::is_owned(hero_enum::index in_index) { return hero_info_mgr_my::instance().get_item(in_index) != nullptr; }

// Either of the two tutorials switches the draw to the tutorial's pick list.
bool util_pick::is_tuto() {
  return ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::HERO_PICK,
                                                          ns_tutorial::tutorial_enum::HERO_FREE});
}

// ---- draws ----------------------------------------------------------------------

bool util_pick::can_draw() const {
  // Asks with the same arguments as get_random_hero_index, so both see the same list. The previous
  // draw is left out: if hero 0 is the only pickable one and was just drawn, the answer is false.
  const auto rows = local_data::instance().get_pick_enable_hero_list(prev_pick_hero_index_, is_tuto(), true);
  return rows && !rows->empty();
}

hero_enum::index util_pick::get_random_hero_index() {
  const auto rows = local_data::instance().get_pick_enable_hero_list(prev_pick_hero_index_, is_tuto(), true);
  if (!rows || rows->empty()) return hero_enum::NONE;
  // The value is used directly as an index into rows, so it has to stay below the row count.
  const int32_t at = util_mgr::instance().random_value(0, static_cast<int32_t>(rows->size()));
  // Remembered at the draw itself, not when the hero is added, so consecutive draws inside one
  // request also differ from each other.
  prev_pick_hero_index_ = static_cast<hero_enum::index>((*rows)[static_cast<size_t>(at)]->hero_index());
  return prev_pick_hero_index_;
}

hero_enum::index util_pick::pick_internal() {
  const hero_enum::index drawn = get_random_hero_index();
  return take(drawn) ? drawn : hero_enum::NONE;
}

// ---- requests -----------------------------------------------------------------

bool util_pick::send_goods(const shop_price& in_price, const std::vector<hero_enum::index>& in_list,
                           bool in_is_show_notice, bool in_is_show_pick_again) {
  // Reports what was already done locally. The goods type and cost must be the ones pay_shop took,
  // so callers pass the same shop_price to both.
  return hero_connect_mgr::instance().pick(reward::GOODS, in_price.goods_type, in_price.cost, in_list, true,
                                           in_is_show_notice, in_is_show_pick_again, false);
}

bool util_pick::send_free(pick_type in_type, hero_enum::index in_index, bool in_is_show_notice,
                          bool in_is_show_pick_again) {
  // For a ticket, the pick type stands where the goods type goes and the cost is 1, matching the
  // single ticket pay_ticket removes.
  return hero_connect_mgr::instance().pick(reward::HERO_FREE, static_cast<int32_t>(in_type), 1, {in_index}, true,
                                           in_is_show_notice, in_is_show_pick_again, true);
}

// ---- the picks ------------------------------------------------------------------

// An empty pick list is found before paying, so nothing is taken for no hero.
bool util_pick::pick_random_paid(int32_t in_row, const char* in_reason, int32_t in_count) {
  shop_price price;
  // The throttle is tested before the price, so a tap that comes too soon never reaches the shop
  // link.
  if (!check_enable() || !shop_row(in_row, price)) return false;
  if (!can_draw()) return refuse("ERROR_NONE");
  if (!pay_shop(price, in_reason)) return false;
  std::vector<hero_enum::index> list;
  // A draw that gives NONE is skipped and does not end the loop. The same hero can appear twice in
  // the list, though not from two draws in a row.
  for (int32_t i = 0; i < in_count; ++i)
    if (const hero_enum::index drawn = pick_internal(); drawn != hero_enum::NONE) list.push_back(drawn);
  return !list.empty() && send_goods(price, list, false, true);
}

bool util_pick::pick_normal() { return pick_random_paid(HERO_PICK_NORMAL, "hero_pick", 1); }

// One charge of the row's price covers PICK_10_COUNT draws, which is 11 and not 10.
bool util_pick::pick_normal_10() { return pick_random_paid(HERO_PICK_NORMAL_10, "hero_pick_10", PICK_10_COUNT); }

bool util_pick::pick_normal_free() {
  if (!check_enable()) return false;
  // Both the ticket and the pick list are checked before pay_ticket, so neither refusal costs a
  // ticket. With no ticket and no pickable hero, the ticket notice is the one shown.
  if (!has_ticket(pick_type::NORMAL)) return refuse("FREE_SHORTAGE");
  if (!can_draw()) return refuse("ERROR_NONE");
  if (!pay_ticket(pick_type::NORMAL)) return false;
  const hero_enum::index drawn = pick_internal();
  return drawn != hero_enum::NONE && send_free(pick_type::NORMAL, drawn, false, true);
}

bool util_pick::pick_select_free(hero_enum::index in_index) {
  // The hero is checked before the throttle, so an invalid choice shows its notice even right
  // after another action.
  if (in_index == hero_enum::NONE || !local_data::instance().get_data_using_index(in_index))
    return refuse("ERROR_NONE");
  if (!check_enable()) return false;
  if (!has_ticket(pick_type::SELECT)) return refuse("FREE_SHORTAGE");
  // The order matters: take runs only once the ticket is spent. Ownership is not checked, so a
  // hero already owned gains a card.
  if (!pay_ticket(pick_type::SELECT) || !take(in_index)) return false;
  return send_free(pick_type::SELECT, in_index, false, false);
}

bool util_pick::pick_select_not_have(hero_enum::index in_index, bool in_is_show_notice) {
  if (in_index == hero_enum::NONE || !local_data::instance().get_data_using_index(in_index))
    return refuse("ERROR_NONE");
  if (!check_enable()) return false;
  // Tested before the price is looked up, so choosing an owned hero costs nothing.
  if (is_owned(in_index)) return refuse("HERO_PICK_FAIL_EXIST");
  shop_price price;
  if (!shop_row(HERO_PICK_SELECT_NOT_HAVE, price) || !pay_shop(price, "hero_pick") || !take(in_index)) return false;
  return send_goods(price, {in_index}, in_is_show_notice, true);
}

bool util_pick::pick_select_not_have_free(hero_enum::index in_index, bool in_is_show_notice) {
  if (!check_enable()) return false;
  // NONE asks for a random hero. The draw's list may include owned heroes, so the ownership
  // refusal below applies only to a hero the caller named.
  const bool is_random = in_index == hero_enum::NONE;
  const hero_enum::index hero = is_random ? get_random_hero_index() : in_index;
  if (hero == hero_enum::NONE || !local_data::instance().get_data_using_index(hero)) return refuse("ERROR_NONE");
  if (!is_random && is_owned(hero)) return refuse("HERO_PICK_FAIL_EXIST");
  if (!has_ticket(pick_type::SELECT_NOT_HAVE)) return refuse("FREE_SHORTAGE");
  if (!pay_ticket(pick_type::SELECT_NOT_HAVE) || !take(hero)) return false;
  return send_free(pick_type::SELECT_NOT_HAVE, hero, in_is_show_notice, false);
}

// ---- popups -----------------------------------------------------------------------

bool util_pick::pick_select_not_have_confirm(hero_enum::index in_index, std::function<void()> in_callback) {
  shop_price price;
  if (in_index == hero_enum::NONE || !in_callback || !shop_row(HERO_PICK_SELECT_NOT_HAVE, price)) return false;
  // Kept in a member because the popup calls onConfirm, which takes no hero or callback of its
  // own. A later confirm replaces the earlier callback.
  confirm_callback_ = std::move(in_callback);
  const util_mgr& util = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text("HERO_SELECT_CONFIRM");
  desc = ns_unit::util_str::replace(desc, "{0}", util.str_color(hero_mgr::instance().str_name_with_job(in_index), COLOR));
  desc = ns_unit::util_str::replace(
      desc, "{1}", util.str_color(ns_goods::goods_mgr::instance().str_cost(price.goods_type, price.cost, true), COLOR));
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &util_pick::onConfirm);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("HERO_PICK_SELECT_NOT_HAVE"), desc, ok, nullptr, {}, nullptr, lang.get_text("PICK"), true);
}

void util_pick::onConfirm(const logic::enums::obj_list&) {
  if (confirm_callback_) confirm_callback_();
}

bool util_pick::show_pick_prob() const {
  // Passing NONE and false counts the full normal list, so the odds shown depend on neither the
  // last draw nor a running tutorial.
  const auto rows = local_data::instance().get_pick_enable_hero_list(hero_enum::NONE, false, true);
  if (!rows || rows->empty()) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t count = static_cast<int32_t>(rows->size());
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text("HERO_PICK_PROB");
  desc = ns_unit::util_str::replace(desc, "{0}", util.str_num(count));
  // Divides as float to keep the fraction, then rounds to one decimal: 30 heroes give 3.33, shown
  // as 3.3, and 6 give 16.67, shown as 16.7. The empty check above keeps count from being zero.
  desc = ns_unit::util_str::replace(desc, "{1}", str_decimal(util.convert_decimal_point(100.0f / static_cast<float>(count), 1)));
  return ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("PICK_PROB"), desc, {}, nullptr, {}, nullptr,
                                                           true, false);
}

}  // namespace ns_unit::hero
