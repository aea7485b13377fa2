// The XML form. Reading goes through libxml2 with the network, document-type loading and entity substitution
// off; the writer builds the text itself.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "base/Errors.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode::PropertyListCodec {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kRootOpen = "<plist version=\"1.0\">\n";
constexpr std::string_view kRootClose = "</plist>\n";

void AppendIndent(std::string& out, int depth) { out.append(depth, '\t'); }

void AppendEscaped(std::string& out, std::string_view text) {
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && !base::IsValidUtf8(text))
    throw base::FormatError("a text that is not UTF-8 cannot be written as XML");
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // A bare carriage return would come back as a line feed.
      case '\r': out += "&#13;"; break;
      default:
        if (code < 0x20 && c != '\t' && c != '\n') {
          throw base::FormatError(fmt::format("the control character {} cannot be written as XML", code));
        }
        out += c;
    }
  }
}

void AppendElement(std::string& out, int depth, std::string_view name, std::string_view content) {
  AppendIndent(out, depth);
  out += '<';
  out += name;
  out += '>';
  AppendEscaped(out, content);
  out += "</";
  out += name;
  out += ">\n";
}

/// The shortest text that reads back as the same double.
std::string RealText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string DateText(base::DateTime moment) {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", moment.Year(), moment.Month(),
                                 moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
  if (const std::int64_t fraction = moment.Ticks() % base::TimeSpan::kTicksPerSecond) {
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += '.' + digits;
  }
  return text + 'Z';
}

void XmlWriteValue(std::string& out, const PropertyListValue& value, int depth) {
  if (depth > kMaxDepth + 1) throw base::FormatError("a property list nested more than 512 deep");
  switch (value.Kind()) {
    case PropertyListKind::Absent: AppendElement(out, depth, "string", ""); return;
    case PropertyListKind::Text: AppendElement(out, depth, "string", value.AsText()); return;
    case PropertyListKind::Integer:
      AppendElement(out, depth, "integer", std::to_string(value.AsInteger()));
      return;
    case PropertyListKind::Real: AppendElement(out, depth, "real", RealText(value.AsReal())); return;
    case PropertyListKind::Date: AppendElement(out, depth, "date", DateText(value.AsDate())); return;
    case PropertyListKind::Data: AppendElement(out, depth, "data", base::ToBase64(value.AsData())); return;
    case PropertyListKind::Boolean:
      AppendIndent(out, depth);
      out += value.AsBoolean() ? "<true/>\n" : "<false/>\n";
      return;
    case PropertyListKind::List:
    case PropertyListKind::Dictionary: {
      const bool dictionary = value.Is(PropertyListKind::Dictionary);
      const std::string_view name = dictionary ? "dict" : "array";
      AppendIndent(out, depth);
      if (value.Items().empty()) {
        out += fmt::format("<{}/>\n", name);
        return;
      }
      out += fmt::format("<{}>\n", name);
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (dictionary) AppendElement(out, depth + 1, "key", value.Keys()[i]);
        XmlWriteValue(out, value.Items()[i], depth + 1);
      }
      AppendIndent(out, depth);
      out += fmt::format("</{}>\n", name);
      return;
    }
  }
}

struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

void IgnoreMessage(void*, const char*, ...) {}

std::string_view Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

std::string Place(const xmlNode* node) { return fmt::format("line {}", node->line); }

[[noreturn]] void Fail(const xmlNode* node, std::string_view problem) {
  throw base::FormatError(fmt::format("{}: {}", Place(node), problem));
}

bool IsBlankText(const xmlNode* node) {
  if (node->type != XML_TEXT_NODE) return false;
  for (const xmlChar* c = node->content; c && *c; ++c) {
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
  }
  return true;
}

/// The element's child nodes that count: all but white space between elements.
std::vector<const xmlNode*> Children(const xmlNode* element) {
  std::vector<const xmlNode*> children;
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (!IsBlankText(child)) children.push_back(child);
  }
  return children;
}

void AppendText(std::string& text, const xmlNode* node) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    switch (child->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE: text += reinterpret_cast<const char*>(child->content); break;
      case XML_ELEMENT_NODE: AppendText(text, child); break;
      case XML_COMMENT_NODE: break;
      default: Fail(child, "an entity reference or instruction inside a value");
    }
  }
}

std::string TextOf(const xmlNode* node) {
  std::string text;
  AppendText(text, node);
  return text;
}

std::string Trimmed(const xmlNode* node) { return base::Trim(TextOf(node), " \t\n\r"); }

PropertyListValue ReadInteger(const xmlNode* node) {
  std::string text = Trimmed(node);
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    throw base::RangeError(fmt::format("{}: the integer {} does not fit 64 bits", Place(node), text));
  }
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    Fail(node, fmt::format("\"{}\" is not an integer", text));
  }
  return PropertyListValue::Integer(value);
}

PropertyListValue ReadReal(const xmlNode* node) {
  std::string text = Trimmed(node);
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    throw base::RangeError(fmt::format("{}: the real {} is out of range", Place(node), text));
  }
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    Fail(node, fmt::format("\"{}\" is not a real", text));
  }
  return PropertyListValue::Real(value);
}

