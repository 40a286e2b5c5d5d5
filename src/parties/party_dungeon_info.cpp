/*
 * Builds the numbered sets of a scene and routes set-level calls to them through get_item, which
 * resolves a negative index to the current set. The ownership check changes the local sets first
 * and then sends each set's changes through party_connect_mgr.
 */
#include "parties/party_dungeon_info.h"

#include "parties/party_connect_mgr.h"

namespace ns_party {

party_dungeon_info::party_dungeon_info(int32_t in_scene_index, int32_t in_set_count, int32_t in_party_slot_count,
                                       int32_t in_max_party_count, int32_t in_joker_slot_count) {
  for (int32_t set = 0; set < in_set_count; ++set)
    items_.add(set, std::make_shared<party_info>(in_scene_index, set, in_party_slot_count, in_max_party_count,
                                                 in_joker_slot_count));
}

party_info* party_dungeon_info::get_item(int32_t in_set) const {
  const auto* found = items_.find_item(in_set < 0 ? current_set_index_ : in_set);
  return found ? found->get() : nullptr;
}

void party_dungeon_info::set_current_set_index(int32_t in_set) {
  // The check keeps the current index on an existing set, because get_item(-1) relies on it.
  if (in_set >= 0 && items_.has_item(in_set)) current_set_index_ = in_set;
}

bool party_dungeon_info::is_empty(int32_t in_set) const {
  const party_info* set = get_item(in_set);
  return !set || set->is_party_empty();
}

int party_dungeon_info::reset() {
  for (int32_t set : items_.index_list()) get_item(set)->reset();
  return items_.count() > 0 ? 1 : 0;
}

bool party_dungeon_info::check_exception(int32_t in_scene, ns_team::team_enum::team_type in_team) {
  if (in_scene == -1 || in_team == -1) return false;
  bool changed = false;
  for (int32_t set : items_.index_list()) {
    // Fresh lists for each set keep one set's rows out of another set's request.
    party_list party, joker;
    if (!get_item(set)->check_exception(in_team, &party, &joker)) continue;
    changed = true;
    party_connect_mgr::instance().party_set(in_scene, set, &party, &joker);
  }
  // Reports local changes, whatever the party_set requests returned.
  return changed;
}

}  // namespace ns_party
