#pragma once

namespace mobile {

/// The immediate-mode test panels, so that scenes can name them.
void RegisterPanelTypes();

}  // namespace mobile
