#include "engine/assets/Instantiate.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

/// Which copy each original became, by the original's instance id. Most copies are of a few objects, whose
/// entries lie in the index itself and are scanned; past those, the rest go to a hash table.
class CopyIndex {
 public:
  /// An original is added once: a tree lists each of its objects and components once.
  void Add(int original, Handle copy) {
    if (nearCount < near.size()) [[likely]] {
      near[nearCount++] = {original, copy};
    } else {
      AddFar(original, copy);
    }
  }

  Handle* Find(int original) {
    for (size_t i = 0; i < nearCount; ++i) {
      if (near[i].original == original) return &near[i].copy;
    }
    if (far.empty()) return nullptr;
    const auto found = far.find(original);
    return found == far.end() ? nullptr : &found->second;
  }
  const Handle* Find(int original) const { return const_cast<CopyIndex&>(*this).Find(original); }

 private:
  struct Entry {
    int original;
    Handle copy;
  };

  /// Apart, so that adding to the index itself stays short enough to be inlined.
  [[gnu::noinline]] void AddFar(int original, Handle copy) { far.emplace(original, copy); }

  std::array<Entry, 16> near;
  size_t nearCount = 0;
  std::unordered_map<int, Handle> far;
};

/// The pairs of a copy in the order they were made; those of a few objects lie in the list itself. A pair
/// made of a class that both sides are known to have keeps that class, so it is not asked for again.
class PairList {
 public:
  struct Pair {
    Tracked* original;
    Tracked* copy;
    /// Null when it is to be asked of each side.
    const Type* type;
  };

  void Add(Tracked& original, Tracked& copy, const Type* type) {
    if (nearCount < near.size()) [[likely]] {
      near[nearCount++] = {&original, &copy, type};
    } else {
      AddFar({&original, &copy, type});
    }
  }

  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < nearCount; ++i) visit(near[i]);
    for (const Pair& pair : far) visit(pair);
  }

 private:
  [[gnu::noinline]] void AddFar(Pair pair) { far.push_back(pair); }

  std::array<Pair, 8> near;
  size_t nearCount = 0;
  std::vector<Pair> far;
};

/// How a record made of plain values alone (numbers, flags, texts, and records of those) is copied: value by
/// value at its place, in the order of its fields, with neither a field's locator nor a look-up of its part
/// for each. A vector or a rotation in every transform is copied that way. Any other record has no plan and
/// goes field by field.
struct PlainRecordPlan {
  struct Step {
    std::ptrdiff_t offset;
    void (*copy)(void* to, const void* from);
    /// Of a flag or a number, which is copied as its bytes are; 0 for any other value.
    size_t bytes;
  };

  bool plain = false;
  std::vector<Step> steps;
};

/// How the stored fields of one class of object are copied: each at its offset from the start of the object,
/// found once for the class, so that neither a field's locator nor a look-up of its class's part runs for
/// each. Plain values, also those of plain records, are copied in place; any other field goes through the
/// copier as before. Flags and numbers that lie side by side, as a vector's parts or a run of settings do,
/// are copied as one stretch of bytes.
struct ObjectPlan {
  struct Step {
    std::ptrdiff_t offset;
    /// Null for a field that the copier takes by its type, and for a stretch of bytes.
    void (*copy)(void* to, const void* from);
    const Type* type;
    /// Of a stretch of flags and numbers, copied as they are; 0 for any other step.
    size_t bytes = 0;
  };

  std::vector<Step> steps;
};

/// The plans found so far, by record and by class of object. A record's layout is its C++ type's, and an
/// object's its exact class's, so the offsets that one example gives hold for all, in every world: a plan
/// follows from its class alone, which lasts as long as the process.
class PlainRecordPlans {
 public:
  /// This thread's. A copy meets the same few classes and records again and again, so the last ones found
  /// are kept at hand.
  static PlainRecordPlans& OfThisThread() {
    thread_local PlainRecordPlans plans;
    return plans;
  }

