#pragma once
// The static data of one unit kind, built from its table row: index, name,
// template file, combat constants and, for kinds other than heroes, the
// stat ratios. Each kind's table derives from it and adds its own keys.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "units/unit_base_stat.h"
#include "units/unit_json_data.h"
#include "units/unit_stat_ratio.h"

namespace ns_unit {

class unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_local_data";

  unit_local_data() { init(); }
  virtual ~unit_local_data() = default;

  virtual void init() { base_stat_ = std::make_unique<unit_base_stat>(); }
  // Resolves the name from its language key; false without a key.
  virtual bool reset_str();
  // A kind whose reach may exceed the cap answers true.
  virtual bool is_range_exception_type() const { return false; }

  bool set_base_info(const unit_json_data* in_data);
  bool set_base_stat(const unit_json_data* in_data);
  void set_stat_ratio(const unit_json_data& in_data);
  // The attackable layers from the row's position, "a_t" and range type.
  unit_enum::attack_pos_type find_attack_type(unit_enum::pos_type in_pos_type, int32_t in_attack_type,
                                              unit_enum::range_type in_range_type) const;
  // Appends the bullets of that bullet-unit row; nothing for a type below 0.
  void set_bullet_info(int32_t in_bullet_type);
  // Caps the reach at the largest reach; true when it changed it.
  bool check_range_exception();

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  const std::string& filename() const { return filename_; }
  const unit_base_stat* base_stat() const { return base_stat_.get(); }
  unit_base_stat* base_stat() { return base_stat_.get(); }
  int32_t pos_type() const { return base_stat_ ? static_cast<int32_t>(base_stat_->pos_type) : -1; }
  unit_enum::dir default_dir() const { return base_stat_ ? base_stat_->default_dir : unit_enum::dir::NONE; }
  float attack_ratio() const { return stat_ratio_ ? stat_ratio_->attack_ratio() : 0.0f; }
  float skill_attack_ratio() const { return stat_ratio_ ? stat_ratio_->skill_attack_ratio() : 0.0f; }
  float defense_ratio() const { return stat_ratio_ ? stat_ratio_->defense_ratio() : 0.0f; }
  float skill_defense_ratio() const { return stat_ratio_ ? stat_ratio_->skill_defense_ratio() : 0.0f; }
  float hp_ratio() const { return stat_ratio_ ? stat_ratio_->hp_ratio() : 0.0f; }

 private:
  int32_t index_ = 0;
  std::string name_;
  std::string name_lang_;
  int32_t name_sub_type_ = 0;
  std::string filename_;
  std::unique_ptr<unit_base_stat> base_stat_;
  std::optional<unit_stat_ratio> stat_ratio_;
};

}  // namespace ns_unit
