#pragma once
// ns_goods::util_str: the texts and sprites of currencies and costs that the
// goods dispatcher offers. No state.
#include <cstdint>
#include <string>

#include "engine/sprite.h"

namespace ns_goods {

class util_str {
 public:
  static constexpr const char* COST_FORMAT = "{0} {1} {2}";
  static constexpr const char* HAVE_FORMAT = "{0}({1}/{2})";
  static constexpr const char* HAVE_FORMAT_LINE = "{0}\n({1}/{2})";
  static constexpr const char* SHORT_COLOR = "#FF0000";

  // "goods-…" of the common atlas for gold, star stones, rubies, key stones.
  engine::sprite_ptr get_goods_pic(int32_t in_goods_type) const;
  // "reward-…" likewise.
  engine::sprite_ptr get_goods_reward_pic(int32_t in_goods_type) const;
  // The currency's name; empty for cash and others.
  std::string str_goods(int32_t in_goods_type) const;
  // Name with amount, held and needed; empty when nothing is held of the kind.
  std::string str_goods(int32_t in_type, int32_t in_index, int64_t in_need) const;
  // The cost text of a currency; empty for cash and others.
  std::string str_cost(int32_t in_goods_type, int64_t in_cost, bool in_add_name) const;
  // Name with amount, held and needed, on one line or two.
  std::string str_cost(int32_t in_type, int32_t in_index, int32_t in_value, bool in_new_line) const;

 private:
  // "{0}({1}/{2})" of a name, the held amount (red below the need) and the need.
  std::string str_have(const std::string& in_format, const std::string& in_name, int64_t in_held,
                       int64_t in_need) const;
};

}  // namespace ns_goods
