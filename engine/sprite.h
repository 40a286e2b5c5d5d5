#pragma once
// Sprite sheets stand-in. A sheet is a list of sprite names packaged under
// content/ ("atlas/general/common/common" is
// content/atlas/general/common/common.json: {"sprites": ["goods-gold", ...]});
// a null entry is a slot that holds no sprite. Nothing is drawn: a sprite is
// its name and the sheet it came from.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct sprite {
  std::string name;
  std::string sheet;  // the path it was loaded from
};
using sprite_ptr = std::shared_ptr<const sprite>;

// Every sprite stored under the path, in stored order, read anew on each
// call; a slot without a sprite (a null or non-text entry) is a null pointer.
// Empty for an empty or unsafe path, a missing file, or a file that is not a
// JSON object with a "sprites" array.
std::vector<sprite_ptr> load_all_sprites(std::string_view in_path);

}  // namespace engine
