/*
 * Carries one post through a chain of session events: each step subscribes a handler and starts
 * the session's operation, and the handler removes itself before it starts the next step. When the
 * session is already logged in or initialised, that step's event is skipped and the next method is
 * called directly. Every handler first checks that the session component is still alive.
 */
#include "mobile/services/social/SocialPostRunner.h"

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mobile {

void SocialPostRunner::Describe(base::TypeBuilder<SocialPostRunner>& type) { type.Base<engine::Behaviour>(); }

SocialPostRunner& SocialPostRunner::Create() {
  return engine::GameObject::Create(std::string(kObjectName)).AddComponent<SocialPostRunner>();
}

void SocialPostRunner::Start(std::string newText, base::Ref<engine::Texture2D> newImage,
                             ISdkSocialSession& newPublisher) {
  // The raw session pointer cannot show that the engine destroyed the object, so the same object
  // is also held as a component reference, which PublisherAlive tests.
  auto* component = dynamic_cast<engine::Component*>(&newPublisher);
  if (!component) throw base::ArgumentError("A post runner needs a session that is a component");
  text = std::move(newText);
  image = newImage;
  publisher = &newPublisher;
  publisherComponent = component;
  if (!publisher->IsLoggedIn()) {
    // Subscribed before the call, so that a session answering inside LogIn is still heard.
    publisher->LoginFinished() += {this, &SocialPostRunner::OnSignedIn};
    publisher->LogIn();
    return;
  }
  AskForPostRight();
}

void SocialPostRunner::AskForPostRight() {
  if (publisher->IsInitialised()) {
    OnPostRight(WebResultRecord(true, std::string(kAllowedMessage)));
    return;
  }
  publisher->StateReceived() += {this, &SocialPostRunner::OnPostRight};
  publisher->Init();
}

void SocialPostRunner::OnSignedIn(const WebResultRecord&) {
  if (!PublisherAlive()) return;
  publisher->LoginFinished() -= {this, &SocialPostRunner::OnSignedIn};
  AskForPostRight();
}

void SocialPostRunner::OnPostRight(const WebResultRecord& result) {
  if (!PublisherAlive()) return;
  publisher->StateReceived() -= {this, &SocialPostRunner::OnPostRight};
  if (!result.ok) {
    Complete(WebResultRecord(false, std::string(kRefusedMessage)));
    return;
  }
  publisher->PostFinished() += {this, &SocialPostRunner::OnPosted};
  if (image) {
    publisher->Post(text, image);
  } else {
    publisher->Post(text);
  }
}

void SocialPostRunner::OnPosted(const WebResultRecord& result) {
  if (!PublisherAlive()) return;
  publisher->PostFinished() -= {this, &SocialPostRunner::OnPosted};
  Complete(result);
}

void SocialPostRunner::Complete(const WebResultRecord& result) {
  // Listeners hear the result while the runner still exists.
  Completed.Invoke(result);
  engine::Destroy(&GetGameObject());
}

}  // namespace mobile
