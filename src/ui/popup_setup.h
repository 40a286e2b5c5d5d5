#pragma once
// What the popups need of the app once it exists: their templates registered
// and the login scene's back key wired to the exit confirmation. The app's
// scene registration calls it once per app.
namespace ns_popup {

// Registers the popup templates and fills the login scene's back-key link. 1.
int install_popups();

}  // namespace ns_popup
