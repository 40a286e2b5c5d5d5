/*
 * Creates the small pieces from which the hero screens' templates are put together. Plain nodes
 * and images get their rectangle here, while labels and buttons come from the popup builders. The
 * stat line functions combine these pieces, giving each label a share of the row's width and
 * handing it to the line component.
 */
#include "hero_screens/screen_nodes.h"

#include "abilities/stat_item.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/layout_refresh.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_hero_ui {

engine::game_object* node(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  auto* rect = obj->add_component<engine::rect_transform>();
  // One positive side is enough for the size to be applied, so {200, 0} sets a height of zero too.
  // Only when neither side is positive does the rectangle keep its default.
  if (in_size.x > 0.0f || in_size.y > 0.0f) rect->set_size_delta(in_size);
  return obj;
}

namespace {
void set_rect_width(engine::game_object* in_obj, float in_width) {
  auto* rect = in_obj ? in_obj->get_component<engine::rect_transform>() : nullptr;
  // The present height is read back and written again, so only the width changes. A null object or
  // one without a rectangle is passed over.
  if (rect) rect->set_size({in_width, rect->size().y});
}
}  // namespace

bool set_line_width(engine::game_object* in_line, engine::text* in_txt, float in_width) {
  if (in_width < 1.0f) return false;
  set_rect_width(in_line, in_width);
  if (in_txt) set_rect_width(in_txt->owner(), in_width);
  // Asked for after both widths are set, so that the rebuild sees the line and its text at the
  // same width.
  layout_refresh::dispatch_refresh();
  return true;
}

engine::text* text_of(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
}

engine::image* image_of(engine::game_object& in_parent, const char* in_name) {
  return node(in_parent, in_name)->add_component<engine::image>();
}

engine::game_object* button_of(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_button(in_parent, in_name);
}

engine::text* line_part(engine::game_object& in_row, const char* in_name, float in_from, float in_to) {
  engine::text* txt = text_of(in_row, in_name);
  ns_ui::span_in_parent(*txt->owner(), in_from, in_to);
  return txt;
}

// Name and value side by side: on one spot they covered each other.
ns_stat::stat_item* stat_line(engine::game_object& in_row) {
  auto* line = in_row.add_component<ns_stat::stat_item>();
  // Both labels use STAT_NAME_SHARE as their common border: the name takes 0 to 0.6 and the value
  // 0.6 to 1, so a changed share leaves neither gap nor overlap.
  line->set_txt_name(line_part(in_row, "txt_name", 0.0f, STAT_NAME_SHARE));
  line->set_txt_value(line_part(in_row, "txt_value", STAT_NAME_SHARE, 1.0f));
  return line;
}

// Name, value and change side by side: on one spot the three covered each other.
ns_stat::stat_item_diff* stat_line_diff(engine::game_object& in_row) {
  auto* line = in_row.add_component<ns_stat::stat_item_diff>();
  line->set_txt_name(line_part(in_row, "txt_name", 0.0f, 0.5f));
  // The name keeps the left half, and the value and the change take a quarter each. The borders
  // have to meet, as the labels are placed independently.
  engine::text* value = line_part(in_row, "txt_value", 0.5f, 0.75f);
  engine::text* diff = line_part(in_row, "txt_diff", 0.75f, 1.0f);
  // The value and the change share the right half: a long one shrinks to stay in its quarter.
  value->set_best_fit(true);
  diff->set_best_fit(true);
  line->set_txt_value(value);
  line->set_txt_diff(diff);
  return line;
}

}  // namespace ns_hero_ui
