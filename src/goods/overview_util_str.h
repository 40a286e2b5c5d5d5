#pragma once
// ns_reward::overview::util_str: the description of a reward in its overview
// and in the single take result. No state.
#include <string>

#include "goods/reward_data.h"

namespace ns_reward::overview {

class util_str {
 public:
  // Empty for kinds without a description.
  std::string str_reward_desc(const reward_data* in_data) const;

 private:
  std::string str_key_desc(int32_t in_key_grade) const;
};

}  // namespace ns_reward::overview
