#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/application/JavaRuntime.h"

/// One call that reached the phone side.
struct NativeCall {
  std::string nativeClass;
  std::string method;
  engine::JavaArguments arguments;
};

/// Stands for the phone's native half in a test: it keeps every static call in order, and may answer one by
/// sending a text to a receiver on the next frame, as the phone would. A canned answer to an object that is
/// not active then fails the frame, naming the object.
class NativeRecorder : public engine::JavaRuntime {
 public:
  /// A recorder installed as the running world's runtime.
  static base::Shared<NativeRecorder> Install();

  const std::vector<NativeCall>& Calls() const { return calls; }
  void Clear() { calls.clear(); }
  /// The calls of one method, in order.
  std::vector<NativeCall> CallsOf(std::string_view nativeClass, std::string_view method) const;

  /// When NATIVE_CLASS.METHOD is called, delivers the text to OBJECT.MESSAGE on the next frame.
  void AnswerWith(std::string nativeClass, std::string method, std::string object, std::string message,
                  std::string text);
  /// What NATIVE_CLASS.METHOD returns: a static call, a call on an object of that class that `New` made, or
  /// the static field of that name. Null unless told.
  void Returns(std::string nativeClass, std::string method, base::Value value);
  /// Calls a method of the last proxy handed over in a call (an object argument the recorder did not make),
  /// as the phone calls its listeners back. Throws when no call had one.
  base::Value CallBackProxy(std::string_view method, const engine::JavaArguments& arguments);

  base::Shared<engine::JavaObject> CurrentActivity() override { return nullptr; }
  /// An object whose calls are kept as calls of its class.
  base::Shared<engine::JavaObject> New(std::string_view nativeClass,
                                       const engine::JavaArguments& arguments) override;
  base::Value CallStatic(std::string_view nativeClass, std::string_view method,
                         const engine::JavaArguments& arguments) override;
  base::Value GetStatic(std::string_view nativeClass, std::string_view field) override;

 private:
  struct Answer {
    std::string object;
    std::string message;
    std::string text;
  };

  class RecordedObject;

  void DeliverDue();
  base::Value Record(std::string_view nativeClass, std::string_view method,
                     const engine::JavaArguments& arguments);
  base::Value Returned(std::string_view nativeClass, std::string_view method) const;

  std::vector<NativeCall> calls;
  base::OrderedMap<std::string, Answer> answers;
  std::vector<Answer> due;
  std::map<std::string, base::Value, std::less<>> returns;
  bool listening = false;
};

/// "t\"text\"", "i-5", "l9000000000", "btrue", "f1.5", "T[\"a\",\"b\"]", "I[1,2]" or "null" per argument,
/// joined by spaces: what a golden list compares.
std::string DescribeNativeArguments(const engine::JavaArguments& arguments);
