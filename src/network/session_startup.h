#pragma once
// Joins the session to the login scene's start-up: the scene's session links
// (reset, subscription, the server-list, version, maintenance and terms
// requests) and the twelve session events its handlers listen to, and the
// scene manager's relogin path; the session's links to the settings state. Called
// once at start-up by the application's composition, after the transport
// exists.
namespace lib_network {
class http_connect;
}

namespace ns_network {

// Fills ns_scene_login::startup_links with the session's operations and
// gives the session `in_transport` (null: the client's transport) when it
// has none yet.
void connect_session_startup(lib_network::http_connect* in_transport = nullptr);

}  // namespace ns_network
