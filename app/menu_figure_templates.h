#pragma once
// The menu figures' object templates ("unit/<kind>/ui/<file>"), one for
// every hero, soldier, monster and battlefield-object row of the loaded
// tables: the figure's rectangle, the model drawn with the shared menu
// skeleton "menu_unit" (idle, and attack when tapped) and the tap area over
// the figure. The client ships no drawn unit models; these let every screen
// that shows a unit (the hero manage popup, the lobby's party, the
// overviews, the pick shop) show one.

namespace client {

// Registers the templates of the rows not registered yet; harmless to call
// again. Answers how many were registered.
int register_menu_figure_templates();

}  // namespace client
