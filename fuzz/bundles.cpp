// Bundles, the archives of assets in the content folder, and the content list that names them, as the game
// opens them and loads their assets.

#include "base/Crypto.h"
#include "content/ContentListStore.h"
#include "engine/assets/AssetBundle.h"
#include "fuzz/ContentWorld.h"

namespace {

constexpr std::string_view kSignature = "archive 1 ";
constexpr size_t kDigestLength = 32;

/// Most changes to a bundle would only break its digest, which the first check finds. So the input's digest
/// is made right, and the fuzzer gets to the list of entries and the entries themselves.
base::Bytes WithRightDigest(std::string_view input) {
  base::Bytes bytes(input);
  if (!input.starts_with(kSignature) || input.size() < kSignature.size() + kDigestLength) return bytes;
  const std::string_view body = input.substr(kSignature.size() + kDigestLength);
  bytes.replace(kSignature.size(), kDigestLength, base::ToHex(base::Md5(body)));
  return bytes;
}

/// Opens the bundle and loads each of its assets; a bundle or an asset that cannot be read is logged.
void OpenBundle(std::string_view input) {
  const base::Ref<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(WithRightDigest(input));
  if (!bundle) return;
  for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
  bundle->Unload(true);
}

/// The content list is read when the content is brought up to date; the game reports a failure and goes on.
void ReadContentList(std::string_view input) {
  try {
    game::ContentListStore::Parse(input);
  } catch (const base::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::World& world = fuzz::ContentWorld();
  const std::string_view input = fuzz::AsText(data, size);
  if (input.starts_with('{')) {
    ReadContentList(input);
  } else {
    OpenBundle(input);
  }
  world.RunFrame();
  return 0;
}
