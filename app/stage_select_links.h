#pragma once

namespace client {

// The stage select popup and the idle stay joined to the client: the
// login's idle section, the world map's claim and occupy, the popup's
// template.
void connect_stage_select_links();

}  // namespace client
