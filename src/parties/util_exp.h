#pragma once
// Shares the experience of a won battle among the heroes and soldiers of a
// scene's current set: party heroes the whole amount, jokers 70 % (halves
// to even, at least 1), each hero's soldiers what their hero got offered.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ns_party {

// What a share gave: (hero, gain) and (soldier inventory index, gain), in order.
struct exp_gains {
  std::vector<std::pair<int32_t, int32_t>> heroes;
  std::vector<std::pair<int32_t, int32_t>> soldiers;
};

class util_exp {
 public:
  static int32_t joker_exp(int32_t in_exp);
  // None for an experience below 1 or a scene without a current set.
  std::optional<exp_gains> add_exp(int32_t in_scene, int32_t in_exp) const;

 private:
  void add_hero(int32_t in_scene, int32_t in_hero_index, int32_t in_exp, exp_gains& io_gains) const;
};

}  // namespace ns_party
