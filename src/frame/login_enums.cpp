/*
 * Converts between state numbers and their names with a single table used in both directions.
 */
#include "frame/login_enums.h"

#include <array>

namespace ns_scene_login::enums {

namespace {

// Position is the state's number, so a new state needs its name at the matching index: NAMES[7] is
// "SAVE_DATA_LOAD".
constexpr std::array<std::string_view, END> NAMES{
    "ACCOUNT_MAKE",  "BASIC_INFO_GET",         "DATA_LOAD", "ENTER_GAME", "PLATFORM_LOGIN",
    "RESOURCE_LOAD", "SOUND_LOAD",             "SAVE_DATA_LOAD", "SAVE_DATA_LOAD_OFFLINE", "IP_GET",
    "LOGIN",         "REGISTER",               "SERVICE_TERMS_CHECK", "VERSION_GET", "NICKNAME_MAKE",
    "MAINTENANCE_CHECK",
};

}  // namespace

std::string_view str_state_type(int in_type) {
  if (in_type < 0 || in_type >= END) return "NONE";
  return NAMES[static_cast<std::size_t>(in_type)];
}

state_type state_type_of(std::string_view in_name) {
  // The comparison is exact and case-sensitive.
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == in_name) return static_cast<state_type>(i);
  return NONE;
}

}  // namespace ns_scene_login::enums
