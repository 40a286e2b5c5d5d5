/*
 * Shows making experience as a level, a pair of numbers and a fill. A raw experience value is
 * turned into level data, and that data feeds the three widgets. The gauge finds its children by
 * name in awake and then subscribes to the experience event; each event reads the stored value
 * again. The builder therefore makes the children before it adds the component.
 */
#include "item_screens/equipment/make_level_gauge.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_make_level.h"
#include "items/equipment_make_mgr.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"

namespace ns_equipment_make::level_gauge {
namespace {

// The level text takes the left 30 percent of the width and the experience text the rest.
constexpr float LV_SHARE = 0.3f;

template <class T>
T* child(engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

void equipment_make_level_gauge::awake() {
  const util_mgr& util = util_mgr::instance();
  img_gauge_ = child<engine::image>(owner(), "img_gauge");
  txt_lv_ = child<engine::text>(owner(), "txt_lv");
  txt_exp_ = child<engine::text>(owner(), "txt_exp");
  util.check_null(TAG, img_gauge_.get(), "img_gauge");
  util.check_null(TAG, txt_lv_.get(), "txt_lv");
  util.check_null(TAG, txt_exp_.get(), "txt_exp");
  // Subscribes after the children are bound, so an event finds them. Nothing is drawn here: the
  // values appear with the first set_info or event.
  add_event();
}

bool equipment_make_level_gauge::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(equipment_make_mgr::instance().event_exp_refresh, this, &equipment_make_level_gauge::onRefresh);
  return true;
}

bool equipment_make_level_gauge::remove_event() { return ComponentCustomCallback::remove_event(); }

// A negative stored value is shown as zero experience.
void equipment_make_level_gauge::onRefresh() { set_info(std::max<int64_t>(0, equipment_make_info_mgr::instance().exp())); }

int equipment_make_level_gauge::set_info(int64_t in_exp) {
  const auto data = util_lv().make_level_data(in_exp);
  // The local data keeps the pointer valid until the other overload returns. The result is 1 when
  // the data was shown and 0 when there was none.
  return set_info(data.get());
}

int equipment_make_level_gauge::set_info(const equipment_make_level_data* in_data) {
  if (!in_data) return 0;
  set_lv(in_data->lv());
  set_exp(in_data->exp(), in_data->next_exp());
  set_gauge(*in_data);
  return 1;
}

void equipment_make_level_gauge::set_lv(int32_t in_lv) {
  if (txt_lv_) txt_lv_->set_text(ns_unit::unit_mgr::str_lv(std::max(1, in_lv)));
}

void equipment_make_level_gauge::set_exp(int64_t in_exp, int64_t in_next_exp) {
  if (!txt_exp_) return;
  const util_mgr& util = util_mgr::instance();
  // Both numbers are totals, not amounts within the level, so the text can read 150/300 while the
  // fill stands at a quarter.
  txt_exp_->set_text(util.str_num(in_exp) + "/" + util.str_num(in_next_exp));
}

void equipment_make_level_gauge::set_gauge(const equipment_make_level_data& in_data) {
  // A level with no span would divide by zero, so the fill is left as it is.
  if (!img_gauge_ || in_data.next_exp() <= in_data.prev_exp()) return;
  // With thresholds 100 and 300, an experience of 150 gives 50 / 200 = 0.25. The casts matter, as
  // integer division would give 0.
  const double fill = static_cast<double>(in_data.exp() - in_data.prev_exp()) /
                      static_cast<double>(in_data.next_exp() - in_data.prev_exp());
  img_gauge_->set_fill_amount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
}

void build_level_gauge(engine::game_object& io_obj) {
  engine::image* gauge = ns_hero_ui::image_of(io_obj, "img_gauge");
  ns_ui::stretch_over_parent(*gauge->owner());
  // The fill amount set by set_gauge has an effect only on an image of the filled type.
  gauge->set_type(engine::image_type::filled);
  ns_ui::make_check_mark(*gauge);
  // The level at the gauge's left, the experience beside it.
  ns_hero_ui::line_part(io_obj, "txt_lv", 0.0f, LV_SHARE);
  ns_hero_ui::line_part(io_obj, "txt_exp", LV_SHARE, 1.0f);
  io_obj.add_component<equipment_make_level_gauge>();
}

}  // namespace ns_equipment_make::level_gauge
