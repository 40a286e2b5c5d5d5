// Any answer behind a selector byte, handed to one of the stage answers
// (clear, fail, the progress list of "stage_get3_req", the reward and the
// level 11 catch-up receipts) or the idle stay's occupy and claim answers,
// over the packaged stage table and a little progress (there is no
// transport: what a handler would send is refused). No handler may read
// outside the fields or crash; every progress entry held afterwards names a
// stage index of 0 or more.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answer_handlers.h"
#include "world_map/offline_mode_connect_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/util_save.h"

namespace {

using map::stage_connect_mgr;
using ns_offline_mode::offline_mode_connect_mgr;

const std::vector<fuzz_support::answer_handler>& handlers() {
  static const std::vector<fuzz_support::answer_handler> list = {
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageClearAns(f, 1, true); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageFailAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageGetAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onRewardReceiveAns(f); },
      [](const lib_network::packet* f) { stage_connect_mgr::instance().onStageReward11ReceiveAns(f); },
      [](const lib_network::packet* f) { offline_mode_connect_mgr::instance().onOfflineModeSetAns(f); },
      [](const lib_network::packet* f) { offline_mode_connect_mgr::instance().onRewardTakeAns(f); },
  };
  return list;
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
  fuzz_support::run_selected_answer(data, size, handlers());
  for (int32_t index : progress.index_list())
    if (index < 0) std::abort();
  return 0;
}
