#pragma once
// The sub-weapons one unit carries (at most one per index), a component on
// the unit's object so that they go with the unit. Objects come from the one
// pool all units share (the newest of the index first) or from the factory,
// which loads "equipment_sub/{file}" at once and makes the object under the
// unit, named "equipment_sub_" + the index's name.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/equipment_sub_item.h"
#include "frame/component_custom_callback.h"
#include "frame/factory_abstract.h"
#include "frame/pool_abstract.h"

namespace ns_ability {
class ability_stat_data;
}

namespace ns_equipment_sub {

// Hidden sub-weapon objects of every unit of the battle; the battle scene empties it when it ends.
class equipment_sub_pool : public ns_pool::pool_abstract {
 public:
  static equipment_sub_pool& instance();

 private:
  equipment_sub_pool() = default;
};

class equipment_sub_factory : public ns_factory::factory_abstract<equipment_sub_item> {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_factory";
  static constexpr const char* PATH_FORMAT = "equipment_sub/";
  static constexpr const char* NAME_PREFIX = "equipment_sub_";
  static constexpr int VALUE_COUNT = 3;
  using factory_abstract::factory_abstract;

  // False without record or unit, for type -1 or an empty file name, or when nothing was made.
  bool make(const std::shared_ptr<equipment_sub_data>& in_data, ns_unit::unit* in_unit,
            const equipment_sub_setting& in_setting);
  static bool init_item(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                        const equipment_sub_setting& in_setting, ns_unit::unit* in_unit);

 protected:
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;
};

class equipment_sub_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  equipment_sub_list();

  // The unit's list, made on first use; null without a unit.
  static equipment_sub_list* of(ns_unit::unit* in_unit);

  bool refresh(ns_unit::unit* in_unit, int32_t in_equipment_sub_index, const ns_ability::ability_stat_data* in_data);
  // True when the sub-weapon is carried (reused from the pool or made).
  bool add_item(int32_t in_equipment_sub_index, ns_unit::unit* in_unit, const equipment_sub_setting& in_setting);
  bool ready_skill(int32_t in_equipment_sub_index) const;
  equipment_sub_item* get_item(int32_t in_equipment_sub_index) const;
  // Every item hidden and pooled.
  void reset();
  void reset_items() const;
  bool is_exist() const { return !items_.empty(); }
  void dispose() override;

 private:
  bool set_item_reuse(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                      ns_unit::unit* in_unit, const equipment_sub_setting& in_setting);
  void onMakeComplete(equipment_sub_item* in_item);

  std::vector<engine::ref<equipment_sub_item>> items_;
  std::unique_ptr<equipment_sub_factory> factory_;
};

// The unit's side: sub-weapons follow the unit's usable sub-weapon abilities.
namespace equipment_sub_carry {
// Returns everything to the pool and takes back one sub-weapon per usable ability, indices 0 to 4.
bool refresh_equipment_sub(ns_unit::unit& io_unit);
bool ready_skill_equipment_sub(ns_unit::unit& io_unit, int32_t in_equipment_sub_index);
bool has_equipment_sub(const ns_unit::unit& in_unit);
}  // namespace equipment_sub_carry

}  // namespace ns_equipment_sub
