#pragma once
// The numbers of one ability instance, each kept in a protected holder.
#include <cstdint>

#include "abilities/ability_enum.h"
#include "frame/battle_enums.h"
#include "frame/encrypt_obj.h"

namespace ns_ability {

class ability_stat_data {
 public:
  ability_stat_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                    float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                    int32_t in_src_stat_index);
  ability_stat_data(const ability_stat_data& in_src) = default;
  ability_stat_data& operator=(const ability_stat_data& in_src) = default;

  // Takes every value of the source; false for no source.
  bool clone(const ability_stat_data* in_src);
  // The same numbers under another ability index and no source stat, as a
  // team-wide ability stores them under its base row; copying the holders
  // instead of setting each number again skips re-deriving their float forms.
  ability_stat_data rebased(ability_enum::index in_index) const {
    ability_stat_data out(*this);
    out.index_e_.set_value(in_index, false);
    out.src_stat_index_e_.set_value(-1, false);
    return out;
  }

  // Whether the ability acts now; may roll the logic random source.
  bool is_enable_use(float in_ratio, bool in_need_check_ratio) const;

  ability_enum::index index() const { return static_cast<ability_enum::index>(index_e_.get_value()); }
  float ratio() const { return ratio_e_.get_value(); }
  float probability() const { return probability_e_.get_value(); }
  float cooltime() const { return cooltime_e_.get_value(); }
  float duration() const { return duration_e_.get_value(); }
  float range() const { return range_e_.get_value(); }
  float range_circle() const { return range_circle_e_.get_value(); }
  int32_t target_type() const { return target_type_e_.get_value(); }
  int32_t src_stat_index() const { return src_stat_index_e_.get_value(); }

  void set_ratio(float in_value) { ratio_e_.set_value(in_value, true); }
  void set_probability(float in_value) { probability_e_.set_value(in_value, true); }
  void set_cooltime(float in_value) { cooltime_e_.set_value(in_value, true); }
  void set_duration(float in_value) { duration_e_.set_value(in_value, true); }
  void set_range(float in_value) { range_e_.set_value(in_value, true); }
  void set_range_circle(float in_value) { range_circle_e_.set_value(in_value, true); }
  void set_target_type(int32_t in_value) { target_type_e_.set_value(in_value, true); }
  void set_src_stat_index(int32_t in_value) { src_stat_index_e_.set_value(in_value, true); }

 private:
  // The buff- and skill-carried abilities act whatever their probability.
  bool is_converted_to_buff() const;

  encrypt_obj_int index_e_{-1};
  encrypt_obj_num probability_e_{-1.0f};
  encrypt_obj_num ratio_e_{0.0f};
  encrypt_obj_num cooltime_e_{0.0f};
  encrypt_obj_num duration_e_{0.0f};
  encrypt_obj_num range_e_{-1.0f};
  encrypt_obj_num range_circle_e_{-1.0f};
  encrypt_obj_int target_type_e_{-1};
  encrypt_obj_int src_stat_index_e_{-1};
};

}  // namespace ns_ability
