/*
 * Turns described values into JSON and back, with a new writer or reader for each call, so no
 * state carries over.
 */
#include "engine/assets/JsonUtility.h"

#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"

namespace engine::JsonUtility {

Json ToDocument(Place place) { return JsonWriter().Write(place); }

void Overwrite(std::string_view text, Place place) {
  if (text.empty()) return;
  JsonReader(JsonReader::UnknownFields::Skip).Read(Json::Parse(text), place);
}

}  // namespace engine::JsonUtility
