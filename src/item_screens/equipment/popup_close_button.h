#pragma once
// The equipment popups' close button: "btn_close" marked "X" on the popup's
// root, in its panel's top right corner, closing the popup (its own guard
// and fade apply).
namespace engine {
class game_object;
}
namespace ns_popup {
class popup;
}

namespace ns_equipment {

void add_close_button(engine::game_object& io_root, ns_popup::popup& in_popup);

}  // namespace ns_equipment
