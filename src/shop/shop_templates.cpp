#include "shop/shop_templates.h"

#include "engine/game_object.h"
#include "shop/goods_period_overview.h"
#include "shop/shop_screen_templates.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_shop {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

constexpr vec2 LINE_SIZE{600.0f, 40.0f};
constexpr vec2 DESC_SIZE{600.0f, 240.0f};
constexpr float GAP = 8.0f;
// The texts' left edge on the panel, centring them.
constexpr float TEXT_LEFT = (ns_popup::PANEL_SIZE.x - LINE_SIZE.x) / 2.0f;

// The title and day at the panel's top, the rewards under them, the
// countdown at its bottom edge, the close button in its corner.
void build_goods_period_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  float top = GAP;
  for (const char* name : {"txt_title", "txt_day"}) {
    ns_popup::place_on_panel(*ns_popup::build_text(in_root, name), TEXT_LEFT, top, LINE_SIZE);
    top += LINE_SIZE.y + GAP;
  }
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_desc"), TEXT_LEFT, top, DESC_SIZE);
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_help1"), TEXT_LEFT,
                           ns_popup::PANEL_SIZE.y - LINE_SIZE.y - GAP, LINE_SIZE);
  ns_popup::build_close_button(in_root);
  in_root.add_component<ns_goods_period::goods_period_overview>();
}

// Both overviews share one template.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::GOODS_PERIOD_OVERVIEW_1, build_goods_period_overview},
    {index::GOODS_PERIOD_OVERVIEW_2, build_goods_period_overview},
};

}  // namespace

int register_shop_popup_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + register_shop_screen_templates();
}

}  // namespace ns_shop
