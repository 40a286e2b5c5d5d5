// Any answer behind a selector byte, handed to one of the party answers:
// the set ("party_set_req"), the refetch ("party_get3_req"), the load, the
// automatic set and the unequip answers (there is no transport: refetches
// and the server-error path send nothing). No handler may read outside the
// fields or crash, over a store that starts empty for every input.
#include <cstdint>
#include <vector>

#include "answer_handlers.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"

namespace {

using ns_party::party_connect_mgr;

const std::vector<fuzz_support::answer_handler>& handlers() {
  static const std::vector<fuzz_support::answer_handler> list = {
      [](const lib_network::packet* f) { party_connect_mgr::instance().onPartySetAns(f); },
      [](const lib_network::packet* f) { party_connect_mgr::instance().onPartyGetAns(f); },
      [](const lib_network::packet* f) { party_connect_mgr::instance().onPartyLoadAns(f); },
      [](const lib_network::packet* f) { party_connect_mgr::instance().onSetAutoAns(f); },
      [](const lib_network::packet* f) { party_connect_mgr::instance().onUnequipAns(f); },
  };
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  ns_party::party_info_mgr_my::instance().init();
  fuzz_support::run_selected_answer(data, size, handlers());
  return 0;
}
