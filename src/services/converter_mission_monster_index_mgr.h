#pragma once
// The two-way table between the monster-hunt missions and their monsters.
// Two monsters count for each MELISA mission; toward the monster the later
// pair stands, so those missions are described with the later monster.
#include <cstdint>

#include "frame/converter_abstract.h"

namespace ns_mission::mission {

class converter_mission_monster_index_mgr final : public converter_abstract<int32_t, int32_t> {
 public:
  static converter_mission_monster_index_mgr& instance();
  // The monster-hunt mission of a monster, -1 when it has none.
  int32_t get_mission_index(int32_t in_monster_index) const;
  // The monster a monster-hunt mission names, -1 for other missions.
  int32_t get_monster_index(int32_t in_mission_index) const;

 protected:
  void init() override;

 private:
  converter_mission_monster_index_mgr() { init(); }
};

}  // namespace ns_mission::mission
