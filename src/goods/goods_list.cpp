/*
 * Keeps the currency amounts behind checks that run before any write, so a refused change leaves
 * the amount as it was. Each method finds its item through the same range-checked lookup.
 */
#include "goods/goods_list.h"

#include <limits>

namespace ns_user {

using ns_goods::goods_enum;

goods_list::goods_list() {
  for (goods_enum::goods_type type : {goods_enum::GOLD, goods_enum::STAR_STONE, goods_enum::RUBY, goods_enum::KEY_STONE})
    items_.add(type, std::make_shared<goods_item>(type));
}

goods_list::item_ptr goods_list::get_item(int32_t in_type) const {
  // Checked before the cast to the enum. CASH passes this test but was given no item by the
  // constructor.
  if (in_type < goods_enum::GOLD || in_type >= goods_enum::END) return nullptr;
  return items_.get_item(static_cast<goods_enum::goods_type>(in_type));
}

int64_t goods_list::get_value(int32_t in_type) const {
  const item_ptr item = get_item(in_type);
  return item ? item->value() : 0;
}

bool goods_list::add(int32_t in_type, int64_t in_value) {
  const item_ptr item = get_item(in_type);
  if (in_value <= 0 || !item) return false;
  // Compares without forming the sum, which could overflow: with max-5 held, 5 fits and 10 is
  // refused.
  if (item->value() > std::numeric_limits<int64_t>::max() - in_value) return false;
  item->set_value(item->value() + in_value);
  return true;
}

bool goods_list::sub(int32_t in_type, int64_t in_value) {
  const item_ptr item = get_item(in_type);
  if (in_value <= 0 || !item || item->value() < in_value) return false;
  item->set_value(item->value() - in_value);
  return true;
}

bool goods_list::set(int32_t in_type, int64_t in_value) {
  const item_ptr item = get_item(in_type);
  if (!item) return false;
  const int64_t value = in_value < 0 ? 0 : in_value;
  // Compared after clamping, so -1 against a held 0 is no change.
  if (value == item->value()) return false;
  item->set_value(value);
  return true;
}

}  // namespace ns_user
