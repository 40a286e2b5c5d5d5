#pragma once
// Form fields that say who the player is or prove it (the uid, the database
// index, the access token, passwords, mail addresses, codes, platform and
// advertising ids). Whatever writes requests down for people to read (the
// battle trace) writes such a field's name, never its value.
#include <string_view>

namespace lib_network {

// True for a field whose value is never written down.
bool is_secret_field(std::string_view in_key);

// What is written in place of a secret field's value.
inline constexpr std::string_view SECRET_VALUE = "*";

}  // namespace lib_network
