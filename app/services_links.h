#pragma once

namespace client {

// Joins the missions, the mail box and the coupons to the client; called
// once by register_scenes.
void connect_services_links();

}  // namespace client
