#pragma once
// The platform kinds; the number is what the requests send as "type".
namespace ns_platform {

struct platform_enum {
  enum type : int { NONE = 0, PLAY_STORE = 1, APP_STORE = 2, ONE_STORE = 3, STEAM = 4, FACEBOOK = 5, END = 6 };
};

}  // namespace ns_platform
