#pragma once
// The stage data file's reader and writer: the packaged resource
// "data/stage" at start-up, "{base}/stage.bytes" for the map tool.
#include <cstddef>
#include <string>
#include <string_view>

namespace map {

class util_save {
 public:
  static constexpr std::string_view TAG = "util_save";
  static constexpr std::string_view FILENAME = "stage";
  // A saved table larger than this is not ours (the packaged one is ~8 KB,
  // a 1,000-stage table a few MB).
  static constexpr size_t MAX_FILE_SIZE = size_t{256} << 20;

  // True only when the table was replaced from the packaged resource; a
  // resource that does not read leaves the table as it was and writes one
  // diagnostics line. With the notice flag a success shows "로드 완료".
  static bool load(bool in_show_notice);
  // The map tool's load: the file save() writes when it exists, the packaged
  // resource otherwise; one diagnostics line names the file read (or why it
  // did not read, the table then unchanged).
  static bool load_saved(bool in_show_notice);
  // Writes the table's bytes beside the file and renames them over it, so a
  // failed save keeps the last good file; false (no notice) on any failure.
  static bool save();
  static std::string get_base_path();
  // "{base}/stage.bytes"; "" without a base folder.
  static std::string get_save_path();
  // "data/{0}" with the name.
  static std::string make_path_for_resource(std::string_view in_name);
};

}  // namespace map
