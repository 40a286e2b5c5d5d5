/*
 * Turns a fixed table into the scene's popup containers, one canvas per row, each tagged so that
 * it can be found later. Toasts share the common popups' sorting layer and stand above them by
 * order 1 against 0.
 */
#include "ui/popup_layers.h"

#include <string_view>

#include "engine/game_object.h"
#include "frame/layer_mgr.h"
#include "frame/tag_enum.h"
#include "ui/screen_layer.h"

namespace ns_popup {
namespace {

struct popup_layer {
  std::string_view tag;
  std::string_view sorting_layer;
  int order;
};

// The toasts and the session's questions stand over the common popups.
constexpr popup_layer LAYERS[] = {
    {tag_enum::RESULT, layer_mgr::RESULT, 0},
    {tag_enum::POPUP_SELECT, layer_mgr::POPUP_SELECT, 0},
    {tag_enum::POPUP_BTM, layer_mgr::POPUP_BTM, 0},
    {tag_enum::POPUP, layer_mgr::POPUP, 0},
    {tag_enum::POPUP_COMMON, layer_mgr::POPUP_COMMON, 0},
    {tag_enum::NOTICE, layer_mgr::POPUP_COMMON, 1},
};

}  // namespace

int build_popup_layers(engine::game_object* in_parent) {
  for (const popup_layer& each : LAYERS) {
    engine::game_object* layer = ns_ui::make_layer(in_parent, each.tag, each.sorting_layer, each.order);
    // Stops at the first failure; containers made before it are not removed here.
    if (!layer) return 0;
    layer->set_tag(each.tag);
  }
  return 1;
}

}  // namespace ns_popup