/// A date or a date and time of the schema forms, with an optional zone; no zone means UTC.
PropertyListValue ReadDate(const xmlNode* node) {
  const std::string text = Trimmed(node);
  std::size_t at = 0;
  const auto number = [&](std::size_t digits) {
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i, ++at) {
      if (at >= text.size() || !base::IsDigit(text[at]))
        Fail(node, fmt::format("\"{}\" is not a date", text));
      value = value * 10 + (text[at] - '0');
    }
    return value;
  };
  const auto skip = [&](char c) {
    if (at < text.size() && text[at] == c) return ++at, true;
    return false;
  };
  int month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  const int year = number(4);
  if (skip('-')) {
    month = number(2);
    if (skip('-')) day = number(2);
  }
  if (skip('T')) {
    hour = number(2);
    if (!skip(':')) Fail(node, fmt::format("\"{}\" is not a date", text));
    minute = number(2);
    if (skip(':')) second = number(2);
    if (skip('.')) {
      std::int64_t scale = base::TimeSpan::kTicksPerSecond;
      if (at >= text.size() || !base::IsDigit(text[at]))
        Fail(node, fmt::format("\"{}\" is not a date", text));
      while (at < text.size() && base::IsDigit(text[at])) {
        scale /= 10;
        fraction += (text[at++] - '0') * scale;
      }
    }
  }
  std::int64_t offset = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at++] == '-' ? -1 : 1;
    const int hours = number(2);
    if (!skip(':')) Fail(node, fmt::format("\"{}\" is not a date", text));
    offset = sign * (hours * base::TimeSpan::kTicksPerHour + number(2) * base::TimeSpan::kTicksPerMinute);
  } else {
    skip('Z');
  }
  if (at != text.size()) Fail(node, fmt::format("\"{}\" is not a date", text));
  try {
    if (month < 1 || month > 12 || day < 1 || day > base::DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
      Fail(node, fmt::format("\"{}\" is not a date", text));
    }
    const base::DateTime local(year, month, day, hour, minute, second, base::DateTimeKind::Utc);
    return PropertyListValue::Date(
        base::DateTime(local.Ticks() + fraction - offset, base::DateTimeKind::Utc));
  } catch (const base::RangeError&) {
    Fail(node, fmt::format("\"{}\" lies outside the calendar", text));
  }
}

PropertyListValue XmlReadValue(const xmlNode* node, int depth);

PropertyListValue XmlReadDictionary(const xmlNode* element, int depth) {
  const std::vector<const xmlNode*> children = Children(element);
  if (children.size() % 2 != 0) Fail(element, "a dictionary whose keys and values do not pair up");
  PropertyListValue dictionary = PropertyListValue::Dictionary();
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < children.size(); i += 2) {
    const xmlNode* key = children[i];
    if (key->type != XML_ELEMENT_NODE || Name(key) != "key") Fail(key, "a dictionary entry without its key");
    std::string name = TextOf(key);
    if (!seen.insert(name).second) Fail(key, fmt::format("the key \"{}\" comes twice", name));
    PropertyListValue value = XmlReadValue(children[i + 1], depth + 1);
    if (!value.Is(PropertyListKind::Absent)) dictionary.AddUnchecked(std::move(name), std::move(value));
  }
  return dictionary;
}

PropertyListValue XmlReadArray(const xmlNode* element, int depth) {
  PropertyListValue list = PropertyListValue::List();
  for (const xmlNode* child : Children(element)) {
    PropertyListValue value = XmlReadValue(child, depth + 1);
    if (!value.Is(PropertyListKind::Absent)) list.Append(std::move(value));
  }
  return list;
}

PropertyListValue XmlReadValue(const xmlNode* node, int depth) {
  if (depth > kMaxDepth) Fail(node, "nested more than 512 deep");
  if (node->type == XML_COMMENT_NODE) Fail(node, "a comment where a value was expected");
  if (node->type != XML_ELEMENT_NODE) Fail(node, "text where a value was expected");
  const std::string_view name = Name(node);
  if (name == "dict") return XmlReadDictionary(node, depth);
  if (name == "array") return XmlReadArray(node, depth);
  if (name == "string") return PropertyListValue::Text(TextOf(node));
  if (name == "integer") return ReadInteger(node);
  if (name == "real") return ReadReal(node);
  if (name == "date") return ReadDate(node);
  if (name == "data") {
    try {
      return PropertyListValue::Data(base::FromBase64(TextOf(node)));
    } catch (const base::FormatError&) {
      Fail(node, "data that is not Base64");
    }
  }
  if (name == "true") return PropertyListValue::Boolean(true);
  if (name == "false") return PropertyListValue::Boolean(false);
  if (name == "null") return {};
  Fail(node, fmt::format("unknown element <{}>", name));
}

}  // namespace

std::string ToXmlText(const PropertyListValue& value) {
  std::string out;
  out.reserve(4096);
  out += kDeclaration;
  out += kRootOpen;
  XmlWriteValue(out, value, 1);
  out += kRootClose;
  return out;
}

PropertyListValue ReadXmlDocument(const _xmlDoc& document) {
  const xmlNode* root = xmlDocGetRootElement(&document);
  if (!root) throw base::FormatError("an XML document without a root element");
  const std::vector<const xmlNode*> children = Children(root);
  if (children.empty()) Fail(root, "a property list without a value");
  return XmlReadValue(children.front(), 0);
}

PropertyListValue FromXmlText(base::BytesView text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw base::FormatError("an XML property list too large to read");
  }
  // The reader reports through our error; nothing of its own goes to standard error.
  xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
  xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
  const std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
  if (!context) throw base::StateError("the XML reader could not start");
  // No network, no document-type loading, no entity substitution, and the reader's own size limits.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const std::unique_ptr<xmlDoc, DocumentDeleter> document(xmlCtxtReadMemory(
      context.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, options));
  if (!document) {
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string message = error && error->message ? base::Trim(error->message) : "not well-formed XML";
    throw base::FormatError(fmt::format("line {}: {}", error ? error->line : 0, message));
  }
  return ReadXmlDocument(*document);
}

}  // namespace xcode::PropertyListCodec
