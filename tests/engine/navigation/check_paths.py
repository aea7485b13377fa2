"""Checks path queries against a plain Dijkstra search over the same walkable grid.

Reads the JSON that the navigation test writes: the grid's rows ('.' walkable, '#' blocked), its origin and cell
size, and for each query its start and goal cells, the status and the corners of the path that the engine found.
Prints "ok COUNT" when every query passes, else one line per fault.
"""

import heapq
import json
import math
import sys

DIAGONAL = math.sqrt(2)
SLACK = 1e-6


def neighbours(rows, column, row):
    height, width = len(rows), len(rows[0])

    def open_cell(c, r):
        return 0 <= c < width and 0 <= r < height and rows[r][c] == "."

    for dc in (-1, 0, 1):
        for dr in (-1, 0, 1):
            if (dc, dr) == (0, 0) or not open_cell(column + dc, row + dr):
                continue
            if dc and dr and not (open_cell(column + dc, row) and open_cell(column, row + dr)):
                continue
            yield (column + dc, row + dr), DIAGONAL if dc and dr else 1.0


def distances(rows, start):
    best = {start: 0.0}
    queue = [(0.0, start)]
    while queue:
        cost, cell = heapq.heappop(queue)
        if cost > best[cell]:
            continue
        for near, step in neighbours(rows, *cell):
            through = cost + step
            if through < best.get(near, math.inf):
                best[near] = through
                heapq.heappush(queue, (through, near))
    return best


def segment_meets_box(a, b, low, high):
    """Liang-Barsky: whether the segment from a to b passes through the open box (low, high)."""
    t0, t1 = 0.0, 1.0
    for axis in (0, 1):
        delta = b[axis] - a[axis]
        for p, q in ((-delta, a[axis] - low[axis]), (delta, high[axis] - a[axis])):
            if p == 0:
                if q <= 0:
                    return False
                continue
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
    return t0 < t1


def leg_is_clear(rows, a, b):
    height, width = len(rows), len(rows[0])
    for point in (a, b):
        if not (0 <= point[0] <= width and 0 <= point[1] <= height):
            return False
    for r in range(max(0, int(min(a[1], b[1])) - 1), min(height, int(max(a[1], b[1])) + 2)):
        for c in range(max(0, int(min(a[0], b[0])) - 1), min(width, int(max(a[0], b[0])) + 2)):
            if rows[r][c] == "#" and segment_meets_box(a, b, (c + SLACK, r + SLACK), (c + 1 - SLACK, r + 1 - SLACK)):
                return False
    return True


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        data = json.load(file)
    rows, size = data["rows"], data["cellSize"]
    origin = data["origin"]
    faults = []
    for number, query in enumerate(data["queries"]):
        start, goal = tuple(query["start"]), tuple(query["goal"])
        corners = [((x - origin[0]) / size, (z - origin[2]) / size) for x, z in query["corners"]]
        reach = distances(rows, start)
        length = sum(math.dist(corners[i - 1], corners[i]) for i in range(1, len(corners)))
        if goal in reach:
            if query["status"] != "complete":
                faults.append(f"query {number}: {start} to {goal} is reachable, but the path is {query['status']}")
                continue
            straight = math.dist(start, goal)
            if not straight - 1e-4 <= length <= reach[goal] + 1e-4:
                faults.append(f"query {number}: length {length:.4f} outside [{straight:.4f}, {reach[goal]:.4f}]")
        elif query["status"] != "partial":
            faults.append(f"query {number}: {start} to {goal} is unreachable, but the path is {query['status']}")
        for i in range(1, len(corners)):
            if not leg_is_clear(rows, corners[i - 1], corners[i]):
                faults.append(f"query {number}: the leg {corners[i - 1]} to {corners[i]} crosses a blocked cell")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"ok {len(data['queries'])}")


if __name__ == "__main__":
    main()
