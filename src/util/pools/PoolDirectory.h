#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "util/Util.h"

namespace util {

class PoolGroup;

/// The world's pool groups, by name. A name never contains the pool suffix: it is dropped with a warning.
namespace PoolDirectory {

/// On an object of its own.
PoolGroup& CreatePool(const std::string& name);
/// On an object that exists. Null when the name is taken.
Ref<PoolGroup> CreatePool(const std::string& name, GameObject& owner);
bool NameIsFree(const std::string& name);

/// A group calls these two itself. Each logs an error where it cannot be done.
void AddPool(PoolGroup& pool);
bool RemovePool(const PoolGroup& pool);
/// Destroys the group's whole object.
bool DestroyPool(std::string_view name);
void DestroyAll();

/// The handler is called whenever a group of that name is added.
void AddCreatedHandler(std::string_view name, Callback<PoolGroup&> handler);
/// Throws `RangeError` for a name that never had a handler.
void RemoveCreatedHandler(std::string_view name, const Callback<PoolGroup&>& handler);

const OrderedMap<std::string, Ref<PoolGroup>>& Pools();
bool HasPool(std::string_view name);
bool ContainsPool(const PoolGroup& pool);
/// Null for an unknown name.
Ref<PoolGroup> TryGetPool(std::string_view name);
/// Throws `RangeError`, with the names that it knows.
PoolGroup& GetPool(std::string_view name);
std::string ToString();

}  // namespace PoolDirectory
}  // namespace util
