/*
 * Sends a coupon code and turns the server's answer into what the player sees. A refusal ends in a
 * toast, while a success requests the mail count and opens a popup whose confirm leads on to the
 * mail box. The manager keeps no state of its own, so the waiting state belongs to the popup that
 * called coupon_use.
 */
#include "services/coupon_connect_mgr.h"

#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "services/message_box_connect_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_coupon {
namespace {

using ns_network::game_request;
using popup_index = ns_popup::popup_enum::index;

// The red toast of each refusal; any other code shows "ERROR_NONE".
const char* error_key(int32_t in_result) {
  switch (in_result) {
    case 2:
    case 3: return "COUPON_ERROR_NOT_EXIST_COUPON";
    case 4: return "COUPON_ERROR_DATE_OVER";
    case 5: return "COUPON_ERROR_ALREADY_USED";
    case 6: return "COUPON_ERROR_ALREADY_USED_TYPE";
    default: return "";
  }
}

bool show_success_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_move;
  // The callback captures nothing and goes through instance(), so it does not depend on this
  // function's locals when the player confirms later.
  subscription handle =
      on_move.connect([](const logic::enums::obj_list&) { coupon_connect_mgr::instance().onMessageBoxMove(); });
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("OPTION_COUPON"),
                                                                   lang.get_text("COUPON_USE_SUCC"), on_move, nullptr,
                                                                   {}, nullptr, lang.get_text("CONFIRM"), true);
}

}  // namespace

coupon_connect_mgr& coupon_connect_mgr::instance() {
  static coupon_connect_mgr mgr;
  return mgr;
}

bool coupon_connect_mgr::coupon_use(const std::string& in_code) {
  if (in_code.empty()) return false;
  // The answer is bound to the singleton, not to the popup, so closing the popup while the request
  // runs leaves the answer a valid target.
  return game_request()
      .add("coupon", in_code)
      .add_db_idx()
      .send(ns_network::packet_enum::COUPON_USE_REQ,
            ns_network::answer_rows::bind_answer(coupon_connect_mgr::instance(), &coupon_connect_mgr::onCouponUseAns),
            true, true);
}

void coupon_connect_mgr::onCouponUseAns(const lib_network::packet* in_fields) {
  // Both calls come before the result is looked at, so a refusal ends the waiting just as a
  // success does; without the click reset the coupon popup would go on ignoring confirms.
  ns_network::session::instance().hide_loading();
  game_event_mgr::instance().dispatch_click_reset();
  const int32_t result = game_request::result_of(in_fields);
  if (result == 1) {
    ns_message_box::message_box_connect_mgr::instance().count_get();
    show_success_popup();
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice(error_key(result));
}

void coupon_connect_mgr::onMessageBoxMove() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(popup_index::COUPON_USE, true);
  popups.hide(popup_index::OPTION, true);
  popups.show(popup_index::MESSAGE_BOX, nullptr);
}

}  // namespace ns_coupon
