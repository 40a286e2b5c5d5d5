/*
 * Turns an atlas type into a resource path, reads the sprites there once, and keeps the outcome in
 * a map that later lookups use. A load has to come before get_sprite, which only searches entries
 * that exist. Failures are logged with the type or path, except for empty arguments and repeated
 * loads, which answer null silently.
 */
#include "frame/atlas_mgr.h"

#include "frame/atlas_info.h"
#include "frame/log_mgr.h"

namespace ns_atlas {
namespace {

void replace_all(std::string& io_text, std::string_view in_from, std::string_view in_to) {
  // The search resumes after the inserted text, so a replacement that contains in_from is not
  // expanded again.
  for (size_t at = io_text.find(in_from); at != std::string::npos; at = io_text.find(in_from, at + in_to.size()))
    io_text.replace(at, in_from.size(), in_to);
}

}  // namespace

atlas_mgr& atlas_mgr::instance() {
  static atlas_mgr mgr;
  return mgr;
}

std::string atlas_mgr::make_path(std::string_view in_path, std::string_view in_filename) {
  std::string path(PATH_FORMAT);
  // For example, "pic/hero" and "hero_big" give "atlas/pic/hero/hero_big".
  replace_all(path, "{0}", in_path);
  replace_all(path, "{1}", in_filename);
  return path;
}

atlas_data* atlas_mgr::load(atlas_enum::type in_type) {
  const atlas_info* info = atlas_info_mgr::instance().get_item(in_type);
  if (!info) {
    log_mgr::instance().log_error(TAG, "load: no atlas of type " + std::to_string(in_type));
    return nullptr;
  }
  return load(in_type, info->path(), info->filename());
}

atlas_data* atlas_mgr::load(atlas_enum::type in_type, std::string_view in_path, std::string_view in_filename) {
  if (in_path.empty() || in_filename.empty()) return nullptr;
  if (auto it = items_.find(in_type); it != items_.end())
    return it->second->is_loaded() ? it->second.get() : nullptr;

  // The entry goes into the map before anything is read, so a failed read leaves an unloaded entry
  // behind, and the check above then answers null for later calls.
  atlas_data& entry = *items_.emplace(in_type, std::make_unique<atlas_data>()).first->second;
  const std::string path = make_path(in_path, in_filename);
  std::vector<engine::sprite_ptr> sprites = engine::load_all_sprites(path);
  if (sprites.empty()) {
    log_mgr::instance().log_error(TAG, "load: no sprites at " + path);
    return nullptr;
  }
  // Names run parallel to sprites: a null sprite keeps an empty name in its position, so the later
  // indexes still match.
  std::vector<std::string> names(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]) names[i] = sprites[i]->name;
  entry.set_info(std::move(sprites), std::move(names));
  return &entry;
}

atlas_data* atlas_mgr::get_item(atlas_enum::type in_type) const {
  auto it = items_.find(in_type);
  return it == items_.end() ? nullptr : it->second.get();
}

engine::sprite_ptr atlas_mgr::get_sprite(atlas_enum::type in_type, std::string_view in_name) const {
  if (in_name.empty()) return nullptr;
  const atlas_data* entry = get_item(in_type);
  if (!entry) {
    log_mgr::instance().log_error(TAG, "get_sprite: atlas " + std::to_string(in_type) + " not loaded");
    return nullptr;
  }
  // An entry whose load failed gets this far, so its miss is logged as a missing sprite, not as an
  // unloaded atlas.
  engine::sprite_ptr found = entry->get_sprite(in_name);
  if (!found)
    log_mgr::instance().log_error(TAG, "get_sprite: no sprite " + std::string(in_name) + " in atlas " +
                                           std::to_string(in_type));
  return found;
}

}  // namespace ns_atlas
