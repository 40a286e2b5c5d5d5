#pragma once
// Form building and answer reading shared by every connect manager.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "network/packet_types.h"

class util_network {
 public:
  static util_network& instance();

  // Appends one field; an empty key or value adds nothing and gives 0, else 1.
  int add_item(lib_network::form_data& in_form, std::string_view in_key, std::string_view in_value) const;

  // Every value >= 0 as decimal text followed by the separator, the final
  // character removed; the empty text when no value qualifies.
  std::string convert_list_to_str(std::span<const int32_t> in_list, std::string_view in_separator) const;

  // Reads one row list (rows are views into `in_fields`) of `in_chunk_size` fields per row, closed by "end",
  // starting after `in_index` (the last field already consumed). On return
  // the index designates the "end" field, or the last field read when the
  // fields ran out first. A last row cut short by the end of the answer is
  // dropped (never read past the end). Nothing for absent fields, a width
  // below 1 or a negative index.
  std::optional<lib_network::packet_rows> retrive_packet(const lib_network::packet* in_fields, int in_chunk_size,
                                                         int& in_index) const;

  // Compares "major.minor.patch" versions: 0 the client is as new or newer,
  // 1 its major or minor number is older, 2 only its patch is older, 3 either
  // text is empty or not of exactly three parts.
  int check_version(std::string_view in_server_version, std::string_view in_client_version) const;
};
