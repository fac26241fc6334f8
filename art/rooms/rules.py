"""The distances that the game's logic relies on."""

from itertools import combinations

from mathutils import Vector

PROPS = ("container", "computer", "wiretap", "cage", "fuse_box", "line_box", "photo")
STALLS = ("board", "shop", "slot")
TRIGGER_RADIUS = 1.2
PROP_FROM_ROUTE = 5
LIGHT_FROM_HUMAN = 5.5
LIGHT_RADIUS = 1.8
AGENT_RADIUS = 0.7
AGENT_HEIGHT = 4


def _nearest(room, point):
    """The distance to the closest collider, and its piece."""
    found = []
    for name, item in room.pieces().items():
        local = item.matrix.inverted() @ Vector(point)
        found += [(Vector(max(a - p, p - b, 0) for a, p, b in zip(low, local, high)).length, name)
                  for low, high in item.piece.boxes]
    return min(found)


def _nearest_standing(room, point):
    return min(
        _nearest(room, (point.x, 0.1 + AGENT_HEIGHT * i / 10 * 0.8, point.z)) for i in range(11))


def _distances(room):
    """Yields (what, distance, least allowed)."""

    def named(*prefixes):
        return {name: at for name, (at, _) in room.spots.items() if name.startswith(prefixes)}

    def clear(name, nearest, least):
        return f"{name} from {nearest[1]}", nearest[0], least

    props, stops, player = named(*PROPS, *STALLS), named("walk", "human"), named("player")["player"]
    for (first, a), (second, b) in combinations(props.items(), 2):
        yield f"{first} from {second}", (a - b).length, 2 * TRIGGER_RADIUS
    for name, at in named("coin").items():
        yield clear(name, _nearest(room, at), 0.35)
    for name, at in named("container", "cage", "computer", "fan", "wiretap", "photo",
                          *STALLS).items():
        yield clear(name, _nearest(room, at + Vector((0, 0.7, 0))), 0.55)
    yield clear("player", _nearest(room, player), 1.4 if stops else 0.8)
    if not stops:
        return

    yield "player from walls", min(room.width / 2 - abs(player.x),
                                   room.depth / 2 - abs(player.z)), 2.5
    yield "player from human", (player - stops["human"]).xz.length, 6
    for name, at in stops.items():
        yield clear(name, _nearest_standing(room, at), 1)
    for name, at in named("drain_light").items():
        yield f"{name} from human", (at - stops["human"]).xz.length, LIGHT_FROM_HUMAN
        yield f"{name} from player", (at - player).length, LIGHT_RADIUS + 1.5
        for other, place in {**props, **named("coin")}.items():
            yield f"{name} from {other}", (at - place).length, LIGHT_RADIUS + TRIGGER_RADIUS
    # Straight legs must be walkable, or the distances to the props would not hold on a detour.
    for (first, a), (second, b) in combinations(stops.items(), 2):
        leg = [a.lerp(b, i / 20) for i in range(21)]
        yield clear(f"{first} to {second}", min(_nearest_standing(room, p) for p in leg),
                    AGENT_RADIUS)
        for name, at in props.items():
            yield (f"{name} from {first} to {second}", min(
                (at - p).xz.length for p in leg), PROP_FROM_ROUTE,
                   )


def check(room):
    broken = [
        f"{what}: {distance:.2f}, needs {least}" for what, distance, least in _distances(room)
        if distance < least
    ]
    if broken:
        raise ValueError("The layout breaks its distances:\n  " + "\n  ".join(broken))
