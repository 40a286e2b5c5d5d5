#pragma once
// Which addresses the client may post to. Server addresses come from the
// server itself (the server lists), so they are checked before use: https
// anywhere, plain http only to this machine.
#include <string_view>

namespace lib_network {

// True for "https://host..." and for "http://" to 127.0.0.1, localhost or [::1].
bool is_allowed_url(std::string_view in_url);

}  // namespace lib_network
