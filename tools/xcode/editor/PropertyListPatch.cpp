#include "xcode/editor/PropertyListPatch.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Log.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode {

namespace {

const JsonValue& Member(const JsonValue& table, std::string_view key, std::string_view where) {
  const JsonValue* member = table.Find(key);
  if (!member) throw base::FormatError(fmt::format("{}: the member \"{}\" is missing", where, key));
  return *member;
}

}  // namespace

PropertyListValue PropertyListPatch::Convert(const JsonValue& value) {
  switch (value.Kind()) {
    case JsonKind::Null: throw base::CastError("a JSON null has no property-list form");
    case JsonKind::Boolean: return PropertyListValue::Boolean(value.AsBoolean());
    case JsonKind::Number: return PropertyListValue::Real(value.AsNumber());
    case JsonKind::Text: return PropertyListValue::Text(value.AsText());
    case JsonKind::List: {
      std::vector<PropertyListValue> items;
      for (const JsonValue& item : value.Items()) items.push_back(Convert(item));
      return PropertyListValue::List(std::move(items));
    }
    case JsonKind::Table:
    case JsonKind::TextMap: return CreateFilled(value);
  }
  return {};
}

PropertyListValue PropertyListPatch::CreateFilled(const JsonValue& table) {
  PropertyListValue dictionary = PropertyListValue::Dictionary();
  for (std::size_t i = 0; i < table.Keys().size(); ++i)
    dictionary.Set(table.Keys()[i], Convert(table.Items()[i]));
  return dictionary;
}

PropertyListValue* PropertyListPatch::FindNamed(PropertyListValue& list, std::string_view name) {
  for (PropertyListValue& element : list.Items()) {
    if (!element.Is(PropertyListKind::Dictionary)) continue;
    const PropertyListValue* elementName = element.Find(kItemNameKey);
    if (!elementName)
      throw base::FormatError(fmt::format("an element of {} has no {}", kNamedListKey, kItemNameKey));
    if (elementName->Is(PropertyListKind::Text) && elementName->AsText() == name) return &element;
  }
  return nullptr;
}

void PropertyListPatch::MergeNamedList(const JsonValue& items, PropertyListValue& dictionary) {
  PropertyListValue list = PropertyListValue::List();
  if (const PropertyListValue* present = dictionary.Find(kNamedListKey)) {
    if (!present->Is(PropertyListKind::List)) {
      throw base::CastError(fmt::format("{} is a {}, not a list", kNamedListKey, KindName(present->Kind())));
    }
    list = *present;
  }
  for (std::size_t i = 0; i < items.Items().size(); ++i) {
    const JsonValue& item = items.Items()[i];
    const std::string where = fmt::format("\"{}\", item {}", kSpecialKey, i);
    if (!item.Is(JsonKind::Table)) throw base::CastError(fmt::format("{}: an object was expected", where));
    std::string role(kRoleDefault);
    if (const JsonValue* given = item.Find(kJsonRoleKey); given && !given->IsNull()) {
      if (!given->Is(JsonKind::Text)) throw base::CastError(fmt::format("{}: the role is no string", where));
      if (!given->AsText().empty()) role = given->AsText();
    }
    const JsonValue& name = Member(item, kJsonNameKey, where);
    if (!name.Is(JsonKind::Text)) throw base::CastError(fmt::format("{}: the name is no string", where));
    const JsonValue& values = Member(item, kJsonListKey, where);
    if (!values.Is(JsonKind::List))
      throw base::CastError(fmt::format("{}: \"{}\" is no array", where, kJsonListKey));
    if (PropertyListValue* existing = FindNamed(list, name.AsText())) {
      existing->Set(kItemRoleKey, PropertyListValue::Text(role));
      existing->Set(kItemListKey, Convert(values));
    } else {
      PropertyListValue element = PropertyListValue::Dictionary();
      element.Set(kItemRoleKey, PropertyListValue::Text(role));
      element.Set(kItemNameKey, PropertyListValue::Text(name.AsText()));
      element.Set(kItemListKey, Convert(values));
      list.Append(std::move(element));
    }
    changed = true;
  }
  dictionary.Set(kNamedListKey, std::move(list));
}

void PropertyListPatch::ApplyEntry(std::string_view key, const JsonValue& value,
                                   PropertyListValue& dictionary) {
  base::Log::Info("Property-list entry {}", key);
  if (key == kSpecialKey) {
    if (!value.Is(JsonKind::List)) throw base::CastError(fmt::format("\"{}\" is no array", key));
    MergeNamedList(value, dictionary);
    return;
  }
  if (!value.Is(JsonKind::Table)) {
    throw base::CastError(
        fmt::format("the property-list entry \"{}\" is a {}, not an object", key, KindName(value.Kind())));
  }
  dictionary.Set(key, CreateFilled(value));
  changed = true;
}

void PropertyListPatch::Apply(const JsonValue* entries) {
  if (!entries) return;
  PropertyListValue dictionary;
  if (pending && pending->contains(path)) {
    dictionary = pending->at(path);
  } else {
    try {
      dictionary = PropertyListCodec::ReadFile(path);
    } catch (const base::Error& error) {
      throw base::FormatError(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
  if (!dictionary.Is(PropertyListKind::Dictionary)) {
    throw base::CastError(fmt::format("{}: the property list is a {}, not a dictionary", path.string(),
                                      KindName(dictionary.Kind())));
  }
  for (std::size_t i = 0; i < entries->Keys().size(); ++i)
    ApplyEntry(entries->Keys()[i], entries->Items()[i], dictionary);
  if (!changed) return;
  if (pending) {
    (*pending)[path] = std::move(dictionary);
  } else {
    PropertyListCodec::WriteXmlFile(dictionary, path);
  }
}

}  // namespace xcode
