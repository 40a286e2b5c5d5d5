#pragma once

namespace ns_ad {

// Registers AD_OVERVIEW and its row template. Returns the number registered now.
int register_ad_popup_templates();

}  // namespace ns_ad
