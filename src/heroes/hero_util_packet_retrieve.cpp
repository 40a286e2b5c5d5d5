/*
 * Cuts an answer's flat fields into rows of fixed width and hands them to the hero store or a
 * review list. The shared position moves along as lists are read, so readers must be called in the
 * order the answer holds its lists. Likes are matched to reviews by author uid, so the reviews
 * have to be read first.
 */
#include "heroes/hero_util_packet_retrieve.h"

#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "network/util_network.h"

namespace ns_unit::hero {

namespace {

int32_t field_int(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at, -1);
}

std::string field_text(const lib_network::packet_row& in_row, int in_at) {
  // Indexes directly, so the position must lie within the row: at most 6 for a review, at most 1
  // for a like.
  return in_row[static_cast<size_t>(in_at)];
}

}  // namespace

bool util_packet_retrieve::hero_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_fields, HERO_ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  hero_info_mgr_my& store = hero_info_mgr_my::instance();
  for (const lib_network::packet_row& row : *rows) {
    // The row holds transcendence before gold awakening; the store takes them the other way round.
    store.load_from_server(static_cast<hero_enum::index>(field_int(row, 0)), field_int(row, 1), field_int(row, 2),
                           field_int(row, 3), field_int(row, 5), field_int(row, 4), field_int(row, 6),
                           field_int(row, 7), row[8] == "1");
  }
  // Called once after the whole list, when all injury times have been handed to the store.
  store.check_start_injury_timer();
  return true;
}

bool util_packet_retrieve::review_retrieve(const lib_network::packet* in_fields, int& io_index,
                                           hero_enum::index in_hero_index, hero_review_list* io_list) const {
  // Returns before reading, so io_index does not move.
  if (in_hero_index == hero_enum::NONE || io_list == nullptr) return false;
  const auto rows = util_network::instance().retrive_packet(in_fields, REVIEW_ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows) {
    // Rows are appended; reviews already in the list stay.
    io_list->emplace_back(in_hero_index, field_text(row, 0), field_text(row, 1), field_int(row, 2), field_int(row, 3),
                          field_int(row, 4), field_text(row, 5), field_text(row, 6));
  }
  return true;
}

bool util_packet_retrieve::review_like_retrieve(const lib_network::packet* in_fields, int& io_index,
                                                hero_review_list* io_list) const {
  if (io_list == nullptr) return false;
  const auto rows = util_network::instance().retrive_packet(in_fields, LIKE_ROW_WIDTH, io_index);
  if (!rows || rows->empty()) return false;
  for (const lib_network::packet_row& row : *rows) {
    // A like for an author not in the list is passed over, and the remaining rows are still read.
    if (hero_review_data* review = get_review_data(io_list, field_text(row, 0)))
      review->set_my_like_type(static_cast<hero_review_data::like_type>(field_int(row, 1)));
  }
  return true;
}

hero_review_data* util_packet_retrieve::get_review_data(hero_review_list* in_list, const std::string& in_uid) {
  if (in_list == nullptr || in_uid.empty()) return nullptr;
  // The result points into the list itself, so it lasts only as long as that element stays in
  // place.
  for (hero_review_data& review : *in_list)
    if (review.uid() == in_uid) return &review;
  return nullptr;
}

}  // namespace ns_unit::hero
