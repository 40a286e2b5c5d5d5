/*
 * Gives a unit its sub-weapons and takes them back. An ability's values become a setting; add_item
 * then tries the shared pool first and falls back to the factory, and both ways end in
 * onMakeComplete, which shows the item and stores it. reset moves the items into the pool for any
 * unit to reuse, while dispose destroys them. The free functions at the end rebuild a unit's list
 * from its abilities and pass on the skill call.
 */
#include "combat/equipment_sub_list.h"

#include <any>

#include "abilities/ability_container.h"
#include "abilities/ability_stat_data.h"
#include "combat/converter_tables.h"
#include "combat/equipment_sub_mgr.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/util_mgr.h"
#include "units/unit_equipment_sub_list.h"

namespace ns_equipment_sub {

equipment_sub_pool& equipment_sub_pool::instance() {
  static equipment_sub_pool pool;
  return pool;
}

bool equipment_sub_factory::make(const std::shared_ptr<equipment_sub_data>& in_data, ns_unit::unit* in_unit,
                                 const equipment_sub_setting& in_setting) {
  if (!in_data || in_unit == nullptr || in_data->type() == -1 || in_data->filename().empty()) return false;
  // onLoadComplete reads these values back by position and exact type, so the order here (record
  // 0, unit 1, setting 2) must stay in step with it and with VALUE_COUNT.
  auto values = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{in_data, engine::ref<ns_unit::unit>(in_unit), in_setting});
  return make_internal(PATH_FORMAT + in_data->filename(), values, true, false) == 1;
}

bool equipment_sub_factory::init_item(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                                      const equipment_sub_setting& in_setting, ns_unit::unit* in_unit) {
  return in_item != nullptr && in_item->init(in_unit, in_setting, in_data);
}

int equipment_sub_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                          const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_obj_list || in_obj_list->size() < VALUE_COUNT) return 0;
  const util_mgr& u = util_mgr::instance();
  const auto data = u.convert_to_type<std::shared_ptr<equipment_sub_data>>(in_obj_list, 0, nullptr);
  ns_unit::unit* owner_unit = u.convert_to_type<engine::ref<ns_unit::unit>>(in_obj_list, 1, {}).get();
  const auto setting = u.convert_to_type<equipment_sub_setting>(in_obj_list, 2, {});
  if (!data || owner_unit == nullptr) return 0;
  // The new object hangs under the unit's object from here on, so a later failure has to destroy
  // it again.
  engine::game_object* made = engine::instantiate(in_item.path, owner_unit->owner());
  if (made == nullptr) return 0;
  equipment_sub_item* item = data->type() == equipment_sub_enum::ATTACK ? made->get_component<equipment_sub_attack>()
                                                                         : made->get_component<equipment_sub_item>();
  // A missing component is only reported here; init_item then refuses the null item and the branch
  // below destroys the object.
  if (item == nullptr) engine::report(TAG, "no sub-weapon component on " + in_path);
  if (!init_item(item, data, setting, owner_unit)) {
    engine::destroy(made);
    return 0;
  }
  made->set_name(std::string(NAME_PREFIX) + std::string(equipment_sub_enum::name(data->index())));
  return dispatch_complete(item);
}

// The callback captures this list, which owns the factory, and brings each finished item into
// items_.
equipment_sub_list::equipment_sub_list()
    : factory_(std::make_unique<equipment_sub_factory>(
          [this](equipment_sub_item* in_item) { onMakeComplete(in_item); })) {}

equipment_sub_list* equipment_sub_list::of(ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return nullptr;
  engine::game_object* object = in_unit->owner();
  if (auto* found = object->get_component<equipment_sub_list>()) return found;
  return object->add_component<equipment_sub_list>();
}

bool equipment_sub_list::refresh(ns_unit::unit* in_unit, int32_t in_equipment_sub_index,
                                 const ns_ability::ability_stat_data* in_data) {
  if (in_equipment_sub_index == -1 || in_data == nullptr || in_unit == nullptr) return false;
  // damage_add_ratio is not filled from the ability and keeps its default of 0.
  equipment_sub_setting setting;
  setting.ratio = in_data->ratio();
  setting.range = in_data->range();
  setting.range_circle = in_data->range_circle();
  setting.target_type = in_data->target_type();
  return add_item(in_equipment_sub_index, in_unit, setting);
}

