/*
 * Reads a sheet's list of sprite names from packaged JSON into shared, immutable sprites; any
 * failure on the way returns the empty list.
 */
#include "engine/sprite.h"

#include <rapidjson/document.h>

#include "engine/text_resource.h"

namespace engine {

std::vector<sprite_ptr> load_all_sprites(std::string_view in_path) {
  std::vector<sprite_ptr> sprites;
  std::optional<std::string> text = load_text_resource(in_path);
  if (!text) return sprites;
  rapidjson::Document doc;
  doc.Parse(text->data(), text->size());
  if (doc.HasParseError() || !doc.IsObject()) return sprites;
  auto list = doc.FindMember("sprites");
  if (list == doc.MemberEnd() || !list->value.IsArray()) return sprites;
  sprites.reserve(list->value.Size());
  for (const auto& entry : list->value.GetArray()) {
    // Other entries still take a slot, so positions match the stored list: ["a", null, "b"] gives
    // three pointers, the middle one null.
    if (entry.IsString())
      sprites.push_back(std::make_shared<const sprite>(
          sprite{std::string(entry.GetString(), entry.GetStringLength()), std::string(in_path)}));
    else
      sprites.push_back(nullptr);
  }
  return sprites;
}

}  // namespace engine
