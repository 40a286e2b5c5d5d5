/*
 * Holds the link table and the guild event source, each built on first use and shared by every
 * caller.
 */
#include "parties/party_set_links.h"

namespace map::stage_select::party_set {

party_set_links& party_set_links::instance() {
  static party_set_links links;
  return links;
}

region_party_events& region_party_events::instance() {
  static region_party_events events;
  return events;
}

}  // namespace map::stage_select::party_set
