#pragma once
// The UI sorting layers, bottom to top. A canvas on a higher layer is drawn
// over, and blocks touches to, one on a lower layer. Scenes put their
// canvases on these layers by the names below (ns_ui::put_on_layer), so
// every scene stacks its screens, popups, goods bar and tutorial overlay in
// this one order.
#include <array>
#include <string_view>

class layer_mgr {
 public:
  static constexpr std::string_view GUIDE = "guide";
  static constexpr std::string_view UI_BTM = "ui_btm";
  static constexpr std::string_view UI_TOP = "ui_top";
  static constexpr std::string_view HUD = "hud";
  static constexpr std::string_view RESULT = "result";
  static constexpr std::string_view POPUP_SELECT = "popup_select";
  static constexpr std::string_view POPUP_BTM = "popup_btm";
  static constexpr std::string_view MENU = "menu";
  static constexpr std::string_view POPUP = "popup";
  static constexpr std::string_view GOODS = "goods";
  static constexpr std::string_view TUTORIAL = "tutorial";
  static constexpr std::string_view TUTO_SKIP = "tuto_skip";
  static constexpr std::string_view POPUP_COMMON = "popup_common";

  // Bottom to top; a layer's index is its position here.
  static constexpr std::array<std::string_view, 13> SORTING_LAYERS = {
      GUIDE, UI_BTM, UI_TOP, HUD, RESULT, POPUP_SELECT, POPUP_BTM, MENU, POPUP, GOODS, TUTORIAL, TUTO_SKIP, POPUP_COMMON};

  static layer_mgr& instance();

  // The layer's position from the bottom ("guide" 0 ... "popup_common" 12);
  // -1 for any other name. Names compare exactly, case included.
  int get_sorting_layer_index(std::string_view in_layer_name) const;

 private:
  layer_mgr() = default;
};
