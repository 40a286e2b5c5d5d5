// Any answer text, split as the transport does, handed to every hero answer
// handler and row reader (there is no transport: pushes, refetches and the
// server-error path send nothing). The readers stay inside the fields; a
// refetch that is refused or not whole rows closed by "end" leaves the store
// as it was; a review page whose review or like rows are not whole raises no
// page; the store never holds a hero the table lacks.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/answer_lists.h"
#include "engine/diagnostics.h"
#include "engine/text_resource.h"
#include "frame/util_mgr.h"
#include "fuzz_support.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"

namespace {

using ns_unit::hero::hero_enum;
using ns_unit::hero::util_packet_retrieve;

// Heroes 0..9 in the table; a row naming any other hero is unknown.
void load_table() {
  std::string rows;
  for (int i = 0; i < 10; ++i)
    rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"b_h":300,"p_e":1})";
  fuzz_support::write_file(fuzz_support::scratch_dir() / "data" / "hero.json", R"({"infos":[)" + rows + "]}");
  engine::set_content_dir(fuzz_support::scratch_dir().string());
  if (ns_unit::hero::local_data::instance().load_data() != 1) std::abort();
}

std::vector<std::pair<int, int>> snapshot() {
  const ns_unit::hero::hero_info_mgr_my& store = ns_unit::hero::hero_info_mgr_my::instance();
  std::vector<std::pair<int, int>> out;
  for (hero_enum::index key : store.index_list()) {
    if (key < 0 || key >= 10) std::abort();
    out.emplace_back(key, store.get_exp(key));
  }
  return out;
}

bool is_ok(const lib_network::packet& in_fields) {
  return in_fields.size() >= 2 && util_mgr::instance().convert_to_int(in_fields, 1, -1) == 1;
}

bool reviews_whole(const lib_network::packet& in_fields) {
  const int reviews = ns_network::answer_lists::list_end(in_fields, 2, util_packet_retrieve::REVIEW_ROW_WIDTH);
  return reviews >= 0 &&
         ns_network::answer_lists::list_end(in_fields, reviews, util_packet_retrieve::LIKE_ROW_WIDTH) >= 0;
}

void check_index(int in_index, const lib_network::packet& in_fields) {
  if (in_index < 0 || static_cast<size_t>(in_index) >= in_fields.size()) std::abort();
}

void check_readers(const lib_network::packet& in_fields) {
  ns_unit::hero::hero_connect_mgr& connect = ns_unit::hero::hero_connect_mgr::instance();
  if (in_fields.size() < 3) return;  // no list to read
  int index = 1;
  connect.hero_retrieve(&in_fields, index);
  check_index(index, in_fields);
  ns_unit::hero::hero_review_list list;
  index = 2;
  connect.review_retrieve(&in_fields, index, hero_enum::RACHAEL, &list);
  check_index(index, in_fields);
  connect.review_like_retrieve(&in_fields, index, &list);
  check_index(index, in_fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
    load_table();
    return true;
  }();
  (void)ready;
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  ns_unit::hero::hero_info_mgr_my& store = ns_unit::hero::hero_info_mgr_my::instance();
  ns_unit::hero::hero_connect_mgr& connect = ns_unit::hero::hero_connect_mgr::instance();
  store.reset();
  store.load_from_server(hero_enum::ANNA, 500, 2, 0, 0, 0, 1, 0, false);

  const auto before = snapshot();
  connect.onGetAns(answer);
  if ((!answer || !is_ok(*answer) ||
       ns_network::answer_lists::list_end(*answer, 1, util_packet_retrieve::HERO_ROW_WIDTH) < 0) &&
      snapshot() != before)
    std::abort();

  int pages = 0;
  auto sub = ns_unit::hero::hero_mgr::instance().event_review_refresh.connect(
      [&pages](hero_enum::index, const ns_unit::hero::hero_review_list*) { ++pages; });
  connect.onReviewGetAns(answer);
  if (pages > 0 && (!answer || !is_ok(*answer) || !reviews_whole(*answer))) std::abort();

  for (auto handler : {&ns_unit::hero::hero_connect_mgr::onPickAns, &ns_unit::hero::hero_connect_mgr::onAddAns,
                       &ns_unit::hero::hero_connect_mgr::onExpAddAns, &ns_unit::hero::hero_connect_mgr::onSyncAns,
                       &ns_unit::hero::hero_connect_mgr::onStarAddAns,
                       &ns_unit::hero::hero_connect_mgr::onAwakeningAddAns,
                       &ns_unit::hero::hero_connect_mgr::onTranscedenceAddAns,
                       &ns_unit::hero::hero_connect_mgr::onGoldAwakeningAddAns,
                       &ns_unit::hero::hero_connect_mgr::onReviewSetAns,
                       &ns_unit::hero::hero_connect_mgr::onReviewLikeSetAns,
                       &ns_unit::hero::hero_connect_mgr::onReviewScoreGetAns,
                       &ns_unit::hero::hero_connect_mgr::onComposeAns})
    (connect.*handler)(answer);
  snapshot();
  if (answer) check_readers(*answer);
  snapshot();
  return 0;
}
