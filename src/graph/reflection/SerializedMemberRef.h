#pragma once

#include <string>
#include <vector>

#include "graph/Framework.h"

namespace graph {

/// Names a member of a class in a stored graph. It writes the member as text before it is stored and finds it
/// again after it is loaded. In the texts a vertical bar separates the names.
class SerializedMemberRefBase : public SharedObject {
 public:
  static void Describe(TypeBuilder<SerializedMemberRefBase>& type);

  /// Null when there is none, or when it was not found again.
  virtual const Member* AsMember() const = 0;

 protected:
  struct Stored {
    /// Null for an unknown type, and for a text without a member's name.
    const Type* owner = nullptr;
    std::vector<std::string> rest;
  };
  Stored ParseStored() const;
  void Store(const Member& member, const std::string& rest);

  std::string typeAndNameText;
};

class SerializedFieldRef final : public SerializedMemberRefBase {
 public:
  explicit SerializedFieldRef(const Field* field = nullptr) : field(field) {}

  const Field* GetMember() const { return field; }
  const Member* AsMember() const override { return field; }
  void BeforeStore() override;
  void AfterLoad() override;

 private:
  const Field* field;
};

class SerializedEventRef final : public SerializedMemberRefBase {
 public:
  explicit SerializedEventRef(const EventField* event = nullptr) : event(event) {}

  const EventField* GetMember() const { return event; }
  const Member* AsMember() const override { return event; }
  void BeforeStore() override;
  void AfterLoad() override;

 private:
  const EventField* event;
};

/// What the references to methods and to constructors share.
class SerializedCallableRef : public SerializedMemberRefBase {
 public:
  static void Describe(TypeBuilder<SerializedCallableRef>& type);

  const Method* GetMember() const { return method; }
  const Member* AsMember() const override { return method; }
  /// Whether the stored signature is gone, and another one was taken in its place.
  bool ResolvedByFallback() const { return resolvedByFallback; }
  /// As it was last stored or loaded: "Door.Open.void (float, bool)".
  std::string DisplayText() const;

  void BeforeStore() final;
  void AfterLoad() final;

 protected:
  explicit SerializedCallableRef(const Method* method) : method(method) {}

 private:
  /// What follows the owner in `typeAndNameText`.
  virtual std::string NameText(const Method& held) const = 0;
  /// The owner's members that the text may mean.
  virtual std::vector<const Method*> Candidates(const Stored& stored) const = 0;
  virtual bool HasStoredResult(const Method& /*candidate*/, const Stored& /*stored*/) const { return true; }

  const Method* method;
  std::string parameterTypesText;
  bool resolvedByFallback = false;
};

/// A method, or the accessor of a property.
class SerializedMemberRef final : public SerializedCallableRef {
 public:
  explicit SerializedMemberRef(const Method* method = nullptr) : SerializedCallableRef(method) {}

 private:
  std::string NameText(const Method& held) const override;
  std::vector<const Method*> Candidates(const Stored& stored) const override;
  bool HasStoredResult(const Method& candidate, const Stored& stored) const override;
};

class SerializedConstructorRef final : public SerializedCallableRef {
 public:
  explicit SerializedConstructorRef(const Method* constructor = nullptr)
      : SerializedCallableRef(constructor) {}

 private:
  std::string NameText(const Method&) const override { return "new"; }
  std::vector<const Method*> Candidates(const Stored& stored) const override;
};

}  // namespace graph
