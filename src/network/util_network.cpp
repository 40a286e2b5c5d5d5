/*
 * Builds request forms, turns the flat fields of an answer into rows and compares version texts.
 * The class keeps no state of its own: the read position belongs to the caller, who passes the
 * same index from one retrive_packet call to the next so that consecutive lists are read in order.
 */
#include "network/util_network.h"

#include <charconv>
#include <vector>

namespace {

constexpr std::string_view STR_END = "end";

// Empty parts are kept, so "1..3" gives three parts, the middle one empty. The parts are views,
// and the text must outlive them.
std::vector<std::string_view> split_points(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// The whole text must be a number: "12a" stops before the "a" and gives the fallback, as does a
// value too large for int.
int to_int(std::string_view text, int fallback) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return (ec == std::errc() && end == text.data() + text.size() && !text.empty()) ? value : fallback;
}

}  // namespace

util_network& util_network::instance() {
  static util_network one;
  return one;
}

int util_network::add_item(lib_network::form_data& in_form, std::string_view in_key,
                           std::string_view in_value) const {
  // Returns before the form is touched, so a skipped field leaves no empty entry behind.
  if (in_key.empty() || in_value.empty()) return 0;
  in_form.push_back({std::string(in_key), std::string(in_value)});
  return 1;
}

std::string util_network::convert_list_to_str(std::span<const int32_t> in_list, std::string_view in_separator) const {
  std::string out;
  for (int32_t value : in_list) {
    if (value < 0) continue;
    out += std::to_string(value);
    out += in_separator;
  }
  // The loop leaves a separator after the last value: {3, -1, 7} with "," builds "3,7," and
  // becomes "3,7".
  if (!out.empty()) out.pop_back();
  return out;
}

std::optional<lib_network::packet_rows> util_network::retrive_packet(const lib_network::packet* in_fields,
                                                                     int in_chunk_size, int& in_index) const {
  if (in_fields == nullptr || in_chunk_size < 1 || in_index < 0) return std::nullopt;
  const lib_network::packet& fields = *in_fields;
  const size_t count = fields.size();
  lib_network::packet_rows rows;
  // One pass to find the "end" first, so the rows are allocated once.
  size_t stop = static_cast<size_t>(in_index) + 1;
  while (stop < count && fields[stop] != STR_END) ++stop;
  // With the index on 1, "end" at 6 and width 2 this reserves (6 - 2) / 2 = 2 rows. The
  // subtraction cannot wrap, since the search starts at index + 1.
  rows.reserve((stop - (static_cast<size_t>(in_index) + 1)) / static_cast<size_t>(in_chunk_size));
  while (static_cast<size_t>(in_index) + 2 <= count) {
    if (fields[in_index + 1] == STR_END) {
      // Stepping onto "end" lets the next call start right after it.
      ++in_index;
      break;
    }
    const size_t left = count - (static_cast<size_t>(in_index) + 1);
    if (left < static_cast<size_t>(in_chunk_size)) {
      in_index = static_cast<int>(count) - 1;  // a cut row: consumed, not kept
      break;
    }
    // The row points into the packet, which must outlive the returned rows.
    rows.emplace_back(fields.data() + in_index + 1, static_cast<size_t>(in_chunk_size));
    in_index += in_chunk_size;
  }
  return rows;
}

int util_network::check_version(std::string_view in_server_version, std::string_view in_client_version) const {
  if (in_server_version.empty() || in_client_version.empty()) return 3;
  auto server = split_points(in_server_version);
  auto client = split_points(in_client_version);
  if (server.size() != 3 || client.size() != 3) return 3;
  // Major and minor are settled here, the first difference deciding. A part that is not a number
  // counts as -1, so it is older than any real number.
  for (int part = 0; part < 2; ++part) {
    int s = to_int(server[part], -1);
    int c = to_int(client[part], -1);
    if (c < s) return 1;
    if (c > s) return 0;
  }
  // Server 1.2.4 against client 1.2.3 gets this far and gives 2; a newer patch gives 0.
  return to_int(client[2], -1) < to_int(server[2], -1) ? 2 : 0;
}
