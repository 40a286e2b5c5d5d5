#pragma once
// Joins the tutorial subsystem to the rest of the client, in one place:
// the finished-tutorial requests go through the session's transport with
// its database index, the basic-info walk's tutorial steps (the reset and
// the finished-tutorial section) call the store and the reader, and the
// overlay's template is registered with the app.
// Called once at start-up by the application's composition.
namespace ns_game {
class basic_info_registry;
}

namespace ns_tutorial {

// The basic-info steps only (tests give their own registry).
void plug_basic_info(ns_game::basic_info_registry& in_registry);
// Everything above, on the client's own registry, session and app.
void connect_tutorial();

}  // namespace ns_tutorial
