#pragma once
// What the bullet manager asks of the hit path, filled when it is built.
// Empty: a bullet that arrives hurts nobody.
#include <functional>

namespace ns_unit {
class unit;
}

namespace ns_bullet {

class bullet_obj_data;

struct bullet_links {
  // The hit path's bullet form: hurts the unit with the record.
  std::function<bool(ns_unit::unit& io_target, const bullet_obj_data& in_record)> hurt;

  static bullet_links& instance();
  void reset_to_defaults() { *this = bullet_links{}; }
};

}  // namespace ns_bullet
