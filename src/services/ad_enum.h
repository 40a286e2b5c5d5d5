#pragma once
// The kinds of an advertisement watch and the two video providers.
#include <cstddef>
#include <cstdint>

namespace ns_ad {

class ad_enum {
 public:
  enum type : int32_t { NONE = -1, NORMAL = 0, END = 1 };
  enum class ad_type : int32_t { NONE = 0, FB_ADS = 1, VIDEO_ADS = 2 };
};

struct ad_type_comparer {
  std::size_t operator()(ad_enum::ad_type in_type) const { return static_cast<std::size_t>(in_type); }
  bool operator()(ad_enum::ad_type a, ad_enum::ad_type b) const { return a == b; }
};

}  // namespace ns_ad
