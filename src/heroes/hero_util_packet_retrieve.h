#pragma once
// Reads the hero rows of answers (login and refetch) into the player's store,
// and the review and like rows of a review page into a review list. Each
// reader starts after `io_index` (the last field consumed) and leaves it on
// its list's "end".
//
//   hero row (9):   index, exp, star, awakening, transcendence, gold awakening,
//                   cards, injury seconds, new ("1")
//   review row (7): author uid, author name, score, likes, unlikes, text, time
//   like row (2):   author uid, the player's like type
#include <string>

#include "heroes/hero_review_data.h"
#include "network/packet_types.h"

namespace ns_unit::hero {

class util_packet_retrieve {
 public:
  static constexpr int HERO_ROW_WIDTH = 9;
  static constexpr int REVIEW_ROW_WIDTH = 7;
  static constexpr int LIKE_ROW_WIDTH = 2;

  // Unknown and already held heroes are skipped. Starts or stops the injury
  // countdown after a list with rows; false (no timer) without rows.
  bool hero_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // False for hero -1, no list or no rows.
  bool review_retrieve(const lib_network::packet* in_fields, int& io_index, hero_enum::index in_hero_index,
                       hero_review_list* io_list) const;
  // Marks the first review of each uid with the player's like type.
  bool review_like_retrieve(const lib_network::packet* in_fields, int& io_index, hero_review_list* io_list) const;
  // The first review of that author; null for an empty uid.
  static hero_review_data* get_review_data(hero_review_list* in_list, const std::string& in_uid);
};

}  // namespace ns_unit::hero
