#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace game {

/// Receives a panel as soon as its object exists: before it is built and shown, unless it was open already.
using PanelCallback = Callback<UIPanel&>;

/// One call of `UIPanelManager::OpenPanel`.
struct PanelOpenRequest {
  std::string key;  ///< Empty when it only closes.
  const Type* panelClass = nullptr;
  PanelCallback onOpened;
  Ref<UIPanel> panelToClose;
  bool closeAll = false;
  bool force = false;  ///< Resident panels close too.
};

enum class PanelCommandKind { Open, CloseTopThenShow, Close, ForceClose };

/// One step in the manager's queue.
struct PanelCommand {
  PanelCommandKind kind = PanelCommandKind::Open;
  /// Of an open by key, not set until the panel exists.
  Ref<UIPanel> target;
  std::string key;
  const Type* panelClass = nullptr;
  PanelCallback callback;
};

/// The registered panel class that is named like the key; plain `UIPanel` when there is none.
const Type& PanelTypeResolver(std::string_view key);

/// Some screens need fresh data first. For these it sends the request for that data, parks the open until a
/// successful answer comes, and says true. An open shop is handed to `onOpened` as it is.
bool PanelOpenInterceptor(const PanelOpenRequest& request);

}  // namespace game
