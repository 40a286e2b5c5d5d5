#pragma once
// The making level gauge: the making level, "experience/next threshold" and
// a fill for the way through the current level; it follows every change of
// the stored making experience. Children: img_gauge, txt_lv, txt_exp.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_equipment_make {
class equipment_make_level_data;
}

namespace ns_equipment_make::level_gauge {

class equipment_make_level_gauge : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment_make.level_gauge.equipment_make_level_gauge";

  bool add_event() override;
  bool remove_event() override;
  void onRefresh();
  int set_info(int64_t in_exp);
  int set_info(const equipment_make_level_data* in_data);
  engine::image* img_gauge() const { return img_gauge_.get(); }

 protected:
  void awake() override;

 private:
  void set_lv(int32_t in_lv);
  void set_exp(int64_t in_exp, int64_t in_next_exp);
  void set_gauge(const equipment_make_level_data& in_data);

  engine::ref<engine::image> img_gauge_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<engine::text> txt_exp_;
};

// Puts the gauge's children and component on the object.
void build_level_gauge(engine::game_object& io_obj);

}  // namespace ns_equipment_make::level_gauge
