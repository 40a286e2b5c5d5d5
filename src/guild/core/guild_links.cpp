/*
 * Holds the one guild_links object, built on the first call.
 */
#include "guild/core/guild_links.h"

namespace ns_guild {

guild_links& guild_links::instance() {
  static guild_links links;
  return links;
}

}  // namespace ns_guild
