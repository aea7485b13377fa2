/*
 * Hands the helper library's classes to `RegisterTypes`, in lists grouped roughly by the folders
 * their headers come from. The long block of includes is there for these lists, since a class can
 * only be named in them once its header has declared it. A new class therefore needs its header
 * above and its name in a list.
 */
#include "util/UtilTypes.h"

#include "base/Describe.h"
#include "util/audio/AudioChannelManager.h"
#include "util/audio/AudioSourceFader.h"
#include "util/audio/SoundEmitter.h"
#include "util/audio/SoundManager.h"
#include "util/components/AnimatorProbe.h"
#include "util/components/AudioFader.h"
#include "util/components/FreeCameraController.h"
#include "util/components/MaterialInstancer.h"
#include "util/components/OrbitCameraController.h"
#include "util/components/UvScroller.h"
#include "util/components/ValueHolders.h"
#include "util/diagnostics/LogConsole.h"
#include "util/display/ScreenFitting.h"
#include "util/files/ProtectionSettings.h"
#include "util/math/ValueRange.h"
#include "util/platform/AndroidPermissions.h"
#include "util/platform/NativeBridgeReceivers.h"
#include "util/pools/GameObjectPool.h"
#include "util/pools/PoolGroup.h"
#include "util/pools/PooledSpawner.h"
#include "util/pools/PrefabSpawner.h"
#include "util/routines/CoroutineRunner.h"
#include "util/routines/CoroutineScheduler.h"
#include "util/routines/MainThreadQueue.h"
#include "util/scene/CameraViewUtil.h"
#include "util/ui/FilterList.h"
#include "util/ui/InputWidthLimiter.h"
#include "util/ui/ScreenScalers.h"
#include "util/ui/SpriteFrameAnimator.h"
#include "util/web/HttpRequest.h"
#include "util/web/WebFileLoader.h"
#include "util/web/WebImageLoader.h"

namespace util {

// A class left out of the lists still compiles, so nothing here points to the gap. The call has to
// come before anything that looks these classes up by name.
void RegisterUtilTypes() {
  RegisterTypes<AnimatorProbe, AudioFader, CameraSizeFitter, FreeCameraController>();
  RegisterTypes<CaptionSettings, LogProbe, NoteSettings, SheetSettings, UnitValue>();
  RegisterTypes<SerializableQuaternion, TintSettings, FloatRange, IntRange, Vector2Range, Vector3Range>();
  RegisterTypes<FpsCounter, LogConsole>();
  RegisterTypes<PooledObject, PooledSpawner, PoolGroup, PrefabSpawner, PrePlacedInstance>();
  RegisterTypes<CoroutineRunner, CoroutineScheduler, MainThreadQueue>();
  RegisterTypes<FilterList, FilterListItem, ScreenHeightScaler, ScreenWidthScaler, SpriteFrameAnimator>();
  RegisterTypes<RequestHost, WebFileLoader, WebImageLoader>();
  RegisterTypes<AlphaPulse, PixelPerfectCamera, PrefabSlot, ScreenScaledLayout, ViewportFitter>();
  RegisterTypes<ProtectionSettings, EncodingTestPanel, InputWidthLimiter, OrbitCameraController>();
  RegisterTypes<AudioSourceFader, AudioSourceSettings, SourceReplay, SoundEntry, SoundManager,
                SoundEmitter>();
  // One header declares both classes. `SoundVariant` from the same header has a `Describe`
  // function too, but is not listed: it is a plain struct that `SoundBank` holds by value in
  // `variants`.
  RegisterTypes<AudioChannelManager, SoundBank>();
  RegisterTypes<MaterialInstancer, TintedMaterialInstancer, UvScroller, UvStepScroller>();
  RegisterTypes<NativeBridgeReceiverA, NativeBridgeReceiverB, PermissionRequester>();
}

}  // namespace util
