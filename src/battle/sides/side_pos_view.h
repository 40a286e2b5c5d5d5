#pragma once
// A util team as the placement rules see it (pos_side): its anchors read
// from the util team's geometry and the battlefield grid, the opposing util
// team's anchors and role, its units by tower and by maker, the party slots
// of its side and the per-index object count of this battle.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/sides/team_pos_side.h"

namespace ns_team {

class util_team_base;

class side_pos_view final : public pos_side {
 public:
  // Without object counts (a read-only view) every object counts as the first.
  side_pos_view(const util_team_base& in_util, std::map<int32_t, int32_t>* io_game_obj_counts);
  explicit side_pos_view(util_team_base& io_util);

  // A util team's anchors: its direction, start and crystal, the grid's appearance centre.
  static team_pos_anchor anchor_of(const util_team_base& in_util);
  // Writes a crystal a rule moved back to the util team.
  void write_back() const;

  int get_team_type() const override;
  int battle_type() const override;
  team_pos_anchor& pos_anchor() override { return anchor_; }
  const team_pos_anchor& pos_anchor() const override { return anchor_; }
  int opponent_battle_type() const override;
  team_pos_anchor opponent_pos_anchor() const override;
  std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const override;
  std::vector<ns_unit::unit*> get_soldiers_using_maker_id(int32_t in_maker_id) const override;
  int32_t get_party_slot(int32_t in_scene, int32_t in_hero_index) const override;
  int32_t count_game_obj_placed(int32_t in_game_obj_index) override;

 private:
  const util_team_base* opponent() const;

  const util_team_base& util_;
  util_team_base* writable_ = nullptr;
  std::map<int32_t, int32_t>* game_obj_counts_;
  team_pos_anchor anchor_;
};

}  // namespace ns_team
