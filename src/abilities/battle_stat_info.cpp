#include "abilities/battle_stat_info.h"

namespace ns_battle_stat {

int32_t battle_stat_info::add_value(const unit_view& in_unit, int32_t in_value) {
  if (!items_ || in_value == 0 || in_unit.id < 0) return -1;
  std::shared_ptr<battle_stat_unit_info> row = items_->get_item(in_unit.id);
  if (!row) {
    row = std::make_shared<battle_stat_unit_info>(in_unit);
    items_->add(in_unit.id, row);
  }
  return row->add_value(in_value);
}

const battle_stat_unit_info* battle_stat_info::get_item(int32_t in_unit_id) const {
  if (!items_ || in_unit_id < 0) return nullptr;
  return items_->get_item(in_unit_id).get();
}

const std::vector<int32_t>& battle_stat_info::index_list() const {
  static const std::vector<int32_t> none;
  return items_ ? items_->index_list() : none;
}

std::vector<std::shared_ptr<battle_stat_unit_info>> battle_stat_info::item_list() const {
  std::vector<std::shared_ptr<battle_stat_unit_info>> out;
  out.reserve(index_list().size());
  for (int32_t id : index_list())
    if (auto row = items_->get_item(id)) out.push_back(std::move(row));
  return out;
}

int64_t battle_stat_info::total_value() const {
  int64_t total = 0;
  for (int32_t id : index_list())
    if (const battle_stat_unit_info* row = get_item(id)) total += row->value();
  return total;
}

}  // namespace ns_battle_stat
