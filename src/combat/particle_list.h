#pragma once
// ns_particle::particle_list: the component in each battle scene that serves
// the particle manager. A unit carries at most one particle of a kind, counted
// from the request on (a second request while the first loads is refused). A
// particle that died out, was hidden or was reset goes back to the pool; so
// does one whose placement failed (a scale of 0 or less), hidden, instead of
// being lost outside both lists.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "combat/particle_factory.h"
#include "combat/particle_item.h"
#include "combat/live_items.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "particle.particle_list";

  bool init();
  bool add_event() override;
  bool remove_event() override { return ComponentCustomCallback::remove_event(); }
  void dispose() override;

  void onItemMake(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit, bool in_use_parent);
  bool make_item(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit, bool in_use_parent);
  void onItemHide(int32_t in_type, ns_unit::unit* in_unit);
  bool remove_item(int32_t in_type, int32_t in_unit_id);
  void remove_item(particle_item* in_item);
  particle_item* get_item(int32_t in_type, int32_t in_unit_id) const;
  particle_item* pop_item(int32_t in_type);
  bool reuse(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
             bool in_use_parent);
  void onItemMakeComplete(particle_item* in_item);
  void add_item(particle_item* in_item);
  void push_item(particle_item* in_item);
  void onComplete(particle_item* in_item);
  void onReset(int32_t in_unit_id);
  bool reset_all();
  bool reset_using_unit(int32_t in_unit_id);

  int live_count() const { return items_.count(); }

 protected:
  void awake() override;

 private:
  // Hidden and pooled.
  void park(particle_item* in_item);
  void reset(const std::vector<particle_item*>& in_list);
  bool is_pending(int32_t in_type, int32_t in_unit_id) const;
  bool take_pending(int32_t in_type, int32_t in_unit_id);

  ns_effect::live_items<particle_item> items_;
  std::unique_ptr<particle_factory> factory_;
  std::vector<std::pair<int32_t, int32_t>> pending_;  // kind and unit id of loads for units
};

}  // namespace ns_particle
