#pragma once
// What a monster needs to be placed into a battle: the unit make data, an
// in-game type kept as given, the finished stats of a summoned or card
// monster (none when it computes its own from its level) and the values a
// special kind reads.
#include <memory>

#include "frame/logic_enums.h"
#include "units/unit_make_data.h"
#include "units/unit_stat.h"

namespace ns_unit::monster {

class monster_make_data : public ns_unit::unit_make_data {
 public:
  monster_make_data(int32_t in_id, int32_t in_squad_id, int32_t in_index, int32_t in_lv, team_type in_team,
                    unit_enum::make_type in_make_type, int32_t in_maker_id, float in_live_duration,
                    int32_t in_ingame_type, std::shared_ptr<const unit_stat> in_stat,
                    logic::enums::obj_list in_additional_info_list)
      : unit_make_data(unit_enum::MONSTER, in_id, in_squad_id, in_index, in_lv, -1, -1, -1, in_team, in_make_type,
                       in_maker_id, in_live_duration),
        ingame_type_(in_ingame_type), stat_(std::move(in_stat)),
        additional_info_list_(std::move(in_additional_info_list)) {}

  int32_t ingame_type() const { return ingame_type_; }
  const unit_stat* stat() const { return stat_.get(); }
  const logic::enums::obj_list& additional_info_list() const { return additional_info_list_; }

 private:
  int32_t ingame_type_;
  std::shared_ptr<const unit_stat> stat_;
  logic::enums::obj_list additional_info_list_;
};

}  // namespace ns_unit::monster
