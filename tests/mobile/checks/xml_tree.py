"""Reads an XML file with Python's own parser and prints its elements in document order as JSON lines:
[depth, tag, {attribute: value}], with namespaced names as "{uri}name".

  xml_tree.py FILE
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def walk(element, depth):
    print(json.dumps([depth, element.tag, dict(sorted(element.attrib.items()))], ensure_ascii=False))
    for child in element:
        walk(child, depth + 1)


if __name__ == "__main__":
    walk(ElementTree.parse(sys.argv[1]).getroot(), 0)