  const PlainRecordPlan& Of(const Type& record, const void* example) {
    for (const auto& [type, plan] : recentPlans) {
      if (type == &record) return *plan;
    }
    const PlainRecordPlan& plan = Find(record, example);
    recentPlans[nextRecent++ % recentPlans.size()] = {&record, &plan};
    return plan;
  }

  /// `example` is an object of exactly this class, at its start.
  const ObjectPlan& OfObject(Place example) {
    for (const auto& [type, plan] : recentObjectPlans) {
      if (type == example.type) return *plan;
    }
    const ObjectPlan& plan = FindObject(example);
    recentObjectPlans[nextRecentObject++ % recentObjectPlans.size()] = {example.type, &plan};
    return plan;
  }

 private:
  const PlainRecordPlan& Find(const Type& record, const void* example) {
    const auto [entry, isNew] = plans.try_emplace(&record);
    if (isNew) {
      const char* start = static_cast<const char*>(example);
      entry->second.plain = AddValues(record, start, const_cast<char*>(start), entry->second.steps);
      if (!entry->second.plain) entry->second.steps.clear();
    }
    return entry->second;
  }

  const ObjectPlan& FindObject(Place example) {
    if (const auto known = objectPlans.find(example.type); known != objectPlans.end()) return known->second;
    // Kept only once complete: a class whose part cannot be found gets no plan.
    ObjectPlan plan;
    std::vector<ObjectPlan::Step>& steps = plan.steps;
    const char* start = static_cast<const char*>(example.address);
    const Type* part = nullptr;
    void* partAddress = nullptr;
    for (const Field& field : example.type->fields) {
      if (!field.stored) continue;
      if (field.declaringType != part) {
        part = field.declaringType;
        partAddress = example.type->Upcast(example.address, *part);
        if (!partAddress) {
          throw CastError(fmt::format("A {} has no part {}", example.type->name, part->name));
        }
      }
      void* at = field.locate(partAddress);
      const std::ptrdiff_t offset = static_cast<const char*>(at) - start;
      const Type& type = *field.type;
      if (type.kind == TypeKind::Record) {
        const PlainRecordPlan& record = Of(type, at);
        if (record.plain) {
          for (const PlainRecordPlan::Step& step : record.steps) {
            AddStep(steps, {offset + step.offset, step.copy, &type, step.bytes});
          }
          continue;
        }
      } else if (IsPlainValue(type.kind)) {
        if (type.ops.copy) AddStep(steps, {offset, type.ops.copy, &type, BytesOf(type)});
        continue;
      }
      steps.push_back({offset, nullptr, &type});
    }
    return objectPlans.emplace(example.type, std::move(plan)).first->second;
  }

  static bool AddValues(const Type& record, const char* start, void* address,
                        std::vector<PlainRecordPlan::Step>& values) {
    for (const Field& field : record.fields) {
      if (!field.stored) continue;
      // A field of a base part would need that part's place, which the field-by-field copy looks up.
      if (field.declaringType != &record) return false;
      void* at = field.locate(address);
      const Type& type = *field.type;
      if (type.kind == TypeKind::Record) {
        if (!AddValues(type, start, at, values)) return false;
      } else if (IsPlainValue(type.kind)) {
        if (type.ops.copy)
          values.push_back({static_cast<const char*>(at) - start, type.ops.copy, BytesOf(type)});
      } else {
        return false;
      }
    }
    return true;
  }

  /// A flag or a number that lies right after the stretch before joins it.
  static void AddStep(std::vector<ObjectPlan::Step>& steps, ObjectPlan::Step step) {
    if (step.bytes) {
      ObjectPlan::Step* last = steps.empty() ? nullptr : &steps.back();
      if (last && last->bytes && last->offset + static_cast<std::ptrdiff_t>(last->bytes) == step.offset) {
        last->bytes += step.bytes;
        return;
      }
      step.copy = nullptr;
      step.type = nullptr;
    }
    steps.push_back(step);
  }

