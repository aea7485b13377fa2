/*
 * Plain aggregates of text, numbers and colours, independent of each other and without behaviour.
 * Values given in braces are matched by position, so a new field belongs at the end of its struct.
 */
#pragma once

#include <string>

#include "core/Game.h"

// Marks for stored fields, which tell an editor how to show them. The game does not read them.
namespace game {

struct BarDisplayAttribute {
  float min = -1;
  float max = -1;
  std::string label;
  Color fillColor{0.5f, 0.5f, 0.5f, 1};
  Color secondColor{1, 0, 0, 1};
  bool flag = true;
  float height = 32;
};

// The method is named by text, so the compiler does not notice when the two drift apart.
struct ButtonAttribute {
  std::string label;
  std::string methodName;
};

struct ShowIfAttribute {
  std::string fieldName;
  // Text, whatever the type of the named field.
  std::string expectedValue;
};

struct LabelledIntAttribute {
  std::string label;
  int value = 0;
  int order = 0;
};

struct TitleAttribute {
  std::string title;
  std::string subtitle;
  int order = 0;
};

struct HelpAttribute {
  std::string text;
  std::string link;
  int order = 0;
};

struct CommentAttribute {
  std::string text;
  int order = 0;
};

struct GroupAttribute {
  std::string name;
  int index = 0;
};

struct ListDisplayAttribute {
  int size = 0;
  std::string label;
  bool flag = false;
};

struct LabelledRangeAttribute {
  float min = 0;
  float max = 0;
  std::string minLabel;
  std::string maxLabel;
};

}  // namespace game
