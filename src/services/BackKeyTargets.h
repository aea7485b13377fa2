#pragma once

// What `BackKeyHandler` asks of three resident panels, which it finds by key. Each derives from its
// interface.

namespace game {

/// `PanelKey::MessageBox`.
class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  /// The `TextRow` of the message.
  virtual int ShownTextId() const = 0;
  /// Hides the box without confirming.
  virtual void Dismiss() = 0;
};

/// `PanelKey::LoadingOverlay`.
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;
  virtual bool IsBusy() const = 0;
};

/// `PanelKey::Main`.
class ITopBar {
 public:
  virtual ~ITopBar() = default;
  /// Whether its back button shows.
  virtual bool IsBackAvailable() const = 0;
};

}  // namespace game
