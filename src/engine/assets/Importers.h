#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace engine {

/// One file of the content, on its way to becoming an asset.
struct AssetSource {
  /// The content name, which the asset is given afterwards.
  std::string name;
  /// For messages.
  std::string file;
  BytesView bytes;
  /// Set where the bytes have been parsed already.
  const Json* document = nullptr;

  Json ParseJson() const { return document ? *document : Json::Parse(bytes, file); }

  /// The other asset that a text names, with or without its "@". Fails at the text when there is none such.
  template <std::derived_from<Object> T>
  T& Require(const Json& contentName) const {
    return static_cast<T&>(Require(contentName, TypeOf<T>()));
  }
  Object& Require(const Json& contentName, const Type& type) const;
};

/// Makes the asset with `CreateObject`, or throws. The file's name is put before a message that has no place.
using Importer = std::function<Object&(const AssetSource&)>;

/// `kind` is all that follows the first dot of a file's name: "svg", "skeleton.json". Like types, importers
/// are registered once for the process, by their folder's `Register...Types`.
void RegisterImporter(std::string_view kind, Importer importer);
/// Null for an unknown kind.
const Importer* FindImporter(std::string_view kind);

namespace detail {
using AssetPartGetter = std::function<Ref<Object>(Object&)>;
void RegisterAssetPart(const Type& whole, const Type& part, AssetPartGetter getter);
}  // namespace detail

/// Lets an asset of one class be asked for as another, such as a sprite as its texture.
template <class Whole, class Part, std::invocable<Whole&> Getter>
void RegisterAssetPart(Getter getter) {
  detail::RegisterAssetPart(TypeOf<Whole>(), TypeOf<Part>(), [getter](Object& whole) {
    return Ref<Object>(std::invoke(getter, static_cast<Whole&>(whole)));
  });
}

/// The asset itself when it is a `wanted`; else a prefab's component, or a registered part; else null.
Ref<Object> AssetAs(Object& asset, const Type& wanted);

}  // namespace engine
