/*
 * Puts a close button on a popup's root and routes its click to the popup's own onCloseClick,
 * through a ref that is tested at click time because the handler outlives this call.
 */
#include "item_screens/equipment/popup_close_button.h"

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"
#include "ui/popup_place.h"

namespace ns_equipment {

void add_close_button(engine::game_object& io_root, ns_popup::popup& in_popup) {
  engine::game_object* close = ns_popup::build_close_button(io_root);
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  const engine::ref<ns_popup::popup> self(&in_popup);
  close->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onCloseClick();
  });
}

}  // namespace ns_equipment
