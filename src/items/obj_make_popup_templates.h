#pragma once
// The object-making popups' templates: the making screen (110), the recipe
// overview (111) and the making result (112).

namespace ns_obj_make {

// Registers the three templates; the number registered now.
int register_obj_make_popup_templates();

}  // namespace ns_obj_make
