#include "tactics_links.h"

#include "abilities/tactics_startup.h"

namespace client {

// The tactics feature joins its registrations; its links to the heroes,
// parties and guild war stay empty until those subsystems land.
void connect_tactics_links() { ns_tactics::install_tactics(); }

}  // namespace client
