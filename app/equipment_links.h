#pragma once

namespace client {

// Joins the equipment catalogue, stores, manager and requests to the
// client; called once by register_scenes.
void connect_equipment_links();

}  // namespace client
