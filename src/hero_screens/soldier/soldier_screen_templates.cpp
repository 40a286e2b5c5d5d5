/*
 * Registers what the owned-soldier popups need: their builders and the templates of their widgets.
 */
#include "hero_screens/soldier/soldier_screen_templates.h"

#include "hero_screens/soldier/soldier_manage.h"
#include "hero_screens/soldier/soldier_overview_have.h"
#include "hero_screens/soldier/soldier_select.h"
#include "hero_screens/soldier/soldier_sell_popups.h"
#include "ui/popup_templates.h"

namespace ns_soldier_ui {

int register_soldier_screen_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::SOLDIER_OVERVIEW_HAVE, overview_have::build_soldier_overview_have},
      {ns_popup::popup_enum::index::SOLDIER_SELL, build_soldier_sell},
      {ns_popup::popup_enum::index::SOLDIER_SELECT_SELL, build_soldier_select_sell}};
  // C++ leaves the order in which these three calls run open, so none may rely on another having
  // run; the result is the sum of their counts.
  return select::register_soldier_select_templates() + manage::register_soldier_manage_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_soldier_ui
