#pragma once

namespace client {

// Joins object making to the client: its recipe and condition tables' load
// steps, and the recipes the stage table says where they drop.
void connect_obj_make_links();

}  // namespace client
