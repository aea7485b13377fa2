#pragma once

#include "engine/Engine.h"

namespace engine {

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender };

/// Something that asks to be rebuilt before the next picture. It must be a component.
class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate stage) = 0;
};

/// Collects what has changed, so that each thing is rebuilt once a frame and an unchanged frame costs
/// nothing. Elements that are disabled or gone by then are passed over.
namespace CanvasUpdateRegistry {

/// The element is called for the three layout stages.
void RegisterForLayoutRebuild(ICanvasElement& element);
/// The element is called for `PreRender`, when all layout is done.
void RegisterForGraphicRebuild(ICanvasElement& element);
void Unregister(ICanvasElement& element);
/// See `LayoutRebuilder::MarkLayoutForRebuild`, which finds the root.
void RegisterLayoutRoot(RectTransform& root);

bool IsRebuildingLayout();

/// Does all that is waiting. A call from inside a rebuild does nothing.
void PerformUpdate();

}  // namespace CanvasUpdateRegistry

}  // namespace engine
