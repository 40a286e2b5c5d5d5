#pragma once
// The working record of one tactics filtering: who chooses, the current
// candidates (narrowed by each rule that leaves two or more), whether only
// the chooser's squad counts, and the rule being applied.
#include <vector>

#include "abilities/tactics_enum.h"

namespace ns_unit {

class unit;

class unit_tactics_target_data {
 public:
  unit_tactics_target_data(const unit* in_src, std::vector<unit*> in_target_list, bool in_is_in_squad)
      : src_(in_src), target_list_(std::move(in_target_list)), is_in_squad_(in_is_in_squad) {}

  const unit* src() const { return src_; }
  const std::vector<unit*>& target_list() const { return target_list_; }
  void set_target_list(std::vector<unit*> in_list) { target_list_ = std::move(in_list); }
  bool is_in_squad() const { return is_in_squad_; }
  ns_tactics::tactics_enum::type tactics_type() const { return tactics_type_; }
  void set_tactics_type(ns_tactics::tactics_enum::type in_type) { tactics_type_ = in_type; }

 private:
  const unit* src_;
  std::vector<unit*> target_list_;
  bool is_in_squad_;
  ns_tactics::tactics_enum::type tactics_type_ = ns_tactics::tactics_enum::type::NONE;
};

}  // namespace ns_unit
