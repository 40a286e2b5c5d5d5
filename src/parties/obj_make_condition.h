#pragma once
// The condition list of the object-making screen: one row per condition of
// the recipe, its check mark opaque when the condition holds for the job and
// the make count, and its text the condition followed by its progress.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace engine {
class game_object;
}

namespace ns_obj_make {

class obj_make_condition_data;
class obj_make_data;
class obj_make_info;

// One row: check mark ("img_check") and text ("txt").
class condition_item final : public engine::component {
 public:
  bool set_info(const obj_make_condition_data* in_condition, const obj_make_info* in_job, int32_t in_make_count);
  void set_alpha_check(float in_alpha);
  bool set_text(const obj_make_condition_data* in_condition, const obj_make_info* in_job, int32_t in_make_count);

 protected:
  void awake() override;

 private:
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_;
};

class condition final : public engine::component {
 public:
  static constexpr std::string_view ROW_TEMPLATE = "prefab/obj_make/condition_item";

  // The rows of the recipe's conditions; false, with no rows, without a
  // recipe, for a make count below 1 or a recipe without conditions.
  bool set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count);
  void dispose_items(bool in_is_null);
  bool add_item(const obj_make_condition_data* in_condition, const obj_make_info* in_job, int32_t in_make_count);
  const std::vector<engine::ref<condition_item>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> transform_list_;
  std::vector<engine::ref<condition_item>> items_;
};

// The screen's entry: the list on the anchor (made there on first use), filled.
bool condition_set_info(engine::game_object* in_anchor, const obj_make_data* in_recipe, const obj_make_info* in_job,
                        int32_t in_make_count);
// Registers the row template (once).
int register_condition_templates();

}  // namespace ns_obj_make
