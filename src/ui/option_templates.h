#pragma once
// The templates of the options popup, the language select (with its item)
// and the resolution select. Registered by install_popups; kept apart from
// register_popup_templates so the popup tests keep their own stand-ins at
// those paths.
namespace option {

// Registers each template under its table path (paths already taken are
// left alone). Returns the number registered now.
int register_option_popup_templates();

}  // namespace option
