/*
 * Receives pictures, data and texts from the phone and passes them to listeners. The events and
 * the one data callback live in the world state, not in the receiver objects, so a listener can
 * subscribe through the static accessors without holding a receiver. Handlers that must decode
 * something do so inside `ReadMessage` and stop when it gives no value; the plain text handler
 * passes on whatever came.
 */
#include "mobile/services/wrappers/PayloadReceivers.h"

#include "base/Errors.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"

namespace mobile {
namespace {

// One set for the whole world. The events can have several listeners, while `dataCallback` is a
// single slot that serves both the data and its failure.
struct PayloadStatics {
  base::Event<const ReceivedImages&> imagesEvent;
  base::Event<const ServiceDataRecord&> dataEvent;
  base::Event<const CodeMessageResultList&> resultEvent;
  base::Callback<const DataResult&> dataCallback;
  base::Event<const TextRecord&> textEvent;
};

PayloadStatics& Statics() { return engine::WorldState<PayloadStatics>(); }

}  // namespace

engine::Texture2D& TextureFromImageBytes(base::BytesView bytes) {
  // The one-pixel texture is made first and is what the caller gets when the bytes are not a
  // picture. `Decode` throws before `SetPixels` is entered, so the texture is then still
  // untouched. Only `FormatError` is absorbed; other errors reach the caller.
  engine::Texture2D& texture = engine::Texture2D::Create(engine::Bitmap(1, 1));
  try {
    texture.SetPixels(engine::Bitmap::Decode(bytes));
  } catch (const base::FormatError&) {
  }
  return texture;
}

ServiceDataRecord::ServiceDataRecord(std::string_view base64) {
  // An empty text is not an error: the record keeps its default data and text.
  if (base64.empty()) return;
  data = RecordText::Base64(base64, "ServiceDataRecord");
  text = base64;
}

NamedData::NamedData(std::string_view base64, std::string name)
    : name(std::move(name)), data(RecordText::Base64(base64, "NamedData")) {}

void ServiceWrapperB11::Describe(base::TypeBuilder<ServiceWrapperB11>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnImages", &ServiceWrapperB11::OnImages);
}

base::Event<const ReceivedImages&>& ServiceWrapperB11::ImagesEvent() { return Statics().imagesEvent; }

// The receiver's object must outlive scene loads, since an answer may arrive after the scene has
// changed.
void ServiceWrapperB11::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// Every picture is decoded from Base64 before the first texture is made, so that a refused list leaves no
// texture behind that nobody holds.
void ServiceWrapperB11::OnImages(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB11.OnImages";
  const auto pictures = ReadMessage(kWhere, [&] {
    std::vector<base::Bytes> read;
    const std::string& all = RequireText(text, kWhere);
    // An empty text means no pictures, which is still an answer: the event is raised with an empty
    // list. Only a text that does not read raises nothing.
    if (all.empty()) return read;
    for (const std::string& piece : TextListCodec::Split(all, kRecordSeparator))
      read.push_back(RecordText::Base64(piece, kWhere));
    return read;
  });
  if (!pictures) return;
  ReceivedImages images;
  // Bytes that are valid Base64 but no picture still give their one-pixel texture, so the textures
  // match the pieces in number and order: with three pieces of which the second is no picture, the
  // third stays at index 2.
  for (const base::Bytes& bytes : *pictures) images.textures.emplace_back(&TextureFromImageBytes(bytes));
  ImagesEvent().Invoke(images);
}

void ServiceWrapperB11::RequestImages() {}

void ServiceWrapperB10::Describe(base::TypeBuilder<ServiceWrapperB10>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnData", &ServiceWrapperB10::OnData)
      .Method("OnResult", &ServiceWrapperB10::OnResult);
}

base::Event<const ServiceDataRecord&>& ServiceWrapperB10::DataEvent() { return Statics().dataEvent; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB10::ResultEvent() { return Statics().resultEvent; }

void ServiceWrapperB10::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceWrapperB10::OnData(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB10.OnData";
  const auto record = ReadMessage(kWhere, [&] { return ServiceDataRecord(RequireText(text, kWhere)); });
  if (record) DataEvent().Invoke(*record);
}

void ServiceWrapperB10::OnResult(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB10.OnResult";
  // Two questions are kept apart here: whether a text came at all (the optional) and whether it is
  // the success marker (the bool inside). The whole text must equal the marker.
  const auto succeeded = ReadMessage(kWhere, [&] { return RequireText(text, kWhere) == kSuccessMarker; });
  if (!succeeded) return;
  if (*succeeded)
    ResultEvent().Invoke(CodeMessageResultList());
  else
    ResultEvent().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}

void ServiceWrapperB10::RequestData() {}
void ServiceWrapperB10::SendData(base::BytesView) {}

void DataTextReceiver::Describe(base::TypeBuilder<DataTextReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnData", &DataTextReceiver::OnData)
      .Method("OnDataFailed", &DataTextReceiver::OnDataFailed)
      .Method("OnText", &DataTextReceiver::OnText);
}

base::Event<const TextRecord&>& DataTextReceiver::TextEvent() { return Statics().textEvent; }

void DataTextReceiver::SetDataCallback(base::Callback<const DataResult&> callback) {
  // Replaces the callback set before, so only the latest caller is told. An empty callback turns
  // the reports off, as both handlers test it before calling.
  Statics().dataCallback = std::move(callback);
}

void DataTextReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void DataTextReceiver::OnData(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "DataTextReceiver.OnData";
  const auto payload = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = Fields(text, kWhere);
    // The name comes first and the Base64 second: "photo|AQID" gives the name "photo" and the
    // bytes 1, 2, 3.
    return NamedData(RecordText::Piece(pieces, 1, kWhere), pieces[0]);
  });
  if (!payload) return;
  DataResult result;
  result.payload = *payload;
  if (const auto& callback = Statics().dataCallback) callback(result);
}

void DataTextReceiver::OnDataFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "DataTextReceiver.OnDataFailed";
  const auto error = ReadMessage(kWhere, [&] { return CodeMessageResult::Parse(RequireText(text, kWhere)); });
  if (!error) return;
  // A failure goes to the same callback as the data, with the error in place of a payload, so the
  // callback must tell the two apart.
  if (const auto& callback = Statics().dataCallback) callback(DataResult(*error));
}

void DataTextReceiver::OnText(std::optional<std::string> text) {
  // Nothing is decoded, so there is no guard: an absent text is handed to the record as it is, and
  // the event is raised for every message.
  TextEvent().Invoke(TextRecord(std::move(text)));
}

}  // namespace mobile
