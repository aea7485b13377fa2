#include "util/files/ProtectionSettings.h"

#include "base/Describe.h"

namespace util {

void ProtectionSettings::Describe(TypeBuilder<ProtectionSettings>& type) {
  type.Base<ScriptableObject>()
      .Field("prefsKey", &ProtectionSettings::prefsKey)
      .Field("prefsIv", &ProtectionSettings::prefsIv)
      .Field("signingPublicKey", &ProtectionSettings::signingPublicKey)
      .Field("signatureHashName", &ProtectionSettings::signatureHashName);
}

}  // namespace util
