#pragma once
// The trees of the dark eye's four popups, their list rows and the entry
// face placed in the dark eye party editor.
namespace engine {
class game_object;
}

namespace ns_dark_eye {

class dark_eye_start;

// The entry face on the object (made once): name, reward picture anchor.
dark_eye_start* build_dark_eye_start_face(engine::game_object& io_obj);
int register_dark_eye_templates();

}  // namespace ns_dark_eye
