#!/usr/bin/env python3
"""Checks that the includes of src/ keep to the layers.

Each folder of src/ is a layer with a rank; a file may include from its own
layer and from layers of lower rank, never from above. Neither the folders
nor the modules (a header with its source file) may include each other in a
circle. Prints every fault and exits 1 when there is one.
"""

import pathlib
import re
import sys

# Lower ranks first. A new folder of src/ must be given its place here.
RANKS = {
    "framework": 0,  # our own stand-ins for the class framework
    "resources": 0,  # dialog templates, control ids, icon
    "platform": 1,  # the operating-system seam and its two implementations
    "engine": 2,  # contest state, the log, the host's questions
    "reports": 3,  # the tally, the summaries, the Cabrillo log
    "windows": 4,  # drawn controls
    "ui": 5,  # the UI thread and its windows
    "boundary": 6,  # the exports, composing everything below
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    return path.parts[0]


def module_of(path):
    return path.with_suffix("").as_posix()


def find_cycle(graph):
    """One circle of the graph as a list of nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    folder_graph = {}
    module_graph = {}
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp", ".rc"))
    for file in files:
        relative = file.relative_to(src)
        layer = layer_of(relative)
        if layer not in RANKS:
            faults.append(f"{relative}: folder '{layer}' has no place in the layers")
            continue
        for included in INCLUDE.findall(file.read_text(encoding="latin-1")):
            target = pathlib.Path(included)
            if len(target.parts) < 2:
                continue  # a file beside it, such as a resource script's own header
            if not (src / target).is_file():
                faults.append(f"{relative}: includes '{included}', which src/ does not have")
                continue
            target_layer = layer_of(target)
            if RANKS.get(target_layer, len(RANKS)) > RANKS[layer]:
                faults.append(
                    f"{relative}: includes '{included}' from {target_layer}, "
                    f"a layer above {layer}"
                )
            if target_layer != layer:
                folder_graph.setdefault(layer, set()).add(target_layer)
            source_module = module_of(relative)
            target_module = module_of(target)
            if source_module != target_module:
                module_graph.setdefault(source_module, set()).add(target_module)

    for name, graph in (("folders", folder_graph), ("modules", module_graph)):
        cycle = find_cycle(graph)
        if cycle:
            faults.append(f"{name} include each other in a circle: " + " -> ".join(cycle))

    for fault in faults:
        print(f"FAIL {fault}")
    if not faults:
        print(f"ok: {len(files)} files keep to the layers; no circles")
        # The folders' include graph, top layer first, for a reader of the log.
        for layer in sorted(folder_graph, key=lambda name: -RANKS[name]):
            below = sorted(folder_graph[layer], key=lambda name: -RANKS[name])
            print(f"  {layer} -> {', '.join(below)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
