#pragma once
// The entries of an ability container, one kind per effect type: the best
// numbers of all makers (PROB), the flag (ETC); the stat kind has its own file.
#include <cstdint>
#include <optional>

#include "abilities/ability_stat_data.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"

namespace ns_ability {

class ability_container_data {
 public:
  using team_type = ns_team::team_enum::team_type;
  enum class kind { NORMAL, STAT, BOOL };

  virtual ~ability_container_data() = default;

  virtual kind get_kind() const = 0;
  virtual float get_value_debug() const = 0;
  // Whether the share of this maker is in the entry.
  virtual bool is_proper_maker(team_type in_team, int32_t in_unit_id) const {
    return maker_team_ == in_team && maker_unit_id_ == in_unit_id;
  }

  team_type maker_team() const { return maker_team_; }
  int32_t maker_unit_id() const { return maker_unit_id_; }
  void set_maker(team_type in_team, int32_t in_unit_id) {
    maker_team_ = in_team;
    maker_unit_id_ = in_unit_id;
  }

 protected:
  ability_container_data(team_type in_team, int32_t in_unit_id) : maker_team_(in_team), maker_unit_id_(in_unit_id) {}

 private:
  team_type maker_team_ = ns_team::team_enum::NONE;
  int32_t maker_unit_id_ = -1;
};

class ability_container_data_normal final : public ability_container_data {
 public:
  ability_container_data_normal(team_type in_team, int32_t in_unit_id, const ability_stat_data& in_data)
      : ability_container_data(in_team, in_unit_id), data_(in_data) {}

  kind get_kind() const override { return kind::NORMAL; }
  float get_value_debug() const override { return ratio(); }

  const ability_stat_data* data() const { return data_ ? &*data_ : nullptr; }
  ability_stat_data* data() { return data_ ? &*data_ : nullptr; }
  float ratio() const { return data_ ? data_->ratio() : 0.0f; }
  float probability() const { return data_ ? data_->probability() : -1.0f; }
  float cooltime() const { return data_ ? data_->cooltime() : 0.0f; }
  float duration() const { return data_ ? data_->duration() : 0.0f; }
  float range() const { return data_ ? data_->range() : -1.0f; }

  // Keeps, field by field, the higher ratio, probability and duration and the
  // shorter cooldown; a maker that improved anything becomes the maker.
  bool merge(team_type in_team, int32_t in_unit_id, const ability_stat_data& in_data);

 private:
  std::optional<ability_stat_data> data_;
};

class ability_container_data_bool final : public ability_container_data {
 public:
  ability_container_data_bool(team_type in_team, int32_t in_unit_id, bool in_is_ok)
      : ability_container_data(in_team, in_unit_id), is_ok_e_(in_is_ok) {}

  kind get_kind() const override { return kind::BOOL; }
  float get_value_debug() const override { return 1.0f; }
  bool is_ok() const { return is_ok_e_.get_value(); }
  void set_is_ok(bool in_is_ok) { is_ok_e_.set_value(in_is_ok, true); }

 private:
  encrypt_obj_bool is_ok_e_;
};

}  // namespace ns_ability
