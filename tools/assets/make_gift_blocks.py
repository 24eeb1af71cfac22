#!/usr/bin/env python3
"""Spreads the gift-unlocked items of the hand-made scroll files (stickers, photo backgrounds) over the
seven daily gifts, and gives every gift box the pictures of what its gift unlocks.

usage: make_gift_blocks.py ASSETS     (after make_clothes.py, which writes its own scroll files)
"""
import json
import os
import sys

import gift_unlocks

HAND_MADE = ["stick", "photoBG"]
PICTURES_PER_BOX = 3


def rewrite(path, change, indent):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    change(data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def spread_blocks(data, category):
    gifted = gift_unlocks.unlocked_ids(category)
    every = data["buttons"] + [b for block in data.get("blocks", []) for b in block["buttons"]]
    icons = {b["id"]: b["icon"] for b in every}
    data["buttons"] = [b for b in every if b["id"] not in gifted]
    data["buttons"].sort(key=lambda b: b["id"])
    data["blocks"] = gift_unlocks.blocks_for(category)
    for block in data["blocks"]:
        for b in block["buttons"]:
            b["icon"] = icons.get(b["id"], b["icon"])


def box_pictures(data):
    for gift, unlocks in zip(data["box_scene"]["gifts"], gift_unlocks.UNLOCKS):
        old = gift["pictures"]
        gift["pictures"] = [{"icon": f"Sprite/Icons/{c}_{i}", "fallback": old[n % len(old)]["fallback"]}
                            for n, (c, i) in enumerate(unlocks[:PICTURES_PER_BOX])]


def main(assets):
    data = os.path.join(assets, "data")
    for category in HAND_MADE:
        rewrite(os.path.join(data, "scrolls", f"{category}.json"), lambda d, c=category: spread_blocks(d, c), 1)
    rewrite(os.path.join(data, "gifts.json"), box_pictures, 2)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")
