#pragma once

namespace client {

// Joins the goods subsystem to the client; called once by register_scenes.
void connect_goods_links();

}  // namespace client
