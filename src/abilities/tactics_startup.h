#pragma once
// Joins the tactics feature to the frame's registrations: the thirteen
// tables to their load steps, the five text tables to the language refresh,
// the store to basic-info steps 53 and 54, the team-wide kinds to the
// logout, and the two tactics popups to the popup templates. Called once at
// start-up by the application's composition; calling again changes nothing.
namespace ns_tactics {

void install_tactics();

}  // namespace ns_tactics
