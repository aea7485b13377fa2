#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/web/WWWForm.h"
#include "mobile/facade/SdkPlatform.h"

/// A social platform for tests that sends the facade's requests as HTTP to a server on this machine: kind 0
/// is a GET, 1 a POST, 2 a DELETE, to the base address followed by "/" and the path. Each handler is called
/// once, with the body and the error; an HTTP error, a refused connection or a time-out is never a success.
class LoopbackSdkPlatform : public mobile::DefaultSdkPlatform {
 public:
  /// Seconds of real time before a request gives up.
  static constexpr int kTimeoutSeconds = 5;

  /// The base address without a trailing slash, as "http://127.0.0.1:8080".
  explicit LoopbackSdkPlatform(std::string baseUrl);

  void SendRequest(const std::string& path, int32_t kind, mobile::SdkReplyHandler handler) override;
  void SendForm(const std::string& path, int32_t kind, mobile::SdkReplyHandler handler,
                const engine::WWWForm& form) override;
  void LogIn(const std::vector<std::string>& permissions) override;
  bool IsInitialized() override { return loggedIn; }
  std::string GetFirstId() override { return firstId; }
  std::string GetSecondId() override { return secondId; }
  std::string GetExtraText() override { return extraText; }

  /// What the platform answers for the session; a test sets them.
  bool loggedIn = true;
  std::string firstId;
  std::string secondId;
  std::string extraText;
  std::vector<std::vector<std::string>> logIns;
  /// Whether a log-in is answered at once, as the device's client answers it, with `loggedIn` as its flag.
  bool answersLogIn = false;

 private:
  std::string baseUrl;
};

/// Runs one request of the loopback platform and removes its object when the handler has been called.
class LoopbackRequestRunner : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<LoopbackRequestRunner>& type);

  void Run(std::string url, std::string method, mobile::SdkReplyHandler handler, const engine::WWWForm* form);

 private:
  engine::Routine Exchange(std::string url, std::string method, engine::WWWForm form, bool hasForm);

  mobile::SdkReplyHandler handler;
};
