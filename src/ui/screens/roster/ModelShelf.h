#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"

namespace game {

/// The models of a character in its outfits, each loaded once and shown one at a time under one holder.
class ModelShelf {
 public:
  /// Shows the model of that content name, loading it first if need be. While it loads, the one shown stays.
  void Show(GameBehaviour& owner, const std::string& path, const Ref<Transform>& holder);
  /// Destroys every model but that of `keep`.
  void Purge(std::string_view keep = {});
  /// The model shown; null before the first has arrived.
  Ref<GameObject> Current() const { return model; }

  /// Readies a model that has just arrived, before it is first shown.
  Callback<GameObject&> arrived;
  /// A model has come on show.
  Callback<GameObject&> shown;

 private:
  void OnLoaded(GameObject& instance, const std::string& path);
  void ShowWanted();

  std::string wanted;
  Ref<GameObject> model;
  /// By content name; null while it loads.
  OrderedMap<std::string, Ref<GameObject>> cache;
};

}  // namespace game
