/*
 * Declares two process-wide tables, each reached through its own instance() and filled through the
 * overrides make_data, for one row, and load_complete, for the finished table.
 */
#pragma once
// The projectile table "data/bullet" and the per-unit bullet table
// "data/bullet_unit", both keyed by row position.
#include <memory>
#include <string_view>

#include "combat/bullet_data.h"
#include "combat/bullet_json_data.h"
#include "frame/local_data_abstract.h"

namespace ns_bullet {

class local_data : public local_json_data::local_data_abstract<bullet_data, json_data> {
 public:
  static constexpr std::string_view TAG = "bullet data";

  static local_data& instance();

  // A null row gives a null model, so a position without data stays empty and the rows after it
  // keep their index.
  model_ptr make_data(const json_data* in_data) override;
  int load_complete() override;

 private:
  local_data() : local_data_abstract("bullet data", "data/bullet") {}
};

class local_bullet_unit_data : public local_json_data::local_data_abstract<bullet_unit_data, json_bullet_unit_data> {
 public:
  static constexpr std::string_view TAG = "bullet_unit data";

  static local_bullet_unit_data& instance();

  model_ptr make_data(const json_bullet_unit_data* in_data) override;
  int load_complete() override;

 private:
  local_bullet_unit_data() : local_data_abstract("bullet_unit data", "data/bullet_unit") {}
};

}  // namespace ns_bullet
