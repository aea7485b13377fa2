#pragma once

// The first include of every client header: the layers below come into the namespace, and the classes that
// most headers only pass along are declared.

#include "data/rows/RowsForward.h"
#include "engine/Engine.h"
#include "protocol/Forward.h"

namespace engine {
class AnimationState;
class Camera;
class Image;
class ScrollRect;
class Sprite;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace util {
class HttpRequest;
}

namespace game {

using namespace base;
using namespace engine;
using namespace util;

// Of the rules, the client knows only what travels in messages.
using rules::EnemyPartyRecord;
using rules::GameMessage;
using rules::NoticeRecord;
using rules::PartyRecord;
using rules::RequestKind;
using rules::ResponseEnvelope;
using rules::ResultCode;
using rules::SnapshotMember;
using rules::UnitRecord;

class AssetLoader;
class AssetRequest;
class AudioManager;
class BackKeyHandler;
class BattleController;
class BattleGrid;
class BattleSceneView;
class BattleStats;
class ClickListener;
class ConfigDataStore;
class ContentTask;
class EffectsManager;
class FunctionNavigator;
class GameRoot;
class GameSpeedControl;
class IndexedPairTable;
class ItemCell;
class LevelScaledValue;
class PopupQueue;
class UIPanel;
class UiState;
class UnitModel;
class UnitTemplate;

}  // namespace game
