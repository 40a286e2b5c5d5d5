#pragma once
// Values every subsystem shares: the two callback types, result codes of
// client-side operations, version and server-exception kinds, review votes,
// the nine UI anchor presets, two timing constants and the external addresses
// the client opens. No state.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/frame_types.h"
#include "frame/multicast_event.h"

namespace logic {

class enums {
 public:
  // The loosely typed list handed to callbacks; may be null. Receivers read
  // it by position with util_mgr::convert_to_type. The same type as the timer
  // service's object list.
  using obj_list = std::shared_ptr<std::vector<std::any>>;

  // Ordered (object, method) handler lists, called in order.
  using callback = multicast_event<void()>;
  using callback_with_obj = multicast_event<void(const obj_list& in_obj_list)>;

  static constexpr float MAKE_RESERVED_UNIT_TIME = 0.5f;
  static constexpr int32_t DELAY_FRAME_OFFSET = 5;

  static constexpr const char* URL_SERVICE_TERMS = "https://example.com/terms";
  static constexpr const char* URL_PERSONAL_INFO = "https://example.com/privacy";
  static constexpr const char* URL_FACEBOOK_PC = "https://example.com/social";
  static constexpr const char* URL_FACEBOOK_MOBILE = "https://m.example.com/social";
  static constexpr const char* URL_VARO_GOOGLE_PLAY_PC = "https://example.com/store/android/game";
  static constexpr const char* URL_VARO_GOOGLE_PLAY_MOBILE = "market://details?id=com.example.game";
  static constexpr const char* URL_VARO_GOOGLE_PLAY_BETA = "https://example.com/store/android/game/beta";
  static constexpr const char* URL_VARO_APP_STORE = "https://example.com/store/ios/game";
  static constexpr const char* URL_VARO_APP_STORE_BETA = "https://example.com/store/ios/game/beta";
  static constexpr const char* URL_VARO_ONE_STORE = "https://example.com/store/one/game";
  static constexpr const char* URL_VARO_STEAM = "https://example.com/store/pc/game";
  static constexpr const char* URL_TIRN_GOOGLE_PLAY_PC = "https://example.com/store/android/second";
  static constexpr const char* URL_TIRN_GOOGLE_PLAY_MOBILE = "market://details?id=com.example.second";
  static constexpr const char* URL_TIRN_APP_STORE = "https://example.com/store/ios/second";
  static constexpr const char* URL_TIRN_ONE_STORE = "https://example.com/store/one/second";
  static constexpr const char* URL_ZV_GOOGLE_PLAY_PC = "https://example.com/store/android/third";
  static constexpr const char* URL_ZV_GOOGLE_PLAY_MOBILE = "market://details?id=com.example.third";
  static constexpr const char* URL_ZV_APP_STORE = "https://example.com/store/ios/third";
  static constexpr const char* URL_SURVERY_NORMAL = "https://example.com/survey";
  static constexpr const char* URL_SURVERY_ONE_STORE = "https://example.com/survey/one";
  static constexpr const char* URL_BUG_REPORT = "https://example.com/bug-report";
  static constexpr const char* URL_NAVER_CAFE_PC = "https://example.com/forum";
  static constexpr const char* URL_NAVER_CAFE_MOBILE = "https://m.example.com/forum";

  // The result of a client-side operation; success is the last value.
  enum result : int32_t {
    NONE = -1,
    FAIL_UNKNOWN = 0,
    FAIL_GOLD_SHORTAGE = 1,
    FAIL_STAR_STONE_SHORTAGE = 2,
    FAIL_REBIRTH_POINT_SHORTAGE = 3,
    FAIL_RUBY_SHORTAGE = 4,
    FAIL_INVENTORY_FULL = 5,
    FAIL_LEVEL_SHORTAGE = 6,
    FAIL_ALREADY_BUY = 7,
    FAIL_NOT_EXIST = 8,
    FAIL_ENABLE_LEVEL = 9,
    FAIL_CARD_SHORTAGE = 10,
    FAIL_OFFLINE = 11,
    FAIL_GOODS_SHORTAGE = 12,
    FAIL_FREE_SHORTAGE = 13,
    FAIL_CONDITION_SHORTAGE = 14,
    FAIL_MATERIAL_SHORTAGE = 15,
    SUCC = 16,
  };

  // Scoped so their shared names (NONE, OK, ...) do not collide; still int.
  struct VERSION_STATE {
    enum value : int32_t { OK = 0, NEED_MAJOR_UPDATE = 1, NEED_MINOR_UPDATE = 2, INVALID = 3 };
  };
  struct SERVER_EXCEPTION_TYPE {
    enum value : int32_t { NONE = 0, MAINTENANCE = 1, BAN = 2, DUPLICATE = 3 };
  };
  struct LIKE_TYPE {
    enum value : int32_t { NONE = 0, LIKE = 1, UNLIKE = 2 };
  };
  struct ANCHOR_PRESET {
    enum value : int32_t {
      NONE = -1,
      LEFT_TOP = 0,
      LEFT_MIDDLE = 1,
      LEFT_BOTTOM = 2,
      CENTER_TOP = 3,
      CENTER_MIDDLE = 4,
      CENTER_BOTTOM = 5,
      RIGHT_TOP = 6,
      RIGHT_MIDDLE = 7,
      RIGHT_BOTTOM = 8,
      END = 9,
    };
  };

  // The preset's anchor point (x from left 0 to right 1, y from bottom 0 to
  // top 1); min and max are the same point. (0, 0) for any other value.
  static ns_frame::vec2 get_anchor_min(int32_t in_preset);
  static ns_frame::vec2 get_anchor_max(int32_t in_preset);
  // The first preset whose point equals the vector; NONE when none does.
  static ANCHOR_PRESET::value get_anchor_preset(ns_frame::vec2 in_size);

  // Mobile or desktop address by the device kind.
  static const char* URL_FACEBOOK();
  static const char* URL_VARO();
  static const char* URL_VARO_GOOGLE_PLAY();
  static const char* URL_TIRN();
  static const char* URL_TIRN_GOOGLE_PLAY();
  static const char* URL_ZV();
  static const char* URL_ZV_GOOGLE_PLAY();
  static const char* URL_SURVERY();
  static const char* URL_NAVER_CAFE();
};

}  // namespace logic
