#pragma once

namespace client {

// Connects the team-wide buff store to its sources and to the parts that read it.
void connect_global_buff_links();

}  // namespace client
