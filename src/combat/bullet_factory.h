#pragma once
// Makes projectile objects from their templates "bullet/{name}", the hit
// record travelling with each request; every request loads.
#include <memory>
#include <string>

#include "combat/bullet_abstract.h"
#include "frame/factory_abstract.h"

namespace ns_bullet {

class bullet_factory : public ns_factory::factory_abstract<bullet_abstract> {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_factory";
  static constexpr const char* PATH_FORMAT = "bullet/";
  using factory_abstract::factory_abstract;

  // False for a missing record or target entry or an empty name.
  bool make(std::shared_ptr<bullet_obj_data> in_record, const std::string& in_template_name);
  // "bullet_" and the index's enumeration name (the number for unnamed ones).
  static std::string instance_name(int32_t in_bullet_index);

 protected:
  // A template without a projectile, or one that cannot start, is destroyed
  // with a diagnostics line naming the bullet index.
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;
};

}  // namespace ns_bullet
