#!/usr/bin/env python3
"""A reader of the project text for the checks, written from the description of the format alone.

read(text) gives the root as Python dictionaries, lists and strings (words stay strings, quoted texts keep
their backslash pairs). As a program: project_text.py FILE prints the root as JSON.
"""
import json
import sys

HEADER = "// !$*UTF8*$!"
WORD_END = set(" \t\n\r(){};,=\"\x1a")


class Reader:
    def __init__(self, text):
        if not text.startswith(HEADER):
            raise ValueError("no header")
        self.text = text
        self.at = len(HEADER)

    def fail(self, problem):
        raise ValueError("byte %d: %s" % (self.at, problem))

    def skip(self):
        while True:
            while self.at < len(self.text) and self.text[self.at] in " \t\n\r":
                self.at += 1
            if self.text.startswith("/*", self.at):
                end = self.text.find("*/", self.at + 2)
                if end < 0:
                    self.fail("an unterminated comment")
                self.at = end + 2
            elif self.text.startswith("//", self.at):
                end = self.text.find("\n", self.at)
                self.at = len(self.text) if end < 0 else end + 1
            else:
                return

    def peek(self):
        self.skip()
        if self.at >= len(self.text):
            self.fail("the text ends too early")
        return self.text[self.at]

    def value(self):
        c = self.peek()
        if c == "{":
            self.at += 1
            result = {}
            while True:
                if self.peek() == "}":
                    self.at += 1
                    return result
                key = self.value()
                if self.peek() != "=":
                    self.fail("'=' expected")
                self.at += 1
                value = self.value()
                if self.peek() != ";":
                    self.fail("';' expected")
                self.at += 1
                result.setdefault(key, value)
        if c == "(":
            self.at += 1
            result = []
            while True:
                if self.peek() == ")":
                    self.at += 1
                    return result
                result.append(self.value())
                if self.peek() == ",":
                    self.at += 1
        if c == '"':
            self.at += 1
            out = []
            while True:
                if self.at >= len(self.text):
                    self.fail("an unterminated quote")
                ch = self.text[self.at]
                if ch == '"':
                    self.at += 1
                    return "".join(out)
                if ch == "\\":
                    out.append(self.text[self.at:self.at + 2])
                    self.at += 2
                    continue
                out.append(ch)
                self.at += 1
        start = self.at
        while self.at < len(self.text) and self.text[self.at] not in WORD_END:
            self.at += 1
        if self.at == start:
            self.fail("a value expected")
        return self.text[start:self.at]


def read(text):
    return Reader(text).value()


def is_identifier(text):
    return isinstance(text, str) and len(text) == 24 and all(c in "0123456789ABCDEF" for c in text)


def references(value):
    """Every identifier-shaped text in the tree, keys included."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield from references(key)
            yield from references(item)
    elif isinstance(value, list):
        for item in value:
            yield from references(item)
    elif is_identifier(value):
        yield value


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as f:
        print(json.dumps(read(f.read()), indent=1))
