#pragma once

namespace client {

// The equipment screens joined to the client: their templates, the world map
// menu's equipment button and the object-making detail's stat rows.
void connect_equipment_screen_links();

}  // namespace client
