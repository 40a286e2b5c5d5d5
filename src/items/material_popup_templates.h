#pragma once
// Registers the templates of the soul stone and card ingredient overviews.
namespace ns_items {
int register_material_popup_templates();
}
