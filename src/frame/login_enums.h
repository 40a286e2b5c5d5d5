#pragma once
// The sixteen start-up states of the login brain. The numbers are not the
// order of the sequence (see scene_login.h for that).
#include <string_view>

namespace ns_scene_login::enums {

enum state_type : int {
  NONE = -1,
  ACCOUNT_MAKE = 0,
  BASIC_INFO_GET = 1,
  DATA_LOAD = 2,
  ENTER_GAME = 3,
  PLATFORM_LOGIN = 4,
  RESOURCE_LOAD = 5,
  SOUND_LOAD = 6,
  SAVE_DATA_LOAD = 7,
  SAVE_DATA_LOAD_OFFLINE = 8,
  IP_GET = 9,
  LOGIN = 10,
  REGISTER = 11,
  SERVICE_TERMS_CHECK = 12,
  VERSION_GET = 13,
  NICKNAME_MAKE = 14,
  MAINTENANCE_CHECK = 15,
  END = 16
};

// The enumeration name ("SAVE_DATA_LOAD" for 7); "NONE" outside 0..15. Each
// state raises it with the hub's `debug` event when entered.
std::string_view str_state_type(int in_type);
// The number of a name; NONE for an unknown name.
state_type state_type_of(std::string_view in_name);

}  // namespace ns_scene_login::enums
