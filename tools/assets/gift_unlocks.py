"""Which items each of the seven daily gifts unlocks in the choice scrolls.

Block i of a scroll opens once gift i is collected, so every scroll gets seven blocks (trailing empty
ones left out). The gift box shows the first pictures of what its gift unlocks (make_gift_blocks.py).
"""

UNLOCKS = [
    [("hats", 5), ("glasse", 5), ("stick", 6)],
    [("dress", 5), ("earring", 5), ("photoBG", 4)],
    [("jewelry", 5), ("pants", 5), ("stick", 7), ("glasse", 6)],
    [("hats", 6), ("dress", 6), ("photoBG", 5)],
    [("earring", 6), ("jewelry", 6), ("stick", 8), ("glasse", 7)],
    [("hats", 7), ("dress", 7), ("photoBG", 6), ("stick", 9)],
    [("earring", 7), ("jewelry", 7), ("photoBG", 7)],
]


def unlocked_ids(category):
    return {i for gift in UNLOCKS for c, i in gift if c == category}


def blocks_for(category):
    """The scroll file's "blocks" for a category: one per gift, in gift order."""
    blocks = [{"name": f"gift_{k}",
               "buttons": [{"id": i, "icon": f"Sprite/Icons/{category}_{i}"}
                           for c, i in gift if c == category]}
              for k, gift in enumerate(UNLOCKS)]
    while blocks and not blocks[-1]["buttons"]:
        blocks.pop()
    return blocks
