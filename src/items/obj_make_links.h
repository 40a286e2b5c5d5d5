#pragma once
// What object making reaches in later work: the making screen's condition
// list, which ticks each condition against the job (filled by the
// equipment-select work).
#include <cstdint>
#include <functional>

namespace engine {
class game_object;
}

namespace ns_obj_make {

class obj_make_data;
class obj_make_info;

struct obj_make_links {
  // Fills the condition list under the anchor for the recipe, the job (null
  // when not held) and the make count; false when it could not.
  std::function<bool(engine::game_object* in_anchor, const obj_make_data* in_recipe, const obj_make_info* in_job,
                     int32_t in_make_count)>
      condition_set_info;

  static obj_make_links& instance();
};

}  // namespace ns_obj_make
