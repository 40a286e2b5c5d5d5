#pragma once
// What the comic viewer and the note viewer share: reading their (set,
// index) parameters, and loading the picked template by path for a viewer
// that may be gone when it arrives.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/logic_enums.h"
#include "stories/comics/story_enum.h"

namespace ns_story::viewer_load {

// The set (ZV when it is not one) and the index (0 when it is not one) of
// the parameters; false for fewer than two or a negative index. Accepted
// parameters turn the battle context's sleep mode off, so the back key acts
// while the viewer shows.
bool take_params(const logic::enums::obj_list& in_obj_list, story_enum::type& out_type, int32_t& out_index);

// Asks the resource loader for the template; `in_done` gets its path when
// it arrives while `in_owner` still lives. Nothing asked (an empty path, no
// loader): one diagnostics line under `in_tag`, false.
bool load(std::string_view in_tag, const std::string& in_path, engine::ref<engine::component> in_owner,
          std::function<void(const std::string& in_path)> in_done);

}  // namespace ns_story::viewer_load
