// Any answer behind a selector byte, handed to one of the stage answers
// (clear, fail, the progress list of "stage_get3_req", the reward and the
// level 11 catch-up receipts) or the idle stay's occupy and claim answers,
// over the packaged stage table and a little progress (there is no
// transport: what a handler would send is refused). No handler may read
// outside the fields or crash; every progress entry held afterwards names a
// stage index of 0 or more; and an answer the handler must refuse (a result
// other than 1; for "stage_get3_req" also a list not whole) leaves the
// progress and the idle stay as they were.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answer_handlers.h"
#include "frame/game_info_mgr.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_save.h"

namespace {

using map::stage_connect_mgr;
using ns_network::game_request;
using ns_offline_mode::offline_mode_connect_mgr;

constexpr size_t STAGE_GET = 2;
// "stage_get3_req"'s lists: progress rows, then reward rows.
constexpr int STAGE_ROW_WIDTH = 4;
constexpr int REWARD_ROW_WIDTH = 2;

const std::vector<fuzz_support::answer_handler>& handlers() {
  static const std::vector<fuzz_support::answer_handler> list = {
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageClearAns(f, 1, true); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageFailAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageGetAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onRewardReceiveAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageReward11ReceiveAns(f); },
      [](const lib_network::packet* f) { offline_mode_connect_mgr::instance().onOfflineModeSetAns(f, false); },
      [](const lib_network::packet* f) { offline_mode_connect_mgr::instance().onRewardTakeAns(f); },
  };
  return list;
}

// Every progress entry's fields, then the idle stay's stage and time.
std::vector<int32_t> snapshot() {
  std::vector<int32_t> out;
  map::stage_info_mgr& progress = map::stage_info_mgr::instance();
  for (int32_t index : progress.index_list()) {
    const map::stage_info_ptr entry = progress.get_item(index, false);
    if (!entry) std::abort();
    out.insert(out.end(), {index, entry->lv(), entry->lv_for_reward(), entry->clear_time()});
    out.push_back(static_cast<int32_t>(entry->reward_index_list().size()));
    out.insert(out.end(), entry->reward_index_list().begin(), entry->reward_index_list().end());
  }
  out.push_back(game_info_mgr::instance().offline_mode_stage_index());
  out.push_back(game_info_mgr::instance().offline_mode_time());
  return out;
}

bool is_refused(size_t in_which, const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1) return true;
  return in_which == STAGE_GET &&
         !ns_network::answer_lists::are_whole(in_fields, 1, {STAGE_ROW_WIDTH, REWARD_ROW_WIDTH});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  static const bool loaded = map::util_save::load(false);
  (void)loaded;
  map::stage_info_mgr& progress = map::stage_info_mgr::instance();
  progress.reset();
  progress.load_from_server(0, 6, 5, 40);
  progress.load_from_server(1, 3, 2, 40);
  stage_connect_mgr::instance().reset_reserved();
  offline_mode_connect_mgr::instance().reset_reserved();
  const std::vector<int32_t> before = snapshot();
  const fuzz_support::selected_answer input = fuzz_support::split_answer(data, size, handlers().size());
  handlers()[input.which](input.answer());
  if (is_refused(input.which, input.answer()) && snapshot() != before) std::abort();
  for (int32_t index : progress.index_list())
    if (index < 0) std::abort();
  return 0;
}
