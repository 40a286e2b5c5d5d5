#pragma once
// The templates of the session's popups ("prefab/popup/session/...",
// "prefab/popup/service_terms/..."), registered with the current app beside
// the common ones of ns_popup::register_popup_templates.
#include <string_view>

namespace ns_network {

// Registers every session popup's template under its table path; paths
// already registered are left alone. Returns the number registered now.
int register_session_popup_templates();

}  // namespace ns_network
