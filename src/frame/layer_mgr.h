#pragma once
// The UI sorting layers, bottom to top. A canvas on a higher layer is drawn
// over, and blocks touches to, one on a lower layer.
#include <string_view>

class layer_mgr {
 public:
  static layer_mgr& instance();

  // The layer's position from the bottom ("guide" 0 ... "popup_common" 12);
  // -1 for any other name. Names compare exactly, case included.
  int get_sorting_layer_index(std::string_view in_layer_name) const;

 private:
  layer_mgr() = default;
};
