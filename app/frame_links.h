#pragma once
// Fills the links through which the lower subsystems reach higher ones,
// with what the client has built so far. One place, called once at start-up.

namespace client {

void connect_frame_links();

}  // namespace client
