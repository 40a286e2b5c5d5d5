// Any answer behind a selector byte, handed to one of the party answers:
// the set ("party_set_req"), the refetch ("party_get3_req"), the load, the
// automatic set and the unequip answers (there is no transport: refetches
// and the server-error path send nothing). No handler may read outside the
// fields or crash, and an answer the handler must refuse (a result other
// than 1; for the refetch also an unreadable scene or a list not whole)
// leaves the sets the input started from as they were.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answer_handlers.h"
#include "frame/scene_enum.h"
#include "frame/serializer.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "parties/party_connect_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_packet.h"

namespace {

using ns_network::game_request;
using ns_party::party_connect_mgr;
using widths = ns_party::util_packet_retrieve;

enum handler : size_t { SET, GET, LOAD, SET_AUTO, UNEQUIP };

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

// A few placements and a current set, so that a wipe shows.
const std::vector<uint8_t>& starting_sets() {
  static const std::vector<uint8_t> bytes = [] {
    using S = ns_scene::scene_enum;
    ns_party::party_info_mgr::saved_data data;
    data.items = {{S::GAME, 2, 0, 0, 31}, {S::GAME, 2, 0, 1, 3}, {S::GAME, 2, 1, 1, 5}, {S::PVP_BASIC, 1, 2, 0, 0}};
    return serializer::SerializeRecord(data);
  }();
  return bytes;
}

// Whether the handler must leave the sets alone: the set, automatic set
// and unequip answers never touch them; the others only on a whole answer.
bool keeps_sets(size_t in_which, const lib_network::packet* in_fields) {
  if (in_which == SET || in_which == SET_AUTO || in_which == UNEQUIP) return true;
  if (game_request::result_of(in_fields) != 1) return true;
  if (in_which != GET) return false;
  return !game_request::parsed_int_at(in_fields, 2) ||
         !ns_network::answer_lists::are_whole(in_fields, 2, {widths::ROW_WIDTH, widths::ROW_WIDTH, widths::SET_ROW_WIDTH});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  ns_party::party_info_mgr_my& store = ns_party::party_info_mgr_my::instance();
  // Loading the sets builds the whole store, most of a run's cost, so it is
  // done again only after a handler that may have changed them. The load
  // starts from empty sets itself; what they hold after it is the same for
  // every input, so it is written once.
  static bool changed = true;
  if (changed && !store.load_from_data(starting_sets())) std::abort();
  static const std::vector<uint8_t> before = store.save_to_data();
  const fuzz_support::selected_answer input = fuzz_support::split_answer(data, size, handlers().size());
  handlers()[input.which](input.answer());
  changed = !keeps_sets(input.which, input.answer());
  if (!changed && store.save_to_data() != before) std::abort();
  return 0;
}
