#pragma once
// The battle unit of a soldier standing beside its hero. My side's soldiers,
// and both sides' in player-against-player scenes, take the owned record's
// stats (random additions, transcendence); the others take the table's at
// their level. Skills are always automatic.
#include <memory>

#include "heroes/soldier_make_data.h"
#include "units/unit.h"
#include "units/unit_factory.h"

namespace ns_unit::soldier {

class soldier : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "soldier";

  void dispose() override;
  // False for make data of another kind (and nothing kept).
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  // False (stats of the base unit kept) when the row, the owned record or the stat set is missing.
  bool reset_stat() override;
  bool is_skill_auto() const override { return true; }
  unit_enum::unit_type unit_type() const override { return unit_enum::SOLDIER; }
  std::string file_name() const override;

  // -1 without make data.
  int32_t pos_type_along_hero() const;
  bool check_attack_hurt_damage_reduce_summon() const { return false; }
  const soldier_make_data* make_data() const { return make_data_.get(); }

 private:
  bool init_internal();
  bool reset_stat_pvp();
  bool reset_stat_default();
  bool refresh_ability_using_info(const ns_ability::ability_container* in_abilities);
  bool refresh_ability_default();

  std::unique_ptr<soldier_make_data> make_data_;
};

class soldier_factory : public ns_unit::unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_factory";
  soldier_factory() : unit_factory(TAG) {}
  ns_unit::unit* make(const unit_make_data& in_make_data) override;
};

}  // namespace ns_unit::soldier
