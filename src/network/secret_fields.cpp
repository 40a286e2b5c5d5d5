/*
 * Finds secret fields by exact, case-sensitive match against a fixed list, so a new secret field
 * counts as plain until its key is added here.
 */
#include "network/secret_fields.h"

#include <algorithm>
#include <array>

namespace lib_network {

namespace {

constexpr std::array<std::string_view, 11> SECRET_FIELDS = {
    "uid", "uid_new", "review_uid", "db_idx",          "access_token",   "pw",
    "email", "verify_code", "platform_id", "new_platform_id", "idfa",
};

}  // namespace

bool is_secret_field(std::string_view in_key) {
  return std::find(SECRET_FIELDS.begin(), SECRET_FIELDS.end(), in_key) != SECRET_FIELDS.end();
}

}  // namespace lib_network
