#pragma once
// The battlefield object unit (crystal, defence line, towers, cubes, things
// skills put on the field): static data from the object table, stats from
// its level or as shares of its summoner's, and life-long stat buffs from its
// make data. The object template decides the kind (game_obj_units.h).
#include <cstdint>
#include <memory>

#include "units/game_obj_data.h"
#include "units/game_obj_make_data.h"
#include "units/unit.h"

namespace ns_unit::game_obj {

class game_obj : public ns_unit::unit {
 public:
  static constexpr int32_t BUFF_ID_MAKE_DATA = 9992;

  void dispose() override;
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  bool reset_stat() override;
  unit_enum::unit_type unit_type() const override { return unit_enum::GAME_OBJ; }
  std::string file_name() const override;

  // Attack, skill attack, defense, skill defense and hp: the row's ratio of the summoner's.
  virtual bool set_stat_using_stat_ratio(const game_obj_data& in_row);
  // The hp the object starts with; the plain object keeps the stat's.
  virtual int32_t get_default_hp(int32_t in_hp) const { return in_hp; }

  const game_obj_make_data* make_data() const { return make_data_.get(); }

 private:
  bool init_first_use(const game_obj_data& in_row);
  void add_make_data_buffs();
  void refresh_ability();

  std::unique_ptr<game_obj_make_data> make_data_;
};

}  // namespace ns_unit::game_obj
