#include "hero_screen_links.h"

#include "hero_screens/hero_screen_templates.h"

namespace client {

void connect_hero_screen_links() { ns_hero_ui::register_hero_screen_templates(); }

}  // namespace client
