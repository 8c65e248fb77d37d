#!/usr/bin/env python3
"""Writes the text resources under assets/text/: opponent names, audience
comments, loading tips and tab tips.  Names are built from invented syllables."""
import json
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "text")

STARTS = ["Ari", "Bel", "Cora", "Dai", "Elo", "Fae", "Gia", "Hana", "Isa", "Jo", "Kiri", "Lu", "Mae", "Nel",
          "Ori", "Pia", "Qui", "Ros", "Sia", "Tali", "Uma", "Vi", "Wren", "Xi", "Yara", "Zo", "Mila", "Suki",
          "Tessa", "Luma", "Nia", "Rue", "Skye", "Lio", "Ama", "Eve", "Ivy", "Kay", "Lexi", "Remy"]
ENDS = ["", "na", "lie", "ra", "bel", "ette", "lyn", "mi", "ssa", "ko", "ne", "ri", "lou", "ya", "dee", "wen"]


def names():
    rnd = random.Random(2024)
    out = set()
    while len(out) < 240:
        n = rnd.choice(STARTS) + rnd.choice(ENDS)
        if 3 <= len(n) <= 9:
            out.add(n)
    return sorted(out)


COMMENTS = [
    "So cute!", "Love this look!", "That dress is everything", "Wow, those colours!", "Queen of style",
    "I want that hat", "Ten out of ten", "Slay!", "Total fashion icon", "The shoes though!",
    "So pretty\\nI can't even", "Best outfit\\non stage today", "Who did your hair?", "Perfect match!",
    "This is art", "Cutest doll ever", "Give her the crown", "Dreamy vibes", "So stylish!", "Iconic!",
    "Sparkle overload\\nin the best way", "Love the wings!", "That bag!", "Runway ready", "I'm obsessed",
    "Such a vibe", "Pretty in pink", "Cool and cozy", "Can I borrow that?", "Wow wow wow",
    "Style goals", "She's glowing", "Fashion week\\nwho?", "My favourite!", "Adorable",
    "Looks like a princess", "Super cool", "Amazing colours", "Best dressed", "Clap clap clap",
]

TIPS = [
    "Tap an item you already wear to take it off.",
    "Use the undo button to step back through your changes.",
    "The dice button dresses your doll with a random look.",
    "Tint the hair with any colour from the colour picker.",
    "Watch a video to unlock items with the video badge.",
    "Sign in every day to collect a whole new look.",
    "Spin the wheel once a day for free.",
    "Place stickers and bubbles on your photo, then pinch to scale them.",
    "Save up to ten photos and ten backgrounds.",
    "Win fashion battles to earn chest keys.",
    "Finish all daily quests for a bonus gift.",
    "Visit the wardrobe to try on ready-made looks.",
    "Long-press a placed item to bring it to the front.",
    "Share your photos with friends from the photo screen.",
    "The daily deals change every morning.",
]

TAB_TIPS = [
    "Mix a coat with a skirt for a fresh style.",
    "Glasses, earrings and hair clips live on the accessories tab.",
    "Try different eyes and mouths to change your doll's mood.",
    "Wings go behind the back hair - try them with long hair!",
    "A dress replaces the coat, and a coat replaces the dress.",
    "New items show a little tag until you try them.",
    "Halloween looks open with a few videos.",
    "Socks and shoes finish every outfit.",
]


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "AIName.json"), "w") as f:
        json.dump({"names": names()}, f, indent=1)
        f.write("\n")
    with open(os.path.join(OUT, "Comments.txt"), "w") as f:
        f.write("#".join(COMMENTS))
    with open(os.path.join(OUT, "LoadingTips.txt"), "w") as f:
        f.write("\n".join(TIPS))
    with open(os.path.join(OUT, "TabTips.txt"), "w") as f:
        f.write("\n".join(TAB_TIPS))
    print("texts written to", OUT)


if __name__ == "__main__":
    main()
