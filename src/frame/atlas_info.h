#pragma once
// Where each atlas lies: a path and a file name per atlas type, from which
// the atlas manager builds the resource path "atlas/{0}/{1}".
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "frame/atlas_enum.h"
#include "frame/data_struct.h"

namespace ns_atlas {

class atlas_info {
 public:
  atlas_info() = default;
  atlas_info(std::string in_path, std::string in_filename)
      : path_(std::move(in_path)), filename_(std::move(in_filename)) {}

  const std::string& path() const noexcept { return path_; }
  const std::string& filename() const noexcept { return filename_; }

 private:
  std::string path_;
  std::string filename_;
};

// One row of the fixed atlas table.
struct atlas_row {
  atlas_enum::type type;
  std::string_view path;
  std::string_view filename;
  bool load_at_start_up;  // the login scene loads it, in table order
};

// The table the instance is filled with, in order.
std::span<const atlas_row> atlas_table();

// A single instance made on first use (the function-local static is the creation lock).
class atlas_info_mgr {
 public:
  static atlas_info_mgr& instance();
  atlas_info_mgr(const atlas_info_mgr&) = delete;
  atlas_info_mgr& operator=(const atlas_info_mgr&) = delete;

  // Adds (or replaces) the row of a type. 0 for an empty file name, else 1.
  int init_item(atlas_enum::type in_type, std::string_view in_path, std::string_view in_filename);
  // The row, or null for NONE and any type without one; valid until the
  // type's row is replaced.
  const atlas_info* get_item(atlas_enum::type in_type) const;
  // The row's texts; empty for a type without a row.
  std::string get_path(atlas_enum::type in_type) const;
  std::string get_filename(atlas_enum::type in_type) const;

 private:
  atlas_info_mgr();

  data_struct<atlas_enum::type, std::shared_ptr<const atlas_info>> items_;
};

}  // namespace ns_atlas
