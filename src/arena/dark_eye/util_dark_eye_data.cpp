/*
 * Builds the dark eye definitions by running one maker after another, and answers lookups by scene
 * or by map stage. The table owns a share of each definition and hands out plain pointers.
 * Searches by map stage and the renewal of the names walk the table's index list.
 */
#include "arena/dark_eye/util_dark_eye_data.h"

#include <utility>

namespace ns_dark_eye {

template <class Maker>
void util_dark_eye_data::run_maker(std::unique_ptr<util_dark_eye_data_maker>& io_field) {
  io_field = std::make_unique<Maker>();
  init_internal(io_field->make());
  io_field.reset();
}

void util_dark_eye_data::init() {
  // Drops the old definitions first, so a repeated init starts from an empty table. Pointers taken
  // from get_item shouldn't be kept across this call.
  items_ = {};
  run_maker<util_dark_eye_data_star_stone>(util_dark_eye_star_stone_);
  run_maker<util_dark_eye_data_ruby>(util_dark_eye_ruby_);
  run_maker<util_dark_eye_data_soul_stone_blue>(util_dark_eye_soul_stone_blue_);
  run_maker<util_dark_eye_data_equipment_free_low>(util_dark_eye_equipment_free_low_);
}

bool util_dark_eye_data::init_internal(std::shared_ptr<dark_eye_data> in_data) {
  if (!in_data || in_data->scene_index() == -1) return false;
  // Read before the move below: arguments are evaluated in no fixed order, so in_data could
  // already be empty when asked for its scene.
  const int32_t scene = in_data->scene_index();
  return items_.add(scene, std::move(in_data)) == 1;
}

const dark_eye_data* util_dark_eye_data::get_item(int32_t in_scene_index) const { return get_item_mutable(in_scene_index); }

dark_eye_data* util_dark_eye_data::get_item_mutable(int32_t in_scene_index) const {
  if (in_scene_index == -1) return nullptr;
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

const dark_eye_data* util_dark_eye_data::get_item_using_stage_index(int32_t in_stage_index) const {
  if (in_stage_index < 0) return nullptr;
  for (int32_t scene : index_list())
    if (const dark_eye_data* data = get_item(scene); data && data->stage_index() == in_stage_index) return data;
  return nullptr;
}

int util_dark_eye_data::reset_str() {
  for (int32_t scene : index_list())
    if (dark_eye_data* data = get_item_mutable(scene)) data->reset_str();
  return 1;
}

}  // namespace ns_dark_eye
