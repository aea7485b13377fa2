"""Decodes what our code wrote with Python's own modules, and prints it for the test to compare.

  decode.py base64 FILE   each line Base64; prints each decoded UTF-8 text as a JSON string, one a line
  decode.py json FILE     the file's one JSON document; prints it again with sorted keys, ASCII only
"""
import base64
import json
import sys

mode, path = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as source:
    text = source.read()
if mode == "base64":
    for line in text.splitlines():
        print(json.dumps(base64.b64decode(line, validate=True).decode("utf-8")))
elif mode == "json":
    print(json.dumps(json.loads(text), sort_keys=True, ensure_ascii=True, separators=(",", ":")))
else:
    sys.exit(f"unknown mode {mode}")
