#pragma once
// Building blocks of the hero screens' templates: named objects with a
// rectangle, labels, images and stat lines.
#include "engine/vec.h"

namespace engine {
class game_object;
class image;
class text;
}  // namespace engine
namespace ns_stat {
class stat_item;
class stat_item_diff;
}  // namespace ns_stat

namespace ns_hero_ui {

// A child with a rectangle of the size (the default size for none).
engine::game_object* node(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size = {});
engine::text* text_of(engine::game_object& in_parent, const char* in_name);
engine::image* image_of(engine::game_object& in_parent, const char* in_name);
// A button with its label child "txt".
engine::game_object* button_of(engine::game_object& in_parent, const char* in_name);
// A description line's width, on the line and its text, keeping their
// heights; below 1 ignored (false). Layouts are asked to rebuild.
bool set_line_width(engine::game_object* in_line, engine::text* in_txt, float in_width);
// A label of the row over the share of its width from in_from to in_to.
engine::text* line_part(engine::game_object& in_row, const char* in_name, float in_from, float in_to);
// The share of a stat line's width its name takes, the value the rest.
inline constexpr float STAT_NAME_SHARE = 0.6f;
// The row's stat line with its name and value labels (and difference).
ns_stat::stat_item* stat_line(engine::game_object& in_row);
ns_stat::stat_item_diff* stat_line_diff(engine::game_object& in_row);

}  // namespace ns_hero_ui
