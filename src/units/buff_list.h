#pragma once
// ns_buff::buff_list: one unit's buff icons by buff index, at most one per
// index, shown and hidden as the unit's buffs start and end, pooled in the
// shared buff_pool when hidden.
//
// A buff counts as shown from the request on, whether or not an icon ever
// comes (no asset, no template loader, the same icon loading for another
// unit): while none has arrived a second show changes only the ratio,
// `has_buff` already answers true, and a hide or a reset cancels the request,
// so an icon that arrives later goes to the pool hidden instead of onto the unit.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "units/buff_abstract.h"
#include "units/buff_factory.h"

namespace ns_unit {
class unit;
}

namespace ns_buff {

class buff_list {
 public:
  buff_list() { init(); }
  ~buff_list();
  buff_list(const buff_list&) = delete;
  buff_list& operator=(const buff_list&) = delete;

  void init();
  bool show_buff(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  bool hide_buff(int32_t in_buff_index);
  buff_abstract* get_buff(int32_t in_buff_index) const;
  // An icon in the list or one requested and still loading.
  bool has_buff(int32_t in_buff_index) const;
  bool reset();
  bool init_buff(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  void add_buff(buff_abstract* in_icon);
  void remove_buff(int32_t in_buff_index);
  bool push(buff_abstract* in_icon);
  static buff_abstract* pop(int32_t in_buff_index);
  void onMakeComplete(buff_abstract* in_icon);
  void onHide(buff_abstract* in_icon);
  void dispose();

  int count() const { return static_cast<int>(items_.size()); }

 private:
  using entry = std::pair<int32_t, engine::ref<buff_abstract>>;
  std::vector<entry>::iterator find(int32_t in_buff_index);
  std::vector<entry>::const_iterator find(int32_t in_buff_index) const;
  std::vector<std::pair<int32_t, float>>::iterator find_pending(int32_t in_buff_index);

  std::vector<entry> items_;                      // insertion order
  std::vector<std::pair<int32_t, float>> pending_;  // requested, loading: index and latest ratio
  std::unique_ptr<buff_factory> factory_;
  life_token life_;
};

}  // namespace ns_buff
