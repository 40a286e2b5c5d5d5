/*
 * Checks table rows and builds shared sub-weapon models from the usable ones. make_data asks
 * fault_of first and calls load only when no fault is found, so load itself validates nothing.
 */
#include "combat/equipment_sub_data.h"

#include <array>

#include "engine/diagnostics.h"
#include "frame/battle_enums.h"

namespace ns_equipment_sub {

namespace {

using ns_bullet::bullet_enum;

bool is_bullet_or_none(int32_t in_index) {
  return in_index == bullet_enum::NONE || (in_index >= 0 && in_index < bullet_enum::END);
}

// What is wrong with a row; empty when it is usable.
std::string fault_of(const json_data& in_data) {
  // The checks stop at the first fault, so a row with several is reported for one of them. With
  // TYPE_END at 1, only type 0 passes.
  if (in_data.t < 0 || in_data.t >= equipment_sub_enum::TYPE_END) return "type " + std::to_string(in_data.t);
  if (!is_bullet_or_none(in_data.bu1_i)) return "bu1_i " + std::to_string(in_data.bu1_i);
  if (in_data.f.empty()) return "empty f";
  return {};
}

}  // namespace

std::string_view equipment_sub_enum::name(int32_t in_index) {
  // The order must follow the index enum, since the index is used directly as the position.
  static constexpr std::array<std::string_view, END> NAMES = {"IRONBALL", "VARO_SWORD", "GAIL_SWORD", "FIRE",
                                                              "ARROW"};
  if (in_index < 0 || in_index >= END) return {};
  return NAMES[static_cast<size_t>(in_index)];
}

void equipment_sub_data::load(const json_data& in_data) {
  index_ = in_data.i;
  type_ = in_data.t;
  filename_ = in_data.f;
  // Loading into a used model must not add to its earlier bullets.
  bullet_info_list_.clear();
  if (in_data.bu1_i != bullet_enum::NONE)
    bullet_info_list_.emplace_back(static_cast<bullet_enum::index>(in_data.bu1_i));
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  const std::string fault = fault_of(*in_data);
  if (!fault.empty()) {
    engine::report(TAG, "row " + std::to_string(in_data->i) + ": " + fault + ", carries nothing");
    return nullptr;
  }
  auto made = std::make_shared<equipment_sub_data>();
  made->load(*in_data);
  return made;
}

}  // namespace ns_equipment_sub
