#pragma once
// Building blocks of the party manage tabs' templates, built in code:
// rectangles, images, labels, tappable roots, the hero portrait and the
// hidden images that hold the sprites of the three chemistry kinds.
#include <initializer_list>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "ui/pic_units.h"

namespace ns_party::tab_template {

// A child with a rectangle of the size.
engine::game_object* node(engine::game_object* in_parent, const char* in_name, engine::vec2 in_size = {});
engine::image* image_node(engine::game_object* in_parent, const char* in_name);
engine::text* text_node(engine::game_object* in_parent, const char* in_name);
engine::game_object* button_node(engine::game_object* in_parent, const char* in_name);
// A hidden image showing the named sprite (a holder other images copy from).
engine::image* sprite_holder(engine::game_object* in_parent, const char* in_name, const std::string& in_sprite);
// img_super, img_normal, img_bad holding the kind's sprites ("{prefix}_super" ...).
void chemistry_holders(engine::game_object* in_parent, const std::string& in_prefix);
// Rectangle, raycast image and button on the root itself.
void tappable_root(engine::game_object& in_root, engine::vec2 in_size);
// A party slot's ground: dark, so the hero and soldier figures drawn over it
// show (they are drawn in light tints).
inline constexpr engine::color SLOT_GROUND{0.24f, 0.3f, 0.42f, 1.0f};
void slot_root(engine::game_object& in_root, engine::vec2 in_size);
// The child "img_pic" filling the picture in_pic, decoration only.
engine::image* portrait_image(engine::game_object& in_pic);
// The child "pic": a hero portrait with level and party mark.
ns_pic::pic_hero* hero_picture(engine::game_object* in_parent);
// The tabs' places on the full-screen popup: the slot grid's frame, whose
// top left corner the slot items are placed from, down the screen's left;
// the control panel of a picked slot in the right column, its contents over
// a panel image; the panel's buttons in rows of two below its heading.
inline constexpr engine::vec2 CONTROL_SIZE{330.0f, 540.0f};
inline constexpr engine::vec2 CONTROL_BUTTON_SIZE{150.0f, 36.0f};
void anchor_top_left(engine::game_object& io_obj);
void place_grid_frame(engine::game_object& io_frame);
engine::game_object* control_contents(engine::game_object* in_control);
// The panel's picture at its top left and the heading texts beside it.
void place_control_heading(engine::game_object& in_contents, std::initializer_list<const char*> in_texts);
// A text of in_lines lines under the picture, across the panel; returns the
// distance from the panel's top to the text's foot.
float place_control_info(engine::game_object& in_contents, const char* in_name, int in_lines);
// The buttons from in_top down the panel.
void place_control_buttons(engine::game_object& in_contents, std::initializer_list<const char*> in_names, float in_top);
// Registers the template once; false when it was there already.
bool register_once(const char* in_path, void (*in_build)(engine::game_object&));

}  // namespace ns_party::tab_template
