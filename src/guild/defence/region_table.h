#pragma once
// The player's region defences of one kind (parties or card sets) by stage
// index, kept in order of creation; every walk over all regions follows
// that order. An entry is made on first use and stays until the table is
// replaced.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"

namespace ns_guild_party {

template <class Item>
class region_table {
 public:
  using item_ptr = std::shared_ptr<Item>;

  void reset() { items_.reset(); }
  // Empties every slot of the region; the entry stays. 0 for a negative
  // stage or a region without entry.
  int reset_item(int32_t in_stage) {
    Item* item = find(in_stage);
    if (!item) return 0;
    item->reset();
    return 1;
  }
  // Null for a negative stage; a missing region is made when asked.
  Item* get_item(int32_t in_stage, bool in_is_add) {
    if (Item* item = find(in_stage)) return item;
    if (in_stage < 0 || !in_is_add) return nullptr;
    auto item = std::make_shared<Item>(in_stage);
    items_.add(in_stage, item);
    return item.get();
  }
  Item* find(int32_t in_stage) const { return in_stage < 0 ? nullptr : items_.get_item(in_stage).get(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  bool empty() const { return items_.count() == 0; }
  // The first region, in creation order, whose entry answers true; -1 for none.
  template <class Test>
  int32_t first(Test in_test) const {
    for (int32_t stage : items_.index_list())
      if (in_test(*find(stage))) return stage;
    return -1;
  }

 private:
  data_struct<int32_t, item_ptr> items_;
};

}  // namespace ns_guild_party
