#include "heroes/soldier_sell.h"

#include <cmath>

#include "heroes/soldier_info.h"
#include "heroes/soldier_local_data.h"

namespace ns_unit::soldier {
namespace {

// Single precision, nearest with halves to even (the default rounding mode).
int32_t share_of(double in_value) {
  return static_cast<int32_t>(std::nearbyint(static_cast<float>(in_value) * soldier_enum::SELL_RATIO));
}

}  // namespace

int32_t util_sell::get_sell_cost(const soldier_info* in_soldier, const soldier_data* in_row) {
  if (in_soldier == nullptr || in_row == nullptr || in_row->type() == soldier_enum::SPECIAL) return -1;
  const int32_t cost = share_of(static_cast<double>(in_soldier->use_cost()));
  return cost > 0 ? cost : share_of(in_row->buy_cost());
}

bool util_sell::is_sell_enable(const soldier_info* in_soldier) {
  if (in_soldier == nullptr || in_soldier->is_lock()) return false;
  const auto row = local_data::instance().get_data_using_index(in_soldier->soldier_index());
  return row && row->type() == soldier_enum::NORMAL;
}

int32_t util_sell::sell_internal(const soldier_info* in_soldier) {
  if (!is_sell_enable(in_soldier)) return -1;
  const auto row = local_data::instance().get_data_using_index(in_soldier->soldier_index());
  return row ? get_sell_cost(in_soldier, row.get()) : -1;
}

}  // namespace ns_unit::soldier
