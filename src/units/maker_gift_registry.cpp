/*
 * Records which units received gifts from which maker, under one packed key per side and battle
 * id. Destroyed holders are not removed when they die but on the next insertion into or lookup of
 * the same list.
 */
#include "units/maker_gift_registry.h"

#include <algorithm>

#include "units/unit.h"

namespace ns_unit {

namespace {

void drop_destroyed(maker_gift_registry::holder_list& io_list) {
  std::erase_if(io_list, [](const engine::ref<unit>& in_holder) { return in_holder.get() == nullptr; });
}

}  // namespace

maker_gift_registry& maker_gift_registry::instance() {
  static maker_gift_registry made;
  return made;
}

int64_t maker_gift_registry::key(team_type in_maker_team, int32_t in_maker_unit_id) {
  // The side fills the upper 32 bits and the id the lower: side 1 and id 7 give 4294967303. The
  // unsigned cast keeps a negative id from spreading its sign over the side.
  return (static_cast<int64_t>(in_maker_team) << 32) | static_cast<uint32_t>(in_maker_unit_id);
}

void maker_gift_registry::note(team_type in_maker_team, int32_t in_maker_unit_id, unit* in_holder) {
  if (in_holder == nullptr || in_maker_team == ns_team::team_enum::NONE || in_maker_unit_id < 0) return;
  holder_list& list = holders_[key(in_maker_team, in_maker_unit_id)];
  // The same gift is often given again (a buff renewed): the newest holder first.
  if (!list.empty() && list.back().get() == in_holder) return;
  if (std::any_of(list.begin(), list.end(), [in_holder](const engine::ref<unit>& in_each) { return in_each == in_holder; }))
    return;
  drop_destroyed(list);
  list.emplace_back(in_holder);
}

const maker_gift_registry::holder_list* maker_gift_registry::holders(team_type in_maker_team,
                                                                     int32_t in_maker_unit_id) {
  const auto found = holders_.find(key(in_maker_team, in_maker_unit_id));
  if (found == holders_.end()) return nullptr;
  drop_destroyed(found->second);
  // Points at the stored list itself: a later note for this maker may grow it, so do not add while
  // walking it.
  return &found->second;
}

}  // namespace ns_unit
