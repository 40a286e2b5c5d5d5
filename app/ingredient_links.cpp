/*
 * Hooks the ingredient tables, texts, stock announcements and overview popups into the client's
 * shared registries. One call joins the boss table to the load order and the text refresh, routes
 * a grade's stock change to the equipment ingredient manager, and registers a builder for each
 * popup.
 */
#include "ingredient_links.h"

#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_store_links.h"
#include "items/boss_ingredient_mgr.h"
#include "items/boss_ingredient_overview.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_ingredient_overview.h"
#include "ui/popup_templates.h"

namespace client {
namespace {

using index = ns_popup::popup_enum::index;
using ns_equipment_ingredient::equipment_ingredient_mgr;

// Pairs a popup index with the function that builds it; a further ingredient popup needs a row
// here.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::EQUIPMENT_INGREDIENT_OVERVIEW, ns_equipment_ingredient::build_equipment_ingredient_overview},
    {index::BOSS_INGREDIENT_OVERVIEW, ns_boss_ingredient::build_boss_ingredient_overview},
};

}  // namespace

void connect_ingredient_links() {
  table_load_order::instance().join(ns_boss_ingredient::local_data::instance());
  text_refresh_order::instance().join(text_refresh_order::BOSS_INGREDIENT,
                                      [] { return ns_boss_ingredient::local_data::instance().reset_str(); });
  ns_goods::goods_store_links::instance().equipment_ingredient_refresh = [](int32_t in_grade) {
    equipment_ingredient_mgr::instance().dispatch_refresh(in_grade);
  };
  ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace client
