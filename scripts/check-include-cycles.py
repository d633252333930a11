#!/usr/bin/env python3
"""Fails when the project's production code includes in a circle.

A file's includes are its own and its header's (a .cpp and its .h are one
node), so that a circle through implementation files shows as well as one
through headers. Tests, benchmarks and fuzz targets are left out.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
skip = {"build", "tests", "bench", "fuzz", "testing", "e2e", ".git"}
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

graph = {}
for path in root.rglob("*"):
    rel = path.relative_to(root)
    if path.suffix not in (".h", ".cpp") or skip & set(rel.parts) or rel.parts[0].startswith("build"):
        continue
    node = str(rel.with_suffix(""))
    for target in include.findall(path.read_text(errors="replace")):
        target_node = str(pathlib.Path(target).with_suffix(""))
        if target_node != node and (root / target).exists():
            graph.setdefault(node, set()).add(target_node)

state, stack, circles = {}, [], []


def visit(node):
    state[node] = "open"
    stack.append(node)
    for nxt in sorted(graph.get(node, ())):
        if state.get(nxt) == "open":
            circles.append(stack[stack.index(nxt):] + [nxt])
        elif nxt not in state:
            visit(nxt)
    stack.pop()
    state[node] = "done"


sys.setrecursionlimit(10000)
for node in sorted(graph):
    if node not in state:
        visit(node)
for circle in circles:
    print("Includes in a circle: " + " -> ".join(circle))
if circles:
    sys.exit(1)
print(f"No include circle among {len(graph)} files of production code.")