bool equipment_sub_list::add_item(int32_t in_equipment_sub_index, ns_unit::unit* in_unit,
                                  const equipment_sub_setting& in_setting) {
  // The get_item check keeps the list at one item per index: a duplicate gives false and leaves
  // the carried one untouched.
  if (in_setting.target_type == -1 || in_unit == nullptr || !factory_ || in_equipment_sub_index == -1 ||
      get_item(in_equipment_sub_index) != nullptr)
    return false;
  const auto data = equipment_sub_mgr::instance().get_data(in_equipment_sub_index);
  if (!data) return false;
  // When nothing usable is popped the cast gives null, and the factory makes a new object instead.
  auto* pooled = dynamic_cast<equipment_sub_item*>(equipment_sub_pool::instance().pop(in_equipment_sub_index));
  if (pooled != nullptr && set_item_reuse(pooled, data, in_unit, in_setting)) return true;
  return factory_->make(data, in_unit, in_setting);
}

bool equipment_sub_list::set_item_reuse(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                                        ns_unit::unit* in_unit, const equipment_sub_setting& in_setting) {
  // init comes first, so that a refused item is neither moved to the unit nor listed.
  if (!equipment_sub_factory::init_item(in_item, in_data, in_setting, in_unit)) return false;
  // The pooled object may have served another unit, so it has to be moved under its new carrier.
  in_item->owner()->set_parent(in_unit->owner(), false);
  onMakeComplete(in_item);
  return true;
}

bool equipment_sub_list::ready_skill(int32_t in_equipment_sub_index) const {
  equipment_sub_item* item = get_item(in_equipment_sub_index);
  return item != nullptr && item->ready_skill();
}

equipment_sub_item* equipment_sub_list::get_item(int32_t in_equipment_sub_index) const {
  // References whose object is gone are skipped, so they do not block their index for a new item.
  for (const auto& item : items_)
    if (item && item->equipment_sub_index() == in_equipment_sub_index) return item.get();
  return nullptr;
}

void equipment_sub_list::reset() {
  for (const auto& item : items_) {
    if (!item) continue;
    // Pooled objects stay alive, so each is hidden before it is handed over.
    item->hide();
    equipment_sub_pool::instance().push(item.get());
  }
  // Without this, get_item would still find the pooled items and add_item would refuse their
  // indices.
  items_.clear();
}

void equipment_sub_list::reset_items() const {
  for (const auto& item : items_)
    if (item) item->reset();
}

// Unlike reset, this destroys the objects. With the factory gone too, add_item gives false from
// then on.
void equipment_sub_list::dispose() {
  ComponentCustomCallback::dispose();
  for (const auto& item : items_)
    if (item) engine::destroy(item->owner());
  items_.clear();
  if (factory_) factory_->dispose();
  factory_.reset();
}

void equipment_sub_list::onMakeComplete(equipment_sub_item* in_item) {
  in_item->show();
  items_.emplace_back(in_item);
}

namespace equipment_sub_carry {

bool refresh_equipment_sub(ns_unit::unit& io_unit) {
  equipment_sub_list* list = equipment_sub_list::of(&io_unit);
  if (list == nullptr) return false;
  // Pooling first lets the same objects be popped again below, and drops sub-weapons whose ability
  // is no longer usable. A unit without abilities therefore ends up with none, and the result is
  // false.
  list->reset();
  const ns_ability::ability_container* abilities = io_unit.brain() ? io_unit.brain()->ability_data() : nullptr;
  if (abilities == nullptr) return false;
  ns_unit::for_each_usable_equipment_sub(
      *abilities, [](int32_t in_index) { return converter_ability_equipment_sub_mgr::instance().get_ability_index(in_index); },
      [list, &io_unit](int32_t in_index, const ns_ability::ability_stat_data& in_data) {
        list->refresh(&io_unit, in_index, &in_data);
      });
  // True means that the abilities were gone through, not that a sub-weapon was added: the result
  // of each refresh is dropped.
  return true;
}

bool ready_skill_equipment_sub(ns_unit::unit& io_unit, int32_t in_equipment_sub_index) {
  // Looks the list up without equipment_sub_list::of, so that merely asking does not add a
  // component to the unit.
  const auto* list = io_unit.owner()->get_component<equipment_sub_list>();
  return list != nullptr && list->ready_skill(in_equipment_sub_index);
}

bool has_equipment_sub(const ns_unit::unit& in_unit) {
  const auto* list = in_unit.owner()->get_component<equipment_sub_list>();
  return list != nullptr && list->is_exist();
}

}  // namespace equipment_sub_carry

}  // namespace ns_equipment_sub
