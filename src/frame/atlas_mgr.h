#pragma once
// Loads whole sprite atlases once and finds sprites in them by atlas type and
// name. An entry, once made, stays for the life of the program, loaded or
// not, so an atlas whose resource is missing is never tried again. A single
// instance made on first use (the function-local static is the creation lock).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "frame/atlas_data.h"
#include "frame/atlas_enum.h"

namespace ns_atlas {

class atlas_mgr {
 public:
  static constexpr std::string_view TAG = "ns_atlas.atlas_mgr";
  static constexpr std::string_view PATH_FORMAT = "atlas/{0}/{1}";

  // The program's manager. Tests may make managers of their own.
  static atlas_mgr& instance();
  atlas_mgr() = default;
  atlas_mgr(const atlas_mgr&) = delete;
  atlas_mgr& operator=(const atlas_mgr&) = delete;

  // Loads the type's atlas from where atlas_info_mgr says it lies. Null for a
  // type without a row, and as the three-argument form.
  atlas_data* load(atlas_enum::type in_type);
  // Null for an empty path or file name. When the type has an entry already:
  // that entry if it is loaded, else null, without touching the resources.
  // Otherwise makes the entry, reads every sprite under "atlas/{path}/{file}"
  // and answers the entry, or null (the entry stays empty) when there are none.
  atlas_data* load(atlas_enum::type in_type, std::string_view in_path, std::string_view in_filename);
  // The type's entry, loaded or not; null for a type never loaded.
  atlas_data* get_item(atlas_enum::type in_type) const;
  // The named sprite of a loaded atlas; null for an empty name, a type never
  // loaded or a name not in it. Never loads.
  engine::sprite_ptr get_sprite(atlas_enum::type in_type, std::string_view in_name) const;

  // "atlas/{0}/{1}" with the path and the file name put in.
  static std::string make_path(std::string_view in_path, std::string_view in_filename);

 private:
  std::map<atlas_enum::type, std::unique_ptr<atlas_data>> items_;
};

}  // namespace ns_atlas
