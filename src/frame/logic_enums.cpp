/*
 * Maps anchor presets to points and back through one table, and picks external addresses by device
 * kind. The table is indexed by the preset's number, so its rows must stay in enumeration order.
 * The address getters without a store in their name delegate to a default choice.
 */
#include "frame/logic_enums.h"

#include "frame/conf.h"

#include <array>

namespace logic {

namespace {

// Anchor points, by preset from LEFT_TOP to RIGHT_BOTTOM.
constexpr std::array<ns_frame::vec2, enums::ANCHOR_PRESET::END> k_anchor_points = {{
    {0.0f, 1.0f},
    {0.0f, 0.5f},
    {0.0f, 0.0f},
    {0.5f, 1.0f},
    {0.5f, 0.5f},
    {0.5f, 0.0f},
    {1.0f, 1.0f},
    {1.0f, 0.5f},
    {1.0f, 0.0f},
}};

const char* by_device(const char* in_mobile, const char* in_pc) { return conf::is_mobile ? in_mobile : in_pc; }

}  // namespace

ns_frame::vec2 enums::get_anchor_min(int32_t in_preset) {
  // The check comes before the cast, since NONE (-1) would become a huge index. The (0, 0)
  // returned here is also the point of LEFT_BOTTOM.
  if (in_preset < ANCHOR_PRESET::LEFT_TOP || in_preset >= ANCHOR_PRESET::END) return {};
  return k_anchor_points[static_cast<size_t>(in_preset)];
}

ns_frame::vec2 enums::get_anchor_max(int32_t in_preset) { return get_anchor_min(in_preset); }

enums::ANCHOR_PRESET::value enums::get_anchor_preset(ns_frame::vec2 in_size) {
  // Components are matched against the table's exact values: (0.5, 1) is found at index 3,
  // CENTER_TOP.
  for (size_t i = 0; i < k_anchor_points.size(); ++i)
    if (k_anchor_points[i] == in_size) return static_cast<ANCHOR_PRESET::value>(i);
  return ANCHOR_PRESET::NONE;
}

const char* enums::URL_FACEBOOK() { return by_device(URL_FACEBOOK_MOBILE, URL_FACEBOOK_PC); }
const char* enums::URL_VARO() { return URL_VARO_GOOGLE_PLAY(); }
const char* enums::URL_VARO_GOOGLE_PLAY() {
  return by_device(URL_VARO_GOOGLE_PLAY_MOBILE, URL_VARO_GOOGLE_PLAY_PC);
}
const char* enums::URL_TIRN() { return URL_TIRN_GOOGLE_PLAY(); }
const char* enums::URL_TIRN_GOOGLE_PLAY() {
  return by_device(URL_TIRN_GOOGLE_PLAY_MOBILE, URL_TIRN_GOOGLE_PLAY_PC);
}
const char* enums::URL_ZV() { return URL_ZV_GOOGLE_PLAY(); }
const char* enums::URL_ZV_GOOGLE_PLAY() {
  return by_device(URL_ZV_GOOGLE_PLAY_MOBILE, URL_ZV_GOOGLE_PLAY_PC);
}
// The same address serves both device kinds.
const char* enums::URL_SURVERY() { return URL_SURVERY_NORMAL; }
const char* enums::URL_NAVER_CAFE() { return by_device(URL_NAVER_CAFE_MOBILE, URL_NAVER_CAFE_PC); }

}  // namespace logic