  /// The size of a flag or a number, whose copy is a copy of its bytes; 0 for any other value.
  static size_t BytesOf(const Type& type) {
    const bool scalar =
        type.kind == TypeKind::Bool || type.kind == TypeKind::Integer || type.kind == TypeKind::Real;
    return scalar && type.info
               ? SizeAmong<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long,
                           unsigned long, long long, unsigned long long, float, double>(*type.info)
               : 0;
  }

  template <class... Scalars>
  static size_t SizeAmong(const std::type_info& info) {
    size_t size = 0;
    // A type's description nearly always holds the very object that `typeid` gives here, so addresses are
    // compared first, and names, which cost a call each, only when none is the same.
    (void)(((&info == &typeid(Scalars) && (size = sizeof(Scalars), true)) || ...) ||
           ((info == typeid(Scalars) && (size = sizeof(Scalars), true)) || ...));
    return size;
  }

  static bool IsPlainValue(TypeKind kind) {
    switch (kind) {
      case TypeKind::Opaque:
      case TypeKind::Bool:
      case TypeKind::Integer:
      case TypeKind::Real:
      case TypeKind::Text:
      case TypeKind::Enum:
      case TypeKind::TypeName: return true;
      default: return false;
    }
  }

  // Nodes of a hash table stay where they are, so the recent entries can point into them.
  std::unordered_map<const Type*, PlainRecordPlan> plans;
  std::unordered_map<const Type*, ObjectPlan> objectPlans;
  std::array<std::pair<const Type*, const PlainRecordPlan*>, 4> recentPlans{};
  size_t nextRecent = 0;
  std::array<std::pair<const Type*, const ObjectPlan*>, 4> recentObjectPlans{};
  size_t nextRecentObject = 0;
};

/// Copies a set of objects that may refer to each other: pair them all up, then `Finish`.
class Copier {
 public:
  Copier() = default;
  Copier(const Copier&) = delete;
  Copier& operator=(const Copier&) = delete;

  GameObject& PairTree(const GameObject& original, Ref<Transform> parent) {
    GameObject& copy = GameObject::Create(original.Name(), parent);
    // A new object is active: only an inactive original has anything to change.
    if (original.ActiveSelf() != copy.ActiveSelf()) copy.SetActive(original.ActiveSelf());
    copy.SetLayer(original.Layer());
    // Nearly every object keeps the tag a new one has: copying it would only copy the same text again.
    if (original.Tag() != copy.Tag()) copy.SetTag(original.Tag());
    copyOf.Add(original.InstanceId(), copy.GetHandle());
    for (Component* component : original.Components()) {
      // A component added by its class is of exactly that class, as a transform given its own kind is.
      const Type& type = component->GetType();
      Pair(*component, copy.AddComponent(type), &type);
    }
    for (const Transform* child : original.GetTransform().ChildSpan()) {
      PairTree(child->GetGameObject(), copy.GetTransform());
    }
    return copy;
  }

  /// References to the object and its components come out empty, as to an object that is gone.
  void Leave(const GameObject& original) {
    copyOf.Add(original.InstanceId(), Handle());
    for (const Component* component : original.Components()) copyOf.Add(component->InstanceId(), Handle());
  }

  /// `type`, when given, is the class of both.
  void Pair(Tracked& original, Tracked& copy, const Type* type = nullptr) {
    copyOf.Add(original.InstanceId(), copy.GetHandle());
    pairs.Add(original, copy, type);
  }

  void Finish() {
    pairs.ForEach([&](const PairList::Pair& pair) {
      if (pair.type) {
        pair.original->BeforeStore();
        CopyPlaces(PlaceOf(*pair.original, *pair.type), PlaceOf(*pair.copy, *pair.type));
      } else {
        CopyObject(*pair.original, *pair.copy);
      }
    });
    for (const auto& [place, target] : backLinks) place.Set(Remapped(target));
    for (const Value& owned : ownedCopies) AfterLoad(*owned.AsHandle().Target());
    pairs.ForEach([](const PairList::Pair& pair) { AfterLoad(*pair.copy); });
  }

