#pragma once
// The monster battle unit: static data from the monster table, stats from
// its own level or from the unit that summoned it, and a passive skill from
// its row. Its object template decides whether it is this plain kind or one
// of the special kinds (monster_kinds.h).
#include <cstdint>
#include <memory>

#include "units/monster_data.h"
#include "units/monster_make_data.h"
#include "units/unit.h"

namespace ns_unit::monster {

class monster : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "monster";

  void dispose() override;
  // Monster make data only; the first use takes the row's type, name, base
  // stats and body rectangle.
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  // With detail an enemy boss outside PvP starts the battle's boss gauge.
  bool reset(bool in_need_reset_detail) override;
  bool reset_stat() override;
  // The three miguels stay visible when cloaked and play no animation.
  bool clocking() override;
  bool is_clocking_and_no_motion() const override;
  bool is_skill_auto() const override { return true; }
  bool is_boss() const override { return is_boss_; }
  unit_enum::unit_type unit_type() const override { return unit_enum::MONSTER; }
  std::string file_name() const override;

  // The special kinds read their values; the plain monster ignores them.
  virtual bool set_unit_info(const logic::enums::obj_list& in_additional_info_list);
  // Own skill, passive skill, team-wide abilities; the mini martin's shield.
  virtual bool refresh_ability(const monster_data& in_row);

  bool refresh_stat(const monster_data& in_row);
  bool refresh_ability_using_passive_skill(const monster_data& in_row, ns_ability::ability_container& io_abilities);
  bool check_invincible_martin_mini_martin_ball_after_summon();

  monster_enum::type type() const { return type_; }
  monster_enum::index monster_index() const { return static_cast<monster_enum::index>(index()); }
  const monster_make_data* make_data() const { return make_data_.get(); }

 private:
  bool init_first_use(const monster_data& in_row);

  monster_enum::type type_ = monster_enum::type::NONE;
  bool is_boss_ = false;
  std::unique_ptr<monster_make_data> make_data_;
};

}  // namespace ns_unit::monster
