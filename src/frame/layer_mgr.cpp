/*
 * Turns a layer name into its stacking index by scanning the constant table from the bottom.
 */
#include "frame/layer_mgr.h"

layer_mgr& layer_mgr::instance() {
  static layer_mgr mgr;
  return mgr;
}

int layer_mgr::get_sorting_layer_index(std::string_view in_layer_name) const {
  for (size_t i = 0; i < SORTING_LAYERS.size(); ++i)
    if (SORTING_LAYERS[i] == in_layer_name) return static_cast<int>(i);
  return -1;
}