  Object& CopyOf(const Object& original) const {
    const Handle* copy = copyOf.Find(original.InstanceId());
    if (!copy) throw StateError(fmt::format("{} was not copied", original.Name()));
    return static_cast<Object&>(*copy->Target());
  }

 private:
  static void AfterLoad(Tracked& copy) {
    Guard(copy, [&] { copy.AfterLoad(); });
  }

  /// The place of an object whose class is known: where the whole object starts, as `Place` finds it.
  static Place PlaceOf(Tracked& object, const Type& type) {
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), type};
  }

  void CopyObject(Tracked& original, Tracked& copy) {
    original.BeforeStore();
    CopyPlaces(Place(original), Place(copy));
  }

  void CopyPlaces(Place from, Place to) {
    // Two of one class lie out alike; else each part is found by its own class.
    if (from.type != to.type) return CopyFields(from, to);
    const auto* source = static_cast<const char*>(from.address);
    auto* target = static_cast<char*>(to.address);
    for (const ObjectPlan::Step& step : PlainRecordPlans::OfThisThread().OfObject(from).steps) {
      if (step.bytes) {
        std::memcpy(target + step.offset, source + step.offset, step.bytes);
      } else if (step.copy) {
        step.copy(target + step.offset, source + step.offset);
      } else {
        Copy({const_cast<char*>(source) + step.offset, *step.type}, {target + step.offset, *step.type});
      }
    }
  }

  /// Fields come grouped by the class that declares them, so each class's part of the two objects is found
  /// once rather than once a field.
  void CopyFields(Place from, Place to) {
    const Type* part = nullptr;
    void* fromPart = nullptr;
    void* toPart = nullptr;
    for (const Field& field : from.type->fields) {
      if (!field.stored) continue;
      if (field.declaringType != part) {
        part = field.declaringType;
        fromPart = PartOf(from, *part);
        toPart = PartOf(to, *part);
      }
      Copy({field.locate(fromPart), *field.type}, {field.locate(toPart), *field.type});
    }
  }

  static void* PartOf(Place place, const Type& part) {
    void* address = place.type->Upcast(place.address, part);
    if (!address) throw CastError(fmt::format("A {} has no part {}", place.type->name, part.name));
    return address;
  }

  void Copy(Place from, Place to) {
    const Type& type = *from.type;
    switch (type.kind) {
      case TypeKind::Record: return CopyRecord(from, to);
      case TypeKind::List:
      case TypeKind::Optional: return CopyItems(from, to);
      case TypeKind::Map: return CopyEntries(from, to);
      case TypeKind::Reference: return CopyReference(from.Get(), to);
      case TypeKind::Boxed: return to.Set(Remapped(from.Get()));
      default:
        if (type.ops.copy) type.ops.copy(to.address, from.address);
    }
  }

  void CopyRecord(Place from, Place to) {
    const PlainRecordPlan& plan = PlainRecordPlans::OfThisThread().Of(*from.type, from.address);
    if (!plan.plain) return CopyFields(from, to);
    const auto* source = static_cast<const char*>(from.address);
    auto* target = static_cast<char*>(to.address);
    for (const PlainRecordPlan::Step& step : plan.steps)
      step.copy(target + step.offset, source + step.offset);
  }

  void CopyItems(Place from, Place to) {
    const Type& type = *from.type;
    if (!type.ops.resize) return type.ops.copy(to.address, from.address);
    const size_t size = type.ops.size(from.address);
    type.ops.clear(to.address);
    type.ops.resize(to.address, size);
    for (size_t i = 0; i < size; ++i) {
      Copy({type.ops.at(from.address, i), *type.element}, {type.ops.at(to.address, i), *type.element});
    }
  }

  void CopyEntries(Place from, Place to) {
    const Type& type = *from.type;
    type.ops.clear(to.address);
    std::vector<std::pair<std::shared_ptr<void>, void*>> entries;
    type.ops.forEachEntry(from.address, [&](const void* key, void* value) {
      const Place keyCopy(entries.emplace_back(type.key->ops.makeScratch(), value).first.get(), *type.key);
      const Place original(const_cast<void*>(key), *type.key);
      keyCopy.Set(Remapped(original.Get()));
      type.ops.entry(to.address, keyCopy.address);
    });
    // Only now that the map has stopped growing do its values stay where they are.
    for (const auto& [key, value] : entries) {
      Copy({value, *type.element}, {type.ops.entry(to.address, key.get()), *type.element});
    }
  }

  void CopyReference(const Value& target, Place to) {
    if (to.type->isShared) {
      to.Set(CopyOwned(target));
    } else if (to.type->element->isShared || to.type->element->isInterface) {
      // Its target may be copied later on.
      backLinks.emplace_back(to, target);
    } else {
      to.Set(Remapped(target));
    }
  }

  /// A shared object in a stored field is a part of its holder, so the copy gets its own.
  Value CopyOwned(const Value& owned) {
    Tracked* original = owned.AsHandle().Target();
    if (!original || copyOf.Find(original->InstanceId()) || !original->GetType().ops.makeShared) {
      return Remapped(owned);
    }
    const Value copy = original->GetType().ops.makeShared();
    copyOf.Add(original->InstanceId(), copy.AsHandle());
    CopyObject(*original, *copy.AsHandle().Target());
    return ownedCopies.emplace_back(copy);
  }

  Value Remapped(const Value& value) const {
    const Handle* copy = copyOf.Find(value.AsHandle().InstanceId());
    return copy ? Value(*copy) : value;
  }

  CopyIndex copyOf;
  PairList pairs;
  std::vector<Value> ownedCopies;
  std::vector<std::pair<Place, Value>> backLinks;
};

