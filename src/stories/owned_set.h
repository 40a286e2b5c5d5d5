#pragma once
// The set both story stores keep: the comics seen or the notes owned, as a
// map from the index to true in the order the indexes arrived. An index is
// in the set when it is a key whose value is true; keys are only ever added
// with true. Negative indexes are never added: no comic or note has one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/data_struct.h"

namespace ns_story {

// Keys compare and hash by their number.
template <class Index>
struct index_comparer {
  std::size_t operator()(Index in_index) const { return static_cast<std::size_t>(static_cast<int32_t>(in_index)); }
  bool operator()(Index a, Index b) const { return static_cast<int32_t>(a) == static_cast<int32_t>(b); }
};

template <class Index>
class owned_set {
 public:
  using item_map = data_struct<Index, bool, index_comparer<Index>>;

  bool is_exist(Index in_index) const {
    if (static_cast<int32_t>(in_index) < 0) return false;
    const bool* held = items_.find_item(in_index);
    return held && *held;
  }
  // False, nothing changed, for a negative index or one already held.
  bool add(Index in_index) {
    if (static_cast<int32_t>(in_index) < 0 || is_exist(in_index)) return false;
    items_.add(in_index, true);
    return true;
  }
  void clear() { items_.reset(); }
  const std::vector<Index>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }

  // The held indexes as numbers, in arrival order.
  std::vector<int32_t> numbers() const {
    std::vector<int32_t> out;
    for (Index key : items_.index_list())
      if (is_exist(key)) out.push_back(static_cast<int32_t>(key));
    return out;
  }
  // The set becomes exactly these numbers (negatives and repeats dropped).
  void assign(const std::vector<int32_t>& in_numbers) {
    clear();
    for (int32_t number : in_numbers) add(static_cast<Index>(number));
  }

 private:
  item_map items_;
};

}  // namespace ns_story
