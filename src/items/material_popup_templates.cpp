/*
 * Ties the popup ids of the soul stone and card ingredient overviews to the function that builds
 * each one, and hands that table to the popup system in one call.
 */
#include "items/material_popup_templates.h"

#include "items/card_ingredient_overview.h"
#include "items/soul_stone_overview.h"
#include "ui/popup_templates.h"

namespace ns_items {
namespace {

// Both rows share one builder template, so they differ just in the component added last to the
// root.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::SOUL_STONE_OVERVIEW, build_material_overview<ns_soul_stone::soul_stone_overview>},
    {ns_popup::popup_enum::index::CARD_INGREDIENT_OVERVIEW,
     build_material_overview<ns_card_ingredient::card_ingredient_overview>},
};

}  // namespace

int register_material_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_items
