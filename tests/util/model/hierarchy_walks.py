#!/usr/bin/env python3
"""Walks the tagged hierarchy of a JSON file and prints, one per line, what each search finds:

    first TAG START: the object of the first tagged object, depth first (a tagged object answers for its
                     branch with its marker or with nothing)
    all TAG START:   every tagged object in pre-order, "-" where it has no marker
    descend START:   the first object with a marker, level by level from START
    breadth START:   every object level by level from START

Paths are "/Root/A/B"; START is the path where the search begins."""
import json
import sys
from collections import deque


def index(node, parent_path, nodes):
    path = f"{parent_path}/{node['name']}"
    nodes[path] = node
    node["path"] = path
    for child in node["children"]:
        index(child, path, nodes)


def first(node, tag):
    if node["tag"] == tag:
        return node["path"] if node["marker"] else None
    for child in node["children"]:
        found = first(child, tag)
        if found:
            return found
    return None


def every(node, tag):
    found = [node["path"] if node["marker"] else "-"] if node["tag"] == tag else []
    for child in node["children"]:
        found += every(child, tag)
    return found


def breadth(node):
    queue, order = deque([node]), []
    while queue:
        at = queue.popleft()
        order.append(at)
        queue.extend(at["children"])
    return order


def main():
    with open(sys.argv[1]) as file:
        root = json.load(file)
    nodes = {}
    index(root, "", nodes)
    for start in sorted(nodes):
        node = nodes[start]
        print(f"first Keep {start} = {first(node, 'Keep') or '-'}")
        print(f"all Keep {start} = {' '.join(every(node, 'Keep'))}")
        print(f"descend {start} = {next((n['path'] for n in breadth(node) if n['marker']), '-')}")
        print(f"breadth {start} = {' '.join(n['path'] for n in breadth(node))}")


if __name__ == "__main__":
    main()
