/*
 * Checks the parameters a story viewer is opened with, then requests its template and hands the
 * loaded path back through a callback that is skipped once the owner is gone.
 */
#include "stories/viewer_load.h"

#include <utility>

#include "frame/battle_mgr.h"
#include "frame/log_mgr.h"
#include "frame/resource_loader.h"
#include "frame/util_mgr.h"

namespace ns_story::viewer_load {

bool take_params(const logic::enums::obj_list& in_obj_list, story_enum::type& out_type, int32_t& out_index) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const auto type = util.convert_to_type<story_enum::type>(in_obj_list, 0, story_enum::ZV);
  const auto index = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  // Refused before anything is written: the outputs and the sleep mode stay as they were. An index
  // that does not convert becomes 0 and is accepted.
  if (index < 0) return false;
  battle_mgr::instance().set_is_sleep_mode(false);
  out_type = type;
  out_index = index;
  return true;
}

bool load(std::string_view in_tag, const std::string& in_path, engine::ref<engine::component> in_owner,
          std::function<void(const std::string& in_path)> in_done) {
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (in_path.empty() || !loader) {
    log_mgr::instance().log_error(in_tag, in_path.empty() ? "no template to show" : "no resource loader");
    return false;
  }
  // Only a result of 1 counts as asked. `in_done` must hold a function, since calling an empty
  // std::function throws.
  return loader->load(
             in_path,
             [in_owner, done = std::move(in_done)](const std::string& in_loaded, const ns_factory::object_template&,
                                                   const logic::enums::obj_list&) {
               if (in_owner) done(in_loaded);
             },
             nullptr) == 1;
}

}  // namespace ns_story::viewer_load
