#!/usr/bin/env python3
"""Writes the guided tutorial's hint views (assets/layouts/Tutorial/*.json), the hub's skip
button and the skip confirmation (Popups/PopupSkipTutorial).

    python3 tools/layouts/gen_tutorial.py

A hint: a TutorialHint root (its message), an Overlay (CanvasGroup + BlurResize: the 9-sliced
dark frame with its window, four clear panels taking the taps that miss the target), a
Pointer, and a Bubble with the text and, for explained steps, a ButtonNext (TutorialNextButton).
Which step shows which hint is layout data of the scenes (TutorialManager stepConfigs).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutlib import *  # noqa: E402,F403

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "layouts") + "/"
def hint(name, message, hole=360, button_text=None, next_fields=None, handlers=None, over_hub=False, distance=None):
    comps=[{"type":"TutorialHint","message":message,"messageLabel":"Bubble/Text","bubble":"Bubble"}]
    if hole>0: comps[0]["pointer"]="Pointer"
    if distance: comps[0]["bubbleDistance"]=distance
    comps.append({"type":"LayoutElement","ignoreLayout":True})  # never a cell of the target's list
    if over_hub:
        comps=[{"type":"Canvas","overrideSorting":True,"sortingOrder":150}]+comps
    dark=lambda n: node(n, {}, [img(color="#00000000")])
    overlay=node("Overlay", {"size":[0,0]}, [{"type":"CanvasGroup","alpha":0},
        {"type":"BlurResize","hole":"Overlay/Hole","top":"Overlay/Top","bottom":"Overlay/Bottom","left":"Overlay/Left","right":"Overlay/Right","holeSize":hole}],
        [node("Hole", {"size":[hole,hole]}, [img("ui/tutorial/hole", color="#000000ff", sliced=True, raycast=False)]),
         dark("Top"), dark("Bottom"), dark("Left"), dark("Right")])
    bh=280 if button_text else 180
    bubble_children=[textnode("Text", message, 40, {"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"pos":[0,-18],"size":[-60,150]}, wrap=True)]
    if button_text:
        bcomps=[img("ui/button/button_green", sliced=True), button(handlers or ["TutorialNextButton.OnTapped"])]
        if handlers is None or "TutorialNextButton.OnTapped" in handlers:
            bcomps.append(dict({"type":"TutorialNextButton"}, **(next_fields or {})))
        bubble_children.append(node("ButtonNext", {"anchorMin":[0.5,0],"anchorMax":[0.5,0],"pos":[0,70],"size":[360,104]}, bcomps,
            [textnode("Text", button_text, 42, color=WHITE)]))
    children=[overlay]
    if hole>0: children.append(node("Pointer", {"size":[110,110]}, [img("ui/tutorial/pointer", raycast=False)]))
    children.append(node("Bubble", {"size":[700,bh]}, [img("ui/panel/panel_main", sliced=True)], bubble_children))
    write(OUT+"Tutorial/%s.json"%name, {"version":1,"root":node(name, {"size":[0,0]}, comps, children)})
def in_popup(name):
    """A step whose popup shows its own guide (the quest claim, the store gift): the step's
    hint is only a marker, with no frame to hold the popup's taps."""
    write(OUT+"Tutorial/%s.json"%name, {"version":1,"root":node(name, {"size":[0,0]},
        [{"type":"LayoutElement","ignoreLayout":True}])})
os.makedirs(OUT + "Tutorial", exist_ok=True)
hint("TutorialDollMaker", "Welcome! Tap Decorate to make your first picture.", 460)
hint("TutorialAddDoll", "Tap here to make your first doll.", 300)
hint("TutorialPickItem", "Tap a dress to put it on your doll.", 240)
hint("TutorialPickAnother", "Lovely! Try another one.", 240)
hint("TutorialSaveDoll", "Happy with her? Tap Save and give her a name.", 300)
hint("TutorialPlaceDoll", "Here is your doll. Tap her to put her in the picture.", 300)
hint("TutorialMoveDoll", "Drag your doll to move her, pinch to resize her.", 0, "Got it")
hint("TutorialBackground", "Pick a background for your picture here.", 200, "Got it")
hint("TutorialStickers", "Stickers, speech bubbles and furniture are in these tabs.", 200, "Got it")
hint("TutorialSavePhoto", "Tap Save to keep your picture.", 200, "Save", handlers=["DecoreSceneController.SaveData", "TutorialNextButton.OnTapped"], distance=430)
hint("TutorialShare", "Share your picture with friends from here.", 200, "Got it", distance=430)
hint("TutorialGallery", "Keep a copy in your phone's gallery from here.", 200, "Got it", distance=430)
hint("TutorialPhotoPermission", "The first time you save to the gallery, your phone asks you to allow it.", 200, "OK", distance=430)
hint("TutorialQuest", "Daily quests give you coins and gifts.", 0, "Open quests", {"openFeature":"quest"})
in_popup("TutorialQuestClaim")  # DailyQuestPopup's guide points at a row to claim
hint("TutorialStore", "The store has new items every day.", 0, "Open store", {"openFeature":"store"})
in_popup("TutorialStoreGift")  # StorePopup's guide gives one deal for free
# the skip button of the hub and the confirmation
write(OUT+"Tutorial/ButtonSkipTutorial.json", {"version":1,"root":
    node("ButtonSkipTutorial", {"fill":True}, [{"type":"SafeArea","fitTop":True,"fitBottom":False,"fitLeft":True,"fitRight":True}], [
      node("Button", {"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"pos":[0,-70],"size":[200,84]},
         [img("ui/button/button_grey", sliced=True), button([{"handler":"MainPopupBridge.DisplayPopupSkipTutorial","args":True}])],
         [textnode("Text", "Skip", 40, color=WHITE)])], active=False)})
def back_key(n):
    """The phone's back key presses this button (keep going: the question only closes)."""
    n["components"].append({"type":"BackKeyButton"})
    return n
for prefix in ("",):  # a tablet shows the phone popup as it is
    skip=popup("PopupSkipTutorial", {"type":"PopupSkipTutorial"}, (860,620), "Skip tutorial?", [
        textnode("Message", "You can find every feature on your own. Skip the guided tour?", 40,
                 {"anchorMin":[0,0.5],"anchorMax":[1,0.5],"pos":[0,40],"size":[-120,200]}, wrap=True),
        back_key(pill("ButtonNo", {"anchorMin":[0.5,0],"anchorMax":[0.5,0],"pos":[-190,110],"size":[340,120]}, "ui/button/button_grey", "Keep going", ["PopupSkipTutorial.OnNoTapped"])),
        pill("ButtonYes", {"anchorMin":[0.5,0],"anchorMax":[0.5,0],"pos":[190,110],"size":[340,120]}, "ui/button/button_pink", "Skip", ["PopupSkipTutorial.OnYesTapped"]),
    ])
    write(OUT+"Popups/%sPopupSkipTutorial.json"%prefix, skip)
print("tutorial layouts written")
