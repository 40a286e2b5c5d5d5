#pragma once
// ns_particle::particle_world: holds at most one weather object
// ("particle/world/rain" or "particle/world/snow") under its own object; a
// reset of every particle ends it.
#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "frame/template_loader.h"

namespace ns_particle {

class particle_world : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum class type : int32_t { NONE = 0, RAIN = 1, SNOW = 2 };

  void init() {}
  bool add_event() override;
  bool remove_event() override { return ComponentCustomCallback::remove_event(); }
  void onReset(int32_t in_unit_id);
  static std::string get_path(type in_type);
  void onLoadComplete(const std::string& in_path, const ns_factory::object_template* in_template,
                      const logic::enums::obj_list& in_values);
  void dispose_current_obj();
  void dispose() override;

  engine::game_object* current_obj() const { return current_obj_.get(); }
  type current_type() const { return current_type_; }

 protected:
  void awake() override { add_event(); }

 private:
  engine::ref<engine::game_object> current_obj_;
  type current_type_ = type::NONE;
};

}  // namespace ns_particle
