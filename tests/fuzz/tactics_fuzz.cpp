// Any answer text: split as the transport does, handed to the
// "tactics_get_req" answer, the "tactics_set_req" answer and the tactics
// section reader. None reads outside the fields; the reader stops on the
// field array; a get answer whose section is not whole rows closed by "end"
// leaves the store as it was.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "network/answer_lists.h"
#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_info_mgr.h"
#include "engine/diagnostics.h"
#include "frame/util_mgr.h"
#include "fuzz_support.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"

namespace {

constexpr int SCENE = 2, HERO = 1, ACTION = 0, ORDER = 0;
constexpr int MARK = 12345;  // a type no server sends

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  if (!fields) return 0;
  ns_tactics::tactics_info_mgr_my& store = ns_tactics::tactics_info_mgr_my::instance();
  ns_tactics::tactics_connect_mgr& mgr = ns_tactics::tactics_connect_mgr::instance();

  store.init();
  store.set_type(SCENE, HERO, ACTION, ORDER, MARK, false, false);
  mgr.onTacticsGetAns(&*fields);
  const bool whole = fields->size() >= 2 && util_mgr::instance().convert_to_int(*fields, 1, -1) == 1 &&
                     ns_network::answer_lists::list_end(*fields, 1, ns_tactics::tactics_connect_mgr::ROW_WIDTH) >= 0;
  if (!whole && store.get_type(SCENE, HERO, ACTION, ORDER) != MARK) std::abort();
  mgr.onTacticsSetAns(&*fields);

  if (fields->size() < 2) return 0;  // no section to read
  int index = 1;
  mgr.tactics_retrieve(&*fields, index);
  if (index < 1 || static_cast<size_t>(index) >= fields->size()) std::abort();
  return 0;
}
