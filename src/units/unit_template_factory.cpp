/*
 * Builds a unit in one pass: the path comes from the unit manager, the loader hands over the
 * template, the object is instantiated, and its unit component is initialised. Each failing step
 * ends in null.
 */
#include "units/unit_template_factory.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/template_loader.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_unit {

unit* unit_template_factory::make(const unit_make_data& in_make_data) {
  return make_using_path(template_path(in_make_data), in_make_data);
}

std::string unit_template_factory::template_path(const unit_make_data& in_make_data) const {
  return unit_mgr::instance().get_file_path(unit_type_, in_make_data.index());
}

unit* unit_template_factory::make_using_path(const std::string& in_path, const unit_make_data& in_make_data) {
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  const std::string& path = in_path;
  if (loader == nullptr || path.empty()) return nullptr;
  unit* made = nullptr;
  // The result is read right after this call through a captured local, so the callback has to run
  // before load_direct returns.
  loader->load_direct(
      path,
      [&made](const std::string&, const ns_factory::object_template& in_template, const logic::enums::obj_list&) {
        engine::game_object* object = engine::instantiate(in_template.path, unit_mgr::instance().parent_transform());
        made = object != nullptr ? object->get_component<unit>() : nullptr;
      },
      nullptr);
  if (made == nullptr) return nullptr;
  // Set ahead of init, so the path is already in place while init runs.
  made->set_template_path(path);
  if (!made->init(&in_make_data, false)) {
    engine::destroy(made->get_game_obj());
    return nullptr;
  }
  return made;
}

}  // namespace ns_unit
