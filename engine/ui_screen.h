#pragma once
// The screen the UI is laid out for, the order of the UI sorting layers and
// the material that draws an image grey.
// Both belong to the current app; without an app the defaults are answered
// and setters do nothing.
#include <functional>
#include <string_view>

#include "engine/vec.h"

namespace engine {

// The reference screen in pixels: what the layouts are drawn for, the
// window's first size and the screen size until one is set.
inline constexpr int REFERENCE_SCREEN_WIDTH = 1360;
inline constexpr int REFERENCE_SCREEN_HEIGHT = 768;
inline constexpr vec2 REFERENCE_SCREEN{static_cast<float>(REFERENCE_SCREEN_WIDTH),
                                       static_cast<float>(REFERENCE_SCREEN_HEIGHT)};

// Screen size in pixels; the reference screen until set.
vec2 screen_size();
// 1 when set; 0 for a size below 1 pixel or not finite (nothing changes); -1 without an app.
int set_screen_size(vec2 in_size);

// The rank of a sorting layer by name, bottom to top (a canvas on a higher
// rank is drawn over, and hit before, one on a lower rank). The game tells
// the engine its layer order once; until then, and for an empty resolver,
// every name ranks 0.
void set_sorting_layer_rank(std::function<int(std::string_view)> in_resolver);
int sorting_layer_rank(std::string_view in_layer_name);

// The material name that draws an image grey: its picture's and colour's
// lightness, its alpha kept. Until set (or set empty) no name is grey.
void set_grey_material(std::string_view in_name);
bool is_grey_material(std::string_view in_name);

}  // namespace engine
