#pragma once
// The stage data file's reader and writer: the packaged resource
// "data/stage" at start-up, "{base}/stage.bytes" for the map tool.
#include <string>
#include <string_view>

namespace map {

class util_save {
 public:
  static constexpr std::string_view TAG = "util_save";
  static constexpr std::string_view FILENAME = "stage";

  // True only when the table was replaced; a resource that does not read
  // leaves the table as it was and writes one diagnostics line. With the
  // notice flag a success shows "로드 완료".
  static bool load(bool in_show_notice);
  // Writes the table's bytes; false (no notice) on any failure.
  static bool save();
  static std::string get_base_path();
  // "data/{0}" with the name.
  static std::string make_path_for_resource(std::string_view in_name);
};

}  // namespace map