Object& InstantiateAsset(const Object& original) {
  Object& copy = CreateObject(original.GetType());
  copy.SetName(original.Name() + kCloneSuffix);
  Copier copier;
  copier.Pair(const_cast<Object&>(original), copy);
  copier.Finish();
  if (auto* data = dynamic_cast<ScriptableObject*>(&copy)) data->Wake();
  return copy;
}

void PutInPlace(Transform& copy, const Transform& original, const detail::Placement& placement) {
  if (placement.keepWorldPose) {
    copy.SetPosition(original.Position());
    copy.SetRotation(original.Rotation());
    copy.SetLocalScale(original.LossyScale());
  }
  copy.SetParent(placement.parent, placement.keepWorldPose);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
}

}  // namespace

GameObject& CopyTree(const GameObject& original) {
  Copier copier;
  GameObject& copy = copier.PairTree(original, nullptr);
  copier.Finish();
  return copy;
}

void CopyChildren(const GameObject& original, std::vector<Ref<Transform>>& roots) {
  Copier copier;
  copier.Leave(original);
  for (const Transform* child : original.GetTransform().ChildSpan()) {
    roots.emplace_back(&copier.PairTree(child->GetGameObject(), nullptr).GetTransform());
  }
  copier.Finish();
}

Object& detail::Instantiate(const Object& original, const Placement& placement) {
  const auto* component = dynamic_cast<const Component*>(&original);
  const auto* tree = component ? &component->GetGameObject() : dynamic_cast<const GameObject*>(&original);
  if (!tree) return InstantiateAsset(original);

  Copier copier;
  std::optional<WakeHold> hold(std::in_place);
  GameObject& copy = copier.PairTree(*tree, nullptr);
  copy.SetName(tree->Name() + kCloneSuffix);
  copier.Finish();
  PutInPlace(copy.GetTransform(), tree->GetTransform(), placement);
  hold.reset();

  Object& result = copier.CopyOf(original);
  copy.Wake();
  return result;
}

}  // namespace engine
