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
constexpr vec2 CLOSE_SIZE{90.0f, 40.0f};
constexpr float GAP = 8.0f;

void build_goods_period_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_title"), at::TOP, {0.0f, -GAP}, LINE_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_day"), at::TOP, {0.0f, -(GAP * 2 + LINE_SIZE.y)},
                       LINE_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_desc"), at::MIDDLE, {0.0f, -20.0f}, DESC_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_help1"), at::BOTTOM, {0.0f, GAP}, LINE_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), at::TOP_RIGHT, {-GAP, -GAP}, CLOSE_SIZE);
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
