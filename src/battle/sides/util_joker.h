#pragma once
// Bringing a held-back party hero (a joker) into the battle in place of a
// dead hero: at most two a battle, never an injured one where injuries count.
#include <cstdint>

namespace ns_unit {
class unit_dead_data;
}

namespace ns_team {

class team_base;
class util_team_base;

class util_joker {
 public:
  static constexpr int32_t JOKER_MAX = 2;
  // The first joker slot's hero that exists, is fit and was not used yet; -1 when none.
  static int32_t find_joker_index(const team_base& in_side, int32_t in_scene_index);
  // The source squad dies and leaves no records before the joker's squad is made.
  static bool joker_use(team_base* io_side, const util_team_base& in_util, int32_t in_src_hero_index,
                        int32_t in_src_squad_id, int32_t in_joker_hero_index, float in_x, float in_y);
  // Every unit of the squad dies outright; nothing for a negative squad.
  static bool remove_src(const util_team_base& in_util, int32_t in_squad_id);
  // A dead hero of the side brings in the first fit joker where it died.
  static bool joker_use(team_base* io_side, const util_team_base& in_util, const ns_unit::unit_dead_data* in_data);

 private:
  // The hero exists in the side's store and is fit for the scene.
  static bool is_fit(const team_base& in_side, int32_t in_hero_index, bool in_is_use_injury);
};

}  // namespace ns_team
