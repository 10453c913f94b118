"""What a screen reader sees of one program: walks the accessibility tree of
the application with process id PID on the AT-SPI bus of the session bus in
DBUS_SESSION_BUS_ADDRESS and prints it as one JSON list, one entry a node:
its depth, role, name, states, action names and screen extents.

    /usr/bin/python3 atspiwalk.py PID [MAX_NODES]

Needs the system's python3-pyatspi (Debian's /usr/bin/python3)."""

import json
import sys

import pyatspi


def node(acc, depth):
    try:
        states = sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())
    except Exception:
        states = []
    actions = []
    try:
        action = acc.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    except Exception:
        pass
    extents = None
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [e.x, e.y, e.width, e.height]
    except Exception:
        pass
    return {"depth": depth, "role": acc.getRoleName(), "name": acc.name or "",
            "states": states, "actions": actions, "extents": extents}


def walk(app, limit):
    out = []
    stack = [(app, 0)]
    while stack and len(out) < limit:
        acc, depth = stack.pop()
        if acc is None:
            continue
        out.append(node(acc, depth))
        try:
            children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        except Exception:
            children = []
        stack.extend((c, depth + 1) for c in reversed(children))
    return out


def main():
    pid = int(sys.argv[1])
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                print(json.dumps(walk(app, limit), ensure_ascii=False))
                return 0
        except Exception:
            continue
    print("[]")
    return 0


if __name__ == "__main__":
    sys.exit(main())
