#pragma once

namespace client {

// Joins the equipment wear stores and requests, and the equipment and boss
// ingredients, to the client; called once by register_scenes.
void connect_equipment_equip_links();

}  // namespace client
