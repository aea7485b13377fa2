#pragma once

namespace mobile {

/// Makes the mobile service layer's classes known by name to prefabs, scenes and native answers.
void RegisterMobileTypes();

}  // namespace mobile
