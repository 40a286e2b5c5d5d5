/*
 * Owns the table of all stages, reads and writes it as bytes, and passes what it finds in the
 * stages on to other managers. A load replaces the whole table and then runs set_after_load, which
 * completes each stage, registers the special kinds by their sub type and sets the total counts
 * for the statistics. Adding and removing stages works directly on the table, while link questions
 * and edits go through a util_connect made for the single call.
 */
#include "world_map/stage_data_mgr.h"

#include "frame/util_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/reward_stat.h"
#include "world_map/util_connect.h"
#include "world_map/world_map_links.h"

namespace map {
namespace {

using stat_type = map_enum::stat_type;
using reward_type = ns_reward::reward_enum::type;

// The links are optional callbacks; one that is not set is skipped silently.
template <class F, class... A>
void call(const F& in_link, A... in_args) {
  if (in_link) in_link(in_args...);
}

}  // namespace

stage_data_mgr& stage_data_mgr::instance() {
  static stage_data_mgr mgr;
  return mgr;
}

stage_data_ptr stage_data_mgr::get_item(int32_t in_index) const {
  return in_index < 0 ? nullptr : items_.get_item(in_index);
}

int32_t stage_data_mgr::get_max_lv(int32_t in_index) const {
  const auto stage = get_item(in_index);
  return stage ? stage->max_lv() : -1;
}

bool stage_data_mgr::load(const std::vector<uint8_t>* in_bytes) {
  if (!in_bytes) {
    last_error_ = "no bytes at root";
    return false;
  }
  // Reads into a local table, so a failed read leaves the current stages in place and only
  // last_error_ tells why.
  stage_file::table read;
  if (stage_file::read(in_bytes->data(), in_bytes->size(), read, last_error_) != 1) return false;
  items_ = std::move(read);
  last_error_.clear();
  // Must follow the move, because it walks items_.
  set_after_load();
  return true;
}

std::optional<std::vector<uint8_t>> stage_data_mgr::save() const {
  std::vector<uint8_t> bytes;
  // A failed write gives nullopt, so partly written bytes never reach the caller.
  if (stage_file::write(items_, bytes) != 1) return std::nullopt;
  return bytes;
}

void stage_data_mgr::set_after_load() {
  int normal_count = 0;
  stat_counts counts{};
  // A place stays bound only to a stage of the table just read.
  ns_holly::holly_mgr::instance().reset_stage_index();
  for (int32_t key : items_.index_list()) {
    stage_data& stage = *items_.get_item(key);
    // Order matters: the guild default must be in place before check_exception looks at it. The
    // result of the check is not used, so a stage that breaks a rule is logged but still
    // registered and counted.
    stage.set_after_load();
    stage.reset_str();
    stage.check_exception();
    register_stage(stage, normal_count);
    count_rewards(stage, counts);
  }
  map_stat_info_mgr& stats = map_stat_info_mgr::instance();
  // The tallies start from zero on each run and are set as totals, so loading twice does not
  // double them.
  for (stat_type type : {stat_type::REWARD_BOX, stat_type::FLAG, stat_type::TROPHY, stat_type::OBJ_MAKE})
    stats.set_total_count(type, counts[static_cast<size_t>(type)]);
  stats.set_total_count(stat_type::STAGE, normal_count);
  stats.set_total_count(stat_type::STAGE_15, normal_count);
}

void stage_data_mgr::register_stage(const stage_data& in_stage, int& io_normal_count) {
  const world_map_links& links = world_map_links::instance();
  const int32_t sub = in_stage.stage_sub_type();
  // NORMAL stages are only counted. DUNGEON, DARK_EYE and HOLLY stages are filed under their sub
  // type, for HOLLY a scene index, while INFINITY_TOWER passes just the stage index.
  switch (in_stage.stage_type()) {
    case map_enum::stage_type::NORMAL: ++io_normal_count; break;
    case map_enum::stage_type::DUNGEON: call(links.set_dungeon_stage_index, sub, in_stage.index()); break;
    case map_enum::stage_type::DARK_EYE: call(links.set_dark_eye_stage_index, sub, in_stage.index()); break;
    case map_enum::stage_type::INFINITY_TOWER: call(links.set_infinity_tower_stage_index, in_stage.index()); break;
    case map_enum::stage_type::HOLLY:
      ns_holly::holly_mgr::instance().set_stage_index(static_cast<ns_scene::scene_enum::index>(sub), in_stage.index());
      break;
    default: break;
  }
}

void stage_data_mgr::count_rewards(const stage_data& in_stage, stat_counts& io_counts) {
  const world_map_links& links = world_map_links::instance();
  for (int32_t key : in_stage.reward_index_list()) {
    const auto entry = in_stage.get_reward_item(key);
    if (!entry || !entry->is_valid()) continue;
    // Tests the link before calling it. A known recipe learns the stage and level that give it,
    // and the entry then still goes on to the count below.
    if (entry->type() == reward_type::OBJ_MAKE && links.has_recipe && links.has_recipe(entry->index()))
      call(links.set_recipe_stage, entry->index(), in_stage.index(), entry->stage_lv());
    const stat_type stat = reward_stat_of(*entry);
    if (stat != stat_type::NONE) count_stat(io_counts, stat);
  }
}

stage_data_ptr stage_data_mgr::add_item() {
  // An empty table starts at index 0 without a search. A negative index means none was found, and
  // nothing is added.
  const int32_t index = items_.count() == 0 ? 0 : util_mgr::instance().find_new_index(&items_.index_list());
  if (index < 0) return nullptr;
  auto stage = std::make_shared<stage_data>(index);
  items_.add(index, stage);
  return stage;
}

bool stage_data_mgr::remove_item(int32_t in_index) {
  const auto stage = get_item(in_index);
  if (!stage) return false;
  // Neighbours drop their side first, while this stage's lists still name them. Removing 5 between
  // 4 and 6 takes 5 out of the next list of 4 and the prev list of 6. Neighbours not in the table
  // are skipped.
  for (int32_t prev : stage->stage_index_prev_list())
    if (const auto other = get_item(prev)) other->remove_stage_next(in_index);
  for (int32_t next : stage->stage_index_next_list())
    if (const auto other = get_item(next)) other->remove_stage_prev(in_index);
  return items_.remove(in_index) == 1;
}

int stage_data_mgr::reset_str() {
  // Names are cached texts, so they must be rebuilt when the language texts change. The result is
  // 1 even if some names stay empty.
  for (int32_t key : items_.index_list()) items_.get_item(key)->reset_str();
  return 1;
}

bool stage_data_mgr::is_connected(int32_t in_src, int32_t in_dest) const {
  return util_connect(*this).is_connected(in_src, in_dest);
}

bool stage_data_mgr::is_connected_next(int32_t in_src, int32_t in_dest) const {
  return util_connect(*this).is_connected_next(in_src, in_dest);
}

bool stage_data_mgr::connect_item(int32_t in_src, int32_t in_dest) { return util_connect(*this).connect(in_src, in_dest); }

bool stage_data_mgr::disconnect_item(int32_t in_src, int32_t in_dest) {
  return util_connect(*this).disconnect_item(in_src, in_dest);
}

}  // namespace map
