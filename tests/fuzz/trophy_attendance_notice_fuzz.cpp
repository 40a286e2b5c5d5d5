// Any answer text, split as the transport does, handed to every answer
// handler of the trophies, the attendance, the notices and guides and the
// login events. A trophy refetch or a notice or guide answer that is
// refused or not whole leaves its store as it was; the player's store never
// holds a trophy below level 1, the attendance store never a reward its rule
// refuses, and a day below 1 changes no reached day.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "composed_app.h"
#include "fuzz_support.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/http_connect.h"
#include "services/attendance_connect_mgr.h"
#include "services/attendance_info_mgr.h"
#include "services/event_connect_mgr.h"
#include "services/game_notice_connect_mgr.h"
#include "services/game_notice_info.h"
#include "services/trophy_connect_mgr.h"
#include "services/trophy_info.h"

namespace {

using ns_network::game_request;

bool is_whole_reload(const lib_network::packet* in_fields, int in_width) {
  return game_request::result_of(in_fields) == 1 && ns_network::answer_lists::are_whole(in_fields, 1, {in_width});
}

void feed_trophies(const lib_network::packet* in_answer) {
  ns_trophy::trophy_connect_mgr& trophies = ns_trophy::trophy_connect_mgr::instance();
  const ns_trophy::trophy_info_mgr& store = ns_trophy::trophy_info_mgr_my::instance();
  const std::vector<int32_t> held = store.index_list();
  trophies.onTrophyGetAns(in_answer);
  if (!is_whole_reload(in_answer, 2) && store.index_list() != held) std::abort();
  trophies.onTrophyAddAns(in_answer);
  trophies.onLvAddAns(in_answer);
  for (int32_t index : store.index_list())
    if (index < 0 || store.get_level(index) < 1) std::abort();
}

void feed_attendance(const lib_network::packet* in_answer) {
  ns_attendance::attendance_info_mgr& store = ns_attendance::attendance_info_mgr::instance();
  const int32_t day_before = store.current_day();
  ns_attendance::attendance_connect_mgr::instance().onRefreshAns(in_answer);
  if (game_request::int_at(in_answer, 2) < 1 && store.current_day() != day_before) std::abort();
  for (int32_t day : store.index_list()) {
    const auto info = store.get_item(day);
    if (day < 1 || !info || info->reward_value() < 1 || info->reward_index() < 0 || info->reward_type() == -1)
      std::abort();
  }
}

void feed_notices(const lib_network::packet* in_answer) {
  ns_game_notice::game_notice_connect_mgr& notices = ns_game_notice::game_notice_connect_mgr::instance();
  for (ns_game_notice::notice_store* store : {static_cast<ns_game_notice::notice_store*>(
                                                  &ns_game_notice::game_notice_info_mgr::instance()),
                                              static_cast<ns_game_notice::notice_store*>(
                                                  &ns_game_notice::game_guide_info_mgr::instance())}) {
    const std::vector<int32_t> held = store->index_list();
    if (store == &ns_game_notice::game_notice_info_mgr::instance())
      notices.onNoticeGetAns(in_answer);
    else
      notices.onGuideGetAns(in_answer);
    if (!is_whole_reload(in_answer, 6) && store->index_list() != held) std::abort();
    for (int32_t key : store->index_list()) {
      const auto row = store->get_item(key);
      if (!row) std::abort();
      const std::string url = row->url();
      if (!url.empty() && !ns_game_notice::is_openable_url(url)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<engine::app> app = fuzz_support::make_composed_app();
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  feed_trophies(answer);
  feed_attendance(answer);
  feed_notices(answer);
  ns_event::event_connect_mgr::instance().onEventAns(answer);
  return 0;
}
