/*
 * Fills a stat row that shows a range in place of a single value, reusing the base row's icon,
 * texts and set_text_value. Both set_info forms end in the same path, which writes icon, name and
 * range in that order and returns the result of the range step. Colours and outlines are
 * independent of the stat and can be set at any time.
 */
#include "abilities/stat_item_minmax.h"

#include <string>

#include "abilities/stat_format_links.h"
#include "engine/game_object.h"
#include "engine/ui_outline.h"

namespace ns_stat {

void stat_item_minmax::set_name_color(const engine::color& in_color) {
  if (txt_name_) txt_name_->set_color(in_color);
}

void stat_item_minmax::set_value_color(const engine::color& in_color) {
  if (txt_value_) txt_value_->set_color(in_color);
}

// This overload hides the base set_name within this class, so the marker flag has to be given on
// every call.
bool stat_item_minmax::set_name(int32_t in_stat_index, bool in_is_add_stat) {
  if (!txt_name_) return false;
  const auto& f = stat_format_links::instance().str_name;
  const std::string name = f ? f(in_stat_index) : std::string();
  txt_name_->set_text(in_is_add_stat ? "* " + name : name);
  return true;
}

bool stat_item_minmax::set_value(int32_t in_stat_index, float in_value_min, float in_value_max, bool in_sec,
                                 bool in_percent) {
  const auto& f = stat_format_links::instance().str_stat_range;
  // Without a link the value text is cleared, so no range of an earlier stat remains.
  return set_text_value(f ? f(in_stat_index, in_value_min, in_value_max, in_sec, in_percent) : std::string());
}

bool stat_item_minmax::set_info(int32_t in_stat_index, float in_value_min, float in_value_max, bool in_is_add_stat,
                                bool in_sec, bool in_percent) {
  if (in_stat_index < 0) return false;
  set_symbol(in_stat_index);
  set_name(in_stat_index, in_is_add_stat);
  return set_value(in_stat_index, in_value_min, in_value_max, in_sec, in_percent);
}

bool stat_item_minmax::set_info(const ns_unit::stat_minmax_data* in_data, bool in_is_add_stat, bool in_sec,
                                bool in_percent) {
  if (!in_data) return false;
  return set_info(in_data->index_, in_data->value_min_, in_data->value_max_, in_is_add_stat, in_sec, in_percent);
}

bool stat_item_minmax::set_outline(engine::text* in_txt, bool in_is_add) {
  if (!in_txt) return false;
  engine::outline* line = in_txt->owner()->get_component<engine::outline>();
  // Removal only disables the component; it stays on the object and the next add finds and enables
  // it instead of creating a second one.
  if (!in_is_add) {
    if (!line) return false;
    line->set_enabled(false);
    return true;
  }
  if (!line) line = in_txt->owner()->add_component<engine::outline>();
  if (!line) return false;
  line->set_enabled(true);
  return true;
}

}  // namespace ns_stat
