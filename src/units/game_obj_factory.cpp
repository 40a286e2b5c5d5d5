/*
 * Chooses the template for a battlefield object and has the base factory build the unit from it.
 * Ghost data in the make data is tried first, and the object's own template is the fallback. make
 * runs all its refusals before building, so a refused request creates nothing.
 */
#include "units/game_obj_factory.h"

#include <any>

#include "units/game_obj_make_data.h"
#include "units/game_obj_mgr.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"

namespace ns_unit::game_obj {

namespace {

// "unit/{kind}/ghost/{file}" of the unit item 0 names; empty without ghost data.
std::string ghost_path(const game_obj_make_data& in_make_data) {
  const auto& list = in_make_data.additional_info_list();
  if (!list || list->empty()) return {};
  // The pointer form of any_cast gives null for another type instead of throwing, so other
  // additional info simply means no ghost.
  const auto* ghost = std::any_cast<game_obj_ghost_data>(&list->front());
  if (ghost == nullptr) return {};
  const auto type = static_cast<unit_enum::unit_type>(ghost->unit_type());
  const unit_local_data* kind = unit_mgr::instance().get_unit_local_data(type, ghost->unit_index());
  // An unknown unit also gives an empty path, and template_path then falls back to the object's
  // own file.
  return kind != nullptr ? unit_mgr::get_file_path_internal(type, "ghost", kind->filename()) : std::string();
}

}  // namespace

std::string game_obj_factory::template_path(const unit_make_data& in_make_data) const {
  const auto* made = dynamic_cast<const game_obj_make_data*>(&in_make_data);
  if (made == nullptr) return {};
  std::string path = ghost_path(*made);
  if (!path.empty()) return path;
  const auto row = game_obj_mgr::instance().get_data(made->index());
  return row ? unit_mgr::get_file_path_internal(unit_enum::GAME_OBJ, "normal", row->filename()) : std::string();
}

unit* game_obj_factory::make(const unit_make_data& in_make_data) {
  const auto* made = dynamic_cast<const game_obj_make_data*>(&in_make_data);
  if (made == nullptr) return nullptr;
  // Ghosts need this row too, although their template comes from another unit.
  const auto row = game_obj_mgr::instance().get_data(made->index());
  if (!row) return nullptr;
  const std::string path = template_path(*made);
  if (path.empty()) return nullptr;
  if (made->use_stat_ratio() && game_obj_mgr::is_defense_obj(unit_enum::GAME_OBJ, made->index())) return nullptr;
  return make_using_path(path, *made);
}

}  // namespace ns_unit::game_obj
