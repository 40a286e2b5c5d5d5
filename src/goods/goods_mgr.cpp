/*
 * Routes each request by reward type: GOODS goes to the user's wallet, and the rest goes through
 * the table of counted kinds. Changes pass a shared argument check, then an index check, and only
 * then narrow the amount to 32 bits for the store. Reads apply looser index rules than changes.
 * When a subtraction of a counted kind fails, this code also opens the popup, whose text it fills
 * from the amount held at that moment.
 */
#include "goods/goods_mgr.h"

#include <limits>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_kinds.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_goods {
namespace {

using ns_reward::reward_enum;
// Kept as a 64-bit value so amounts are compared before narrowing, and so std::min sees two
// arguments of one type.
constexpr int64_t COUNT_MAX = std::numeric_limits<int32_t>::max();

// Tests the upper end only; callers run is_valid_change first, which refuses negative indices.
bool is_wallet_index(int32_t in_index) { return in_index <= goods_enum::KEY_STONE; }

// The kind of a counted change; null for an unknown type or an index past its highest.
const goods_kind* counted_kind(int32_t in_type, int32_t in_index) {
  const goods_kind* kind = find_goods_kind(in_type);
  return kind && in_index <= kind->highest_index ? kind : nullptr;
}

}  // namespace

goods_mgr& goods_mgr::instance() {
  static goods_mgr mgr;
  return mgr;
}

bool goods_mgr::is_valid_change(int32_t in_type, int32_t in_index, int64_t in_value) {
  return in_type != reward_enum::NONE && in_index >= 0 && in_value >= 0;
}

// CASH passes here, since its index lies within the wallet's range, although the wallet stores no
// amount for it.
bool goods_mgr::is_settable(int32_t in_type, int32_t in_index, int64_t in_value) const {
  if (!is_valid_change(in_type, in_index, in_value)) return false;
  return in_type == reward_enum::GOODS ? is_wallet_index(in_index) : counted_kind(in_type, in_index) != nullptr;
}

bool goods_mgr::set_goods(int32_t in_type, int32_t in_index, int64_t in_value) {
  if (!is_settable(in_type, in_index, in_value)) return false;
  if (in_type == reward_enum::GOODS) return ns_user::user_info_mgr::instance().set_goods(in_index, in_value);
  // The lookup cannot be null here, as is_settable has just found the same row. Clamping comes
  // before the cast: 2147483648 is stored as 2147483647 instead of turning negative.
  return counted_kind(in_type, in_index)->set(in_index, static_cast<int32_t>(std::min(in_value, COUNT_MAX)));
}

bool goods_mgr::add_goods(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason,
                          bool in_need_after_process, bool in_is_send_server) {
  if (!is_valid_change(in_type, in_index, in_value)) return false;
  if (in_type == reward_enum::GOODS)
    return is_wallet_index(in_index) && ns_user::user_info_mgr::instance().add_goods(
                                            in_index, in_value, in_reason, in_need_after_process, in_is_send_server);
  const goods_kind* kind = counted_kind(in_type, in_index);
  // Unlike a server value, a change that is too large is refused whole, because applying part of
  // it would misstate what was gained.
  if (!kind || in_value > COUNT_MAX) return false;
  return kind->add(in_index, static_cast<int32_t>(in_value), in_need_after_process, in_is_send_server, in_reason);
}

bool goods_mgr::sub_goods(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason,
                          bool in_need_after_process, bool in_is_send_server, bool in_use_shortage_popup) {
  if (!is_valid_change(in_type, in_index, in_value)) return false;
  // The wallet receives the popup flag too and handles its own shortage, so this branch returns
  // without reaching the popup call below.
  if (in_type == reward_enum::GOODS)
    return is_wallet_index(in_index) &&
           ns_user::user_info_mgr::instance().sub_goods(in_index, in_value, in_reason, in_need_after_process,
                                                        in_is_send_server, in_use_shortage_popup);
  const goods_kind* kind = counted_kind(in_type, in_index);
  if (!kind || in_value > COUNT_MAX) return false;
  if (kind->sub(in_index, static_cast<int32_t>(in_value), in_need_after_process, in_is_send_server, in_reason))
    return true;
  // The result stays false even when the popup opens; callers must not take the popup for a
  // completed payment.
  if (in_use_shortage_popup && kind->shortage_popup) show_shortage_popup(in_type, in_index, in_value);
  return false;
}

int64_t goods_mgr::get_value(int32_t in_type, int32_t in_index) const {
  if (in_type == reward_enum::NONE || in_index < 0) return -1;
  if (in_type == reward_enum::GOODS) return ns_user::user_info_mgr::instance().get_goods(in_index);
  const goods_kind* kind = find_goods_kind(in_type);
  // The highest index is not consulted for reads: SOUL_STONE 9 is past its highest, 3, yet reaches
  // the store and reads 0.
  if (!kind || (kind->is_single_entry && in_index != 0)) return -1;
  return kind->get(in_index);
}

bool goods_mgr::show_shortage_popup(int32_t in_type, int32_t in_index, int64_t in_needed) const {
  if (in_type == reward_enum::NONE) return false;
  if (in_type == reward_enum::GOODS)
    return links_.show_goods_shortage_popup && links_.show_goods_shortage_popup(in_index, in_needed);
  return ns_popup::popup_mgr::instance().show_common_popup("", str_shortage(in_type, in_index, in_needed), {},
                                                           nullptr, {}, nullptr, true, false);
}

std::string goods_mgr::str_shortage(int32_t in_type, int32_t in_index, int64_t in_needed) const {
  const util_mgr& util = util_mgr::instance();
  std::string text = lang_mgr::instance().get_text("NOT_ENOUGH_GOODS");
  // Last placeholder first, so a name holding "{2}" is not filled in again.
  fill_text(text, "{3}", util.str_num(in_needed));
  // Reads the held amount afresh, so call this after the failed subtraction, which has left the
  // amount unchanged.
  fill_text(text, "{2}", util.str_color(util.str_num(get_value(in_type, in_index)), SHORTAGE_COLOR));
  fill_text(text, "{1}", std::string());
  fill_text(text, "{0}", links_.str_reward_name ? links_.str_reward_name(in_type, in_index) : std::string());
  return text;
}

bool goods_mgr::reset_goods() {
  ns_user::user_info_mgr::instance().reset();
  for (const goods_kind& kind : goods_kinds()) kind.reset();
  return true;
}

}  // namespace ns_goods
