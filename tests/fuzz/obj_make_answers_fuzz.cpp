// Any answer text behind a selector byte: the add, fetch, slot and take
// answers of object making, or one of the two row readers on their own (the
// login's steps). A fetch answer that is refused or whose rows are not whole
// up to "end" leaves the store as it was; a reader leaves its index inside
// the fields; every job is of a recipe the table has, and every slot of a job
// is 0 or more; the pending basic-info count ends where it started.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "network/answer_lists.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "fuzz_support.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_tables.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"
#include "network/session.h"

namespace {

using ns_obj_make::obj_make_connect_mgr;
using ns_obj_make::obj_make_info_mgr;

// The jobs as "index:count:max:seconds:new:slot=item,..." texts, checking each on the way.
std::vector<std::string> jobs() {
  const obj_make_info_mgr& store = obj_make_info_mgr::instance();
  std::vector<std::string> out;
  for (int32_t index : store.index_list()) {
    const auto job = store.get_item(index);
    if (!job || job->index() != index) std::abort();
    std::string row = std::to_string(index) + ":" + std::to_string(job->count()) + ":" +
                      std::to_string(job->count_max()) + ":" + std::to_string(job->remain_sec()) + ":" +
                      std::to_string(job->is_new());
    for (int32_t slot : job->ingredient_index_list()) {
      if (slot < 0) std::abort();
      row += ":" + std::to_string(slot) + "=" + std::to_string(job->get_ingredient_item(slot)->inventory_index());
    }
    out.push_back(std::move(row));
  }
  return out;
}

void check_reader(int (obj_make_connect_mgr::*in_reader)(const lib_network::packet*, int&) const,
                  const lib_network::packet& in_fields) {
  int index = 0;
  (obj_make_connect_mgr::instance().*in_reader)(&in_fields, index);
  if (index < 0 || static_cast<size_t>(index) >= in_fields.size()) std::abort();
}

bool is_whole_fetch(const lib_network::packet& in_fields) {
  if (in_fields.size() < 2 || util_mgr::instance().convert_to_int(&in_fields, 1) != 1) return false;
  const int jobs_end = ns_network::answer_lists::list_end(in_fields, 1, 5);
  return jobs_end >= 0 && ns_network::answer_lists::list_end(in_fields, jobs_end, 3) >= 0;
}

void load_recipes() {
  const std::filesystem::path& dir = fuzz_support::scratch_dir();
  fuzz_support::write_file(dir / "data/obj_make.json",
                           R"({"infos":[{"i":0,"p":72,"c":3,"r_t":3,"r_i":5,"r_v":1},)"
                           R"({"i":1,"p":24,"c":-1,"r_t":0,"r_i":1,"r_v":2}]})");
  fuzz_support::write_file(dir / "data/obj_make_condition.json",
                           R"({"infos":[{"b_i":0,"t":3,"v_mi":1,"v_ma":2},)"
                           R"({"b_i":1,"t":4,"s_t1":0,"s_t2":3,"v_mi":1,"v_ma":50}]})");
  engine::set_content_dir(dir.string());
  ns_obj_make::local_data::instance().load_data();
  ns_obj_make::local_condition_data::instance().load_data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::app app;
  static const bool ready = [] {
    engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    load_recipes();
    return true;
  }();
  (void)ready;
  const fuzz_support::selected input = fuzz_support::select(fuzz_support::as_text(data, size), 6);
  const auto fields = lib_network::http_connect::retrieve_packet(input.rest);
  if (!fields || fields->empty()) return 0;
  obj_make_info_mgr& store = obj_make_info_mgr::instance();
  store.reset_items();
  store.load_from_server(0, 1, 3, 600, true);
  store.load_from_server(1, 0, -1, -999999999, false);
  store.add_ingredient_item(0, 0, 3, 9, false, false);
  const std::vector<std::string> before = jobs();
  ns_network::session& session = ns_network::session::instance();
  const int pending = session.send_basic_info_count();
  obj_make_connect_mgr& connect = obj_make_connect_mgr::instance();
  switch (input.which) {
    case 0: connect.onObjMakeAddAns(&*fields); break;
    case 1:
      session.send_basic_info();
      connect.onObjMakeGetAns(&*fields);
      if (!is_whole_fetch(*fields) && jobs() != before) std::abort();
      if (session.send_basic_info_count() != pending) std::abort();
      break;
    case 2: connect.onObjMakeEquipmentSetAns(&*fields); break;
    case 3: connect.onObjMakeRewardTakeAns(&*fields); break;
    case 4: check_reader(&obj_make_connect_mgr::obj_make_retrieve, *fields); break;
    default: check_reader(&obj_make_connect_mgr::obj_make_equipment_retrieve, *fields); break;
  }
  for (const std::string& row : jobs())
    if (row.rfind("0:", 0) != 0 && row.rfind("1:", 0) != 0) std::abort();
  session.reset();
  return 0;
}
