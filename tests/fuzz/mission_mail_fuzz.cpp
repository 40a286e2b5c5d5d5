// Any answer text, split as the transport does, handed to every answer
// handler of the missions, the daily missions, the mail box and the coupons
// (there is no transport: their sends and the server-error path send
// nothing). A reload answer that is refused or not whole leaves its store as
// it was; no store ever holds an entry under -1, no letter breaks the
// validity rule and no text is empty.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "composed_app.h"
#include "fuzz_support.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/http_connect.h"
#include "services/coupon_connect_mgr.h"
#include "services/message_box_connect_mgr.h"
#include "services/message_box_info_mgr.h"
#include "services/mission_connect_mgr.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_info_mgr.h"

namespace {

using ns_network::game_request;

// Result 1 and one whole list of the width after field 1.
bool is_whole_reload(const lib_network::packet* in_fields, int in_width) {
  return game_request::result_of(in_fields) == 1 && ns_network::answer_lists::are_whole(in_fields, 1, {in_width});
}

void check_no_negative_key(const std::vector<int32_t>& in_keys) {
  for (int32_t key : in_keys)
    if (key < 0) std::abort();
}

void check_letters() {
  const ns_message_box::message_box_info_mgr& store = ns_message_box::message_box_info_mgr::instance();
  for (int32_t no : store.index_list()) {
    const auto letter = store.get_item(no);
    if (!letter || letter->no() != no || letter->type() < 0 || letter->reward_type() == -1 ||
        letter->reward_index() < 0 || letter->reward_value() < 1)
      std::abort();
  }
  const ns_message_box::message_box_text_info_mgr& texts = ns_message_box::message_box_text_info_mgr::instance();
  for (int32_t type : texts.index_list())
    if (type < 0 || texts.get_text(type).empty()) std::abort();
}

void feed_missions(const lib_network::packet* in_answer) {
  ns_mission::mission::mission_connect_mgr& leveled = ns_mission::mission::mission_connect_mgr::instance();
  ns_mission::mission::mission_info_mgr& missions = ns_mission::mission::mission_info_mgr::instance();
  const std::vector<int32_t> held = missions.index_list();
  leveled.onMissionGetAns(in_answer);
  if (!is_whole_reload(in_answer, 3) && missions.index_list() != held) std::abort();
  leveled.onMissionUpdateAns(in_answer);
  leveled.onMissionTakeAns(in_answer);
  check_no_negative_key(missions.index_list());

  ns_mission::daily::mission_daily_connect_mgr& daily = ns_mission::daily::mission_daily_connect_mgr::instance();
  ns_mission::daily::mission_daily_info_mgr& entries = ns_mission::daily::mission_daily_info_mgr::instance();
  const std::vector<int32_t> daily_held = entries.index_list();
  daily.onMissionDailyGetAns(in_answer);
  if (!is_whole_reload(in_answer, 3) && entries.index_list() != daily_held) std::abort();
  daily.onMissionDailyUpdateAns(in_answer);
  daily.onMissionDailyTakeAns(in_answer);
  daily.onRefreshAns(in_answer);
  check_no_negative_key(entries.index_list());
}

void feed_mail(const lib_network::packet* in_answer) {
  ns_message_box::message_box_connect_mgr& mail = ns_message_box::message_box_connect_mgr::instance();
  ns_message_box::message_box_info_mgr& store = ns_message_box::message_box_info_mgr::instance();
  const std::vector<int32_t> held = store.index_list();
  mail.onMessageGetAns(in_answer);
  if (!is_whole_reload(in_answer, 5) && store.index_list() != held) std::abort();
  mail.onMessageTextGetAns(in_answer);
  mail.onCountGetAns(in_answer);
  mail.onTakeAns(in_answer);
  check_letters();
  ns_coupon::coupon_connect_mgr::instance().onCouponUseAns(in_answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<engine::app> app = fuzz_support::make_composed_app();
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  feed_missions(answer);
  feed_mail(answer);
  return 0;
}
