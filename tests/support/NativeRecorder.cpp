/*
 * Takes the place of the Java runtime in tests. Static calls and calls on objects made by `New`
 * both end in `Record`, which logs the call, queues the canned answer set for it and returns the
 * canned value. Queued answers wait in `due` until the world's Loads step runs `DeliverDue`, which
 * sends them to game objects found by name. Answers and return values are looked up by class and
 * method joined with a dot, so a test has to set them before the call they are meant for.
 */
#include "support/NativeRecorder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

std::string Key(std::string_view nativeClass, std::string_view method) {
  return fmt::format("{}.{}", nativeClass, method);
}

std::string Quoted(const std::string& text) { return fmt::format("\"{}\"", text); }

// The leading letter keeps equal numbers of different types apart: an int32 5 becomes i5, an int64
// 5 becomes l5. A type without a branch here still shows up, behind a question mark.
std::string DescribeArgument(const base::Value& argument) {
  if (argument.IsNull()) return "null";
  if (argument.Is<std::string>()) return "t" + Quoted(argument.As<std::string>());
  if (argument.Is<int32_t>()) return fmt::format("i{}", argument.As<int32_t>());
  if (argument.Is<int64_t>()) return fmt::format("l{}", argument.As<int64_t>());
  if (argument.Is<bool>()) return argument.As<bool>() ? "btrue" : "bfalse";
  if (argument.Is<float>()) return fmt::format("f{}", argument.As<float>());
  if (argument.Is<std::vector<std::string>>()) {
    std::vector<std::string> quoted;
    for (const std::string& text : argument.As<std::vector<std::string>>()) quoted.push_back(Quoted(text));
    return fmt::format("T[{}]", fmt::join(quoted, ","));
  }
  if (argument.Is<std::vector<int32_t>>())
    return fmt::format("I[{}]", fmt::join(argument.As<std::vector<int32_t>>(), ","));
  return "?" + argument.ToString();
}

}  // namespace

base::Shared<NativeRecorder> NativeRecorder::Install() {
  auto recorder = base::MakeShared<NativeRecorder>();
  engine::JavaRuntime::Current() = recorder;
  return recorder;
}

// Returns copies, so the result stays valid after `Clear` or further calls.
std::vector<NativeCall> NativeRecorder::CallsOf(std::string_view nativeClass, std::string_view method) const {
  std::vector<NativeCall> found;
  for (const NativeCall& call : calls) {
    if (call.nativeClass == nativeClass && call.method == method) found.push_back(call);
  }
  return found;
}

void NativeRecorder::AnswerWith(std::string nativeClass, std::string method, std::string object,
                                std::string message, std::string text) {
  answers.Set(Key(nativeClass, method), Answer{std::move(object), std::move(message), std::move(text)});
  // Subscribes once, with the first canned answer; further answers share that subscription.
  if (!listening) {
    engine::World::Current().On(engine::FrameStep::Loads).Add({this, &NativeRecorder::DeliverDue});
    listening = true;
  }
}

// Holds the recorder by reference, so the recorder must outlive it. Its type also tells
// `CallBackProxy` which objects came from `New` and are therefore no listeners.
class NativeRecorder::RecordedObject : public engine::JavaObject {
 public:
  RecordedObject(NativeRecorder& recorder, std::string_view nativeClass)
      : recorder(recorder), nativeClass(nativeClass) {}

  base::Value Call(std::string_view method, const engine::JavaArguments& arguments) override {
    return recorder.Record(nativeClass, method, arguments);
  }

 private:
  NativeRecorder& recorder;
  std::string nativeClass;
};

void NativeRecorder::Returns(std::string nativeClass, std::string method, base::Value value) {
  returns[Key(nativeClass, method)] = std::move(value);
}

base::Value NativeRecorder::CallBackProxy(std::string_view method, const engine::JavaArguments& arguments) {
  // The newest call is searched first, but its arguments from left to right: of two proxies in one
  // call, the first is used.
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    for (const base::Value& argument : call->arguments) {
      if (!argument.Is<base::Shared<engine::JavaObject>>()) continue;
      // A copy of the pointer, because the callback may record new calls and so reallocate `calls`
      // under this loop.
      const auto proxy = argument.As<base::Shared<engine::JavaObject>>();
      if (proxy && !dynamic_cast<RecordedObject*>(&*proxy)) return proxy->Call(method, arguments);
    }
  }
  throw base::Error(fmt::format("no call handed over a proxy to call back with {}", method));
}

// The construction itself is not logged and its arguments are dropped.
base::Shared<engine::JavaObject> NativeRecorder::New(std::string_view nativeClass,
                                                     const engine::JavaArguments&) {
  return base::MakeShared<RecordedObject>(*this, nativeClass);
}

base::Value NativeRecorder::CallStatic(std::string_view nativeClass, std::string_view method,
                                       const engine::JavaArguments& arguments) {
  return Record(nativeClass, method, arguments);
}

// Leaves no entry in `calls`, and shares its canned value with a method of the same name.
base::Value NativeRecorder::GetStatic(std::string_view nativeClass, std::string_view field) {
  return Returned(nativeClass, field);
}

base::Value NativeRecorder::Returned(std::string_view nativeClass, std::string_view method) const {
  const auto found = returns.find(Key(nativeClass, method));
  return found != returns.end() ? found->second : base::Value();
}

base::Value NativeRecorder::Record(std::string_view nativeClass, std::string_view method,
                                   const engine::JavaArguments& arguments) {
  calls.push_back({std::string(nativeClass), std::string(method), arguments});
  // Copies the answer, so a later `AnswerWith` does not alter what is already queued; two calls
  // queue it twice.
  if (const Answer* answer = answers.Find(Key(nativeClass, method))) due.push_back(*answer);
  return Returned(nativeClass, method);
}

void NativeRecorder::DeliverDue() {
  // Taken out of `due` first, since a receiver may call the runtime again. An answer queued that
  // way waits for the next run instead of growing the list being walked.
  const std::vector<Answer> delivering = std::move(due);
  due.clear();
  for (const Answer& answer : delivering) {
    const base::Ref<engine::GameObject> receiver = engine::GameObject::Find(answer.object);
    // The throw also drops the answers behind this one, which have already left `due`.
    if (!receiver)
      throw base::Error(fmt::format("a canned native answer went to {}, which is not active", answer.object));
    receiver->SendMessage(answer.message, base::Value(answer.text));
  }
}

std::string DescribeNativeArguments(const engine::JavaArguments& arguments) {
  std::vector<std::string> described;
  for (const base::Value& argument : arguments) described.push_back(DescribeArgument(argument));
  return fmt::format("{}", fmt::join(described, " "));
}
