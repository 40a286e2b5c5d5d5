#include "frame/layer_mgr.h"

#include <array>

namespace {

// Bottom to top; a layer's index is its position here.
constexpr std::array<std::string_view, 13> sorting_layers = {
    "guide",     "ui_btm", "ui_top",   "hud",       "result",       "popup_select", "popup_btm",
    "menu",      "popup",  "goods",    "tutorial",  "tuto_skip",    "popup_common",
};

}  // namespace

layer_mgr& layer_mgr::instance() {
  static layer_mgr mgr;
  return mgr;
}

int layer_mgr::get_sorting_layer_index(std::string_view in_layer_name) const {
  for (size_t i = 0; i < sorting_layers.size(); ++i)
    if (sorting_layers[i] == in_layer_name) return static_cast<int>(i);
  return -1;
}
