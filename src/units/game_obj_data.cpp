/*
 * Fills one table row from its parsed record; the base stat has to be set up before the direction,
 * which is written into it.
 */
#include "units/game_obj_data.h"

#include <string>

#include "engine/diagnostics.h"

namespace ns_unit::game_obj {

namespace {

constexpr const char* TABLE_TAG = "game_obj data";
constexpr int32_t DIR_MAX = static_cast<int32_t>(unit_enum::dir::RIGHT);

}  // namespace

bool game_obj_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  set_base_info(in_data);
  set_base_stat(in_data);
  set_stat_ratio(*in_data);
  // -1 means no direction given and passes silently. A bad value is only reported, and the row
  // still loads.
  if (in_data->d_d < -1 || in_data->d_d > DIR_MAX)
    engine::report(TABLE_TAG, "row " + std::to_string(in_data->i) + ": key \"d_d\" has " +
                                  std::to_string(in_data->d_d) + ", out of range; using -1");
  else if (in_data->d_d >= 0 && base_stat() != nullptr)
    base_stat()->default_dir = static_cast<unit_enum::dir>(in_data->d_d);
  return true;
}

}  // namespace ns_unit::game_obj
