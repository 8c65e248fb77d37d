/*
 * Edits one colour, currentColor, and shows it as RGB sliders, HSV sliders, hex text and a
 * preview. Sliders, typed hex and recent swatches end in SetColor, which refreshes the widgets and
 * then the preview; the doll or the photo background changes only in OnYesTapped. While the code
 * writes to widgets, refreshing_ is set so that their handlers return at once. awake picks hair or
 * background mode from the scene, and onEnable relies on that choice to load the starting colour.
 */
#include "dollmaker/ColorPickerPanel.h"

#include <cmath>

#include "core/GameManagerData.h"
#include "core/ImageDecoreData.h"
#include "core/ScreenType.h"
#include "core/UserData.h"
#include "core/ports/DecoreScene.h"
#include "dollmaker/ColorConvert.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/PopupLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "services/FirebaseEventController.h"

using namespace engine;

namespace {
// Category numbers as DollImage and DollSkinController take them for layer sprites, layer colours
// and hairColorTarget.
constexpr int kFhair = 1, kBhair = 2, kEyebrow = 4;
// Front, back, eyebrow: the target buttons and the preview array in RefreshSelectedColor are
// matched to this by position, so keep the same order in all three.
const int kTargets[3] = {kFhair, kBhair, kEyebrow};
}  // namespace

ColorPickerPanel* ColorPickerPanel::Show(GameObject* anyObject) { return PopupLoader::Open<ColorPickerPanel>(anyObject, kLayout); }

// Works on the saved text alone, so it can be called with no panel open, as the swatch row does.
void ColorPickerPanel::RememberColor(const Color& c) {
    auto recent = RecentColors();
    ColorConvert::PushRecent(recent, c);
    UserData::setRecentHairColors(ColorConvert::FormatRecent(recent));
}

std::vector<Color> ColorPickerPanel::RecentColors() { return ColorConvert::ParseRecent(UserData::recentHairColors()); }

void ColorPickerPanel::awake() {
    // The doll maker and battle scenes edit hair; any other scene edits the photo's background.
    const int scene = engine().activeSceneIndex();
    isHairColor = scene == ScreenType::character || scene == ScreenType::battle;
    if (auto* o = objHairPreview.get()) o->setActive(isHairColor);
    if (auto* o = objLinkRow.get()) o->setActive(isHairColor);
    // Hidden for now; RefreshHair shows the layer buttons when the hair colours are not linked.
    if (auto* o = objLayerTargets.get()) o->setActive(false);
    if (imgBackgroundPreview) imgBackgroundPreview->gameObject()->setActive(!isHairColor);

    Handle<ColorPickerPanel> self(this);
    // One handler serves all three sliders. It ignores the value passed in and reads each slider
    // again, so it does not matter which one moved.
    for (Slider* s : {sliderR.get(), sliderG.get(), sliderB.get()})
        if (s)
            s->onValueChanged.addListener([self](float) {
                if (auto* p = self.get()) p->onRgbSlider();
            });
    for (Slider* s : {sliderH.get(), sliderS.get(), sliderV.get()})
        if (s)
            s->onValueChanged.addListener([self](float) {
                if (auto* p = self.get()) p->onHsvSlider();
            });
    if (auto* f = inputHex.get()) {
        f->onValueChanged.addListener([self](const std::string& t) {
            if (auto* p = self.get()) p->OnHexChanged(t);
        });
        f->onEndEdit.addListener([self](const std::string& t) {
            if (auto* p = self.get()) p->OnHexEndEdit(t);
        });
    }
    if (auto* t = toggleLink.get())
        t->onValueChanged.addListener([self](bool on) {
            if (auto* p = self.get()) p->OnLinkChanged(on);
        });
}

void ColorPickerPanel::onEnable() {
    if (isHairColor) {
        RefreshHair();
    } else {
        auto* gm = GameManagerData::instance();
        auto photo = gm ? gm->selectedPhoto() : nullptr;
        // Without a selected photo the panel starts from white.
        currentColor = photo ? photo->bgColor : Color::white();
        currentColor.a = 1;
    }
    // Sets the kept hue afresh on each opening. RefreshValueRGB leaves hue_ alone for greys, so
    // without this a grey start would show the hue of the previous opening.
    hue_ = ColorConvert::ToHsv(currentColor).h;
    RefreshValueRGB();
    RefreshSelectedColor();
}

// Reloads the hair state from the controller: link toggle, target buttons, preview sprites and
// currentColor. It does not tint the previews or move the sliders, so callers follow it with
// RefreshValueRGB and RefreshSelectedColor. Without a controller it falls back to linked hair, no
// sprites and white.
void ColorPickerPanel::RefreshHair() {
    auto* s = DollSkinController::instance();
    DollImage* doll = s ? s->characterImage.get() : nullptr;
    const bool linked = s ? s->hairLinked() : true;
    // Setting the toggle from code must not count as a tap; OnLinkChanged returns while this is
    // set.
    refreshing_ = true;
    if (auto* t = toggleLink.get()) t->setIsOn(linked, false);
    refreshing_ = false;
    if (auto* o = objLayerTargets.get()) o->setActive(!linked);
    struct Preview {
        Image* img;
        int category;
    } previews[] = {{frontHair.get(), kFhair}, {backHair.get(), kBhair}, {eyebrow.get(), kEyebrow}};
    for (auto& p : previews) {
        if (!p.img) continue;
        const std::string sprite = doll ? doll->layerSprite(p.category) : "";
        p.img->setSprite(sprite);
        // A layer without a sprite is hidden, and OnYesTapped later uses that hidden state to tell
        // that the layer is absent.
        p.img->gameObject()->setActive(!sprite.empty());
    }
    // The stored colour, not a layer's tint: a doll without front hair still has a hair colour.
    currentColor = s ? s->CurrentHairColor() : Color::white();
    currentColor.a = 1;
    // Marks the layer being edited in pink and the others in grey; extra buttons beyond the three
    // targets are left alone.
    for (int k = 0; k < int(listLayerTargets.size()) && k < 3; ++k)
        if (Image* img = listLayerTargets[size_t(k)].get())
            img->setColor(s && s->hairColorTarget == kTargets[k] ? Color::rgba8(214, 72, 128) : Color::rgba8(154, 154, 170));
}

void ColorPickerPanel::RefreshValueRGB() {
    // Writes currentColor to the labels, sliders, tracks and hex field. The flag stays set to the
    // end, so these writes cannot come back as user input.
    refreshing_ = true;
    auto show = [](Label* l, float v) {
        if (l) l->setText(std::to_string(int(v * 255)));
    };
    show(textValueR.get(), currentColor.r);
    show(textValueG.get(), currentColor.g);
    show(textValueB.get(), currentColor.b);
    if (sliderR) sliderR->setValue(currentColor.r, false);
    if (sliderG) sliderG->setValue(currentColor.g, false);
    if (sliderB) sliderB->setValue(currentColor.b, false);
    auto hsv = ColorConvert::ToHsv(currentColor);
    // Grey and black report hue 0, which would throw the hue slider back to red whenever
    // saturation or value reached zero. The last real hue is kept instead.
    if (hsv.s > 0 && hsv.v > 0) hue_ = hsv.h;
    // A hue of 1 would read 360, so the remainder shows it as 0.
    if (textValueH) textValueH->setText(std::to_string(int(std::lround(hue_ * 360)) % 360) + "°");
    if (textValueS) textValueS->setText(std::to_string(int(std::lround(hsv.s * 100))) + "%");
    if (textValueV) textValueV->setText(std::to_string(int(std::lround(hsv.v * 100))) + "%");
    if (sliderH) sliderH->setValue(hue_, false);
    if (sliderS) sliderS->setValue(hsv.s, false);
    if (sliderV) sliderV->setValue(hsv.v, false);
    // The base shows the slider's empty end and the track over it the full end: for saturation, a
    // grey of the current value under the pure hue at that value; for value, black under the
    // colour at full value.
    if (trackBaseS) trackBaseS->setColor(Color{hsv.v, hsv.v, hsv.v, 1});
    if (trackS) trackS->setColor(ColorConvert::FromHsv({hue_, 1, hsv.v}));
    if (trackBaseV) trackBaseV->setColor(Color{0, 0, 0, 1});
    if (trackV) trackV->setColor(ColorConvert::FromHsv({hue_, hsv.s, 1}));
    // A focused field is left alone so that typing is not overwritten.
    if (inputHex && !inputHex->isFocused()) inputHex->setText(ColorConvert::ToHex(currentColor), false);
    if (txtHexStatus) txtHexStatus->setText("");
    const auto recent = RecentColors();
    for (size_t k = 0; k < listRecentColors.size(); ++k) {
        Image* img = listRecentColors[k].get();
        if (!img) continue;
        // Swatches beyond the number of saved colours are hidden, and the rest follow the saved
        // order, so a swatch's position is its index in OnRecentTapped.
        img->gameObject()->setActive(k < recent.size());
        if (k < recent.size()) img->setColor(recent[k]);
    }
    refreshing_ = false;
}

void ColorPickerPanel::RefreshSelectedColor() {
    if (!isHairColor) {
        if (imgBackgroundPreview) imgBackgroundPreview->setColor(currentColor);
        return;
    }
    auto* s = DollSkinController::instance();
    const bool linked = s ? s->hairLinked() : true;
    Image* imgs[3] = {frontHair.get(), backHair.get(), eyebrow.get()};
    for (int k = 0; k < 3; ++k) {
        if (!imgs[k]) continue;
        // With unlinked hair only the chosen target previews the edited colour; the other layers
        // show the colour they have on the doll.
        const bool edited = linked || (s && s->hairColorTarget == kTargets[k]);
        imgs[k]->setColor(edited ? currentColor : (s ? s->LayerColor(kTargets[k]) : Color::white()));
    }
}

// The shared end of the input paths. It makes the colour opaque and updates the panel alone;
// nothing is saved or applied to the doll here.
void ColorPickerPanel::SetColor(Color c, bool keepHexText) {
    c.a = 1;
    currentColor = c;
    if (keepHexText && inputHex) {
        // The field keeps what is being typed; everything else follows the colour.
        const std::string typed = inputHex->text();
        RefreshValueRGB();
        refreshing_ = true;
        inputHex->setText(typed, false);
        refreshing_ = false;
    } else {
        RefreshValueRGB();
    }
    RefreshSelectedColor();
}

void ColorPickerPanel::onRgbSlider() {
    if (refreshing_) return;
    // Starts from the current colour, so a channel whose slider is absent keeps its value.
    Color c = currentColor;
    if (sliderR) c.r = sliderR->value();
    if (sliderG) c.g = sliderG->value();
    if (sliderB) c.b = sliderB->value();
    SetColor(c);
}

void ColorPickerPanel::onHsvSlider() {
    if (refreshing_) return;
    ColorConvert::Hsv hsv = ColorConvert::ToHsv(currentColor);
    // The hue goes into hue_ directly because a colour with no saturation cannot carry it through
    // RGB. Raising the saturation later then starts from the hue the slider shows.
    if (sliderH) hue_ = hsv.h = sliderH->value();
    if (sliderS) hsv.s = sliderS->value();
    if (sliderV) hsv.v = sliderV->value();
    SetColor(ColorConvert::FromHsv(hsv));
}

void ColorPickerPanel::OnHexChanged(const std::string& text) {
    if (refreshing_) return;
    // Three digits already form a colour: on the way to a86c48, the text a86 sets #AA8866, four
    // and five digits change nothing, and the sixth sets the final colour.
    if (auto c = ColorConvert::ParseHex(text)) {
        SetColor(*c, true);
    } else if (txtHexStatus) {
        // Only a finished-looking entry is called wrong; a half-typed one waits.
        std::string digits = text;
        if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
        // Reached only when parsing failed, so six or more characters after the # cannot be a
        // colour, while fewer may still become one.
        txtHexStatus->setText(digits.size() >= 6 ? TEXT_BAD_HEX : "");
    }
}

void ColorPickerPanel::OnHexEndEdit(const std::string& text) {
    if (refreshing_) return;
    if (auto c = ColorConvert::ParseHex(text)) {
        SetColor(*c);
        return;
    }
    // Text that is no colour is replaced by the hex of the current colour, which stays unchanged.
    // An empty field gets its hex back without a message.
    if (txtHexStatus) txtHexStatus->setText(text.empty() ? "" : TEXT_BAD_HEX);
    refreshing_ = true;
    if (inputHex) inputHex->setText(ColorConvert::ToHex(currentColor), false);
    refreshing_ = false;
}

void ColorPickerPanel::OnRecentTapped(int index) {
    // Reads the saved list again and checks the index against it, so a tap past its end is
    // ignored.
    const auto recent = RecentColors();
    if (index < 0 || index >= int(recent.size())) return;
    SetColor(recent[size_t(index)]);
}

void ColorPickerPanel::OnLinkChanged(bool linked) {
    if (refreshing_) return;
    auto* s = DollSkinController::instance();
    if (!s) return;
    // The controller must change first, because RefreshHair reads the link state back from it.
    // That also reloads currentColor, so a colour not yet confirmed is dropped.
    s->SetHairLinked(linked);
    RefreshHair();
    RefreshValueRGB();
    RefreshSelectedColor();
}

void ColorPickerPanel::OnLayerTargetTapped(int category) {
    auto* s = DollSkinController::instance();
    // Only the three hair categories are accepted; another number from a binding leaves the target
    // as it was.
    if (!s || (category != kFhair && category != kBhair && category != kEyebrow)) return;
    s->hairColorTarget = category;
    RefreshHair();
    RefreshValueRGB();
    RefreshSelectedColor();
}

// Confirms the colour: applies it, logs it and adds it to the recent list. The panel stays open.
void ColorPickerPanel::OnYesTapped() {
    auto* fb = engine().service<FirebaseEventController>();
    auto log = [&](const std::string& item, const char* mode, const char* category) {
        // Without the event service nothing is logged, but the colour is still applied.
        if (fb) fb->LogEvent("item_change_color", "item_id", item, "game_mode", mode, "item_category", category);
    };
    if (!isHairColor) {
        // In a scene that is neither a hair scene nor the decoration scene, confirming does
        // nothing and the colour is not remembered.
        if (engine().activeSceneIndex() != ScreenType::decore) return;
        if (auto* scene = IDecoreScene::current()) scene->ChangeBackgroundColor(currentColor);
        log("background_color", "image_background", "background");
        RememberColor(currentColor);
        return;
    }
    auto* s = DollSkinController::instance();
    if (!s) return;
    s->ChangeHairColor(currentColor);
    s->hasChangeData = true;
    RememberColor(currentColor);
    const char* mode = engine().activeSceneIndex() == ScreenType::battle ? "battle" : "dollmaker";
    // A hidden preview means the doll lacks that layer, so its sprite name is given as empty.
    auto spriteOf = [](const Handle<Image>& h) { return h && h->gameObject()->activeSelf() ? h->sprite() : std::string(); };
    if (s->hairLinked()) {
        log(spriteOf(frontHair), mode, "front_hair");
        // Linked hair logs the back layer only if the doll has one; the front is logged either
        // way.
        if (const std::string b = spriteOf(backHair); !b.empty()) log(b, mode, "back_hair");
    } else if (s->hairColorTarget == kBhair) {
        log(spriteOf(backHair), mode, "back_hair");
    } else if (s->hairColorTarget == kEyebrow) {
        log(spriteOf(eyebrow), mode, "eyebrow");
    } else {
        log(spriteOf(frontHair), mode, "front_hair");
    }
    // Redraws the recent swatches, which now start with the colour just confirmed.
    RefreshValueRGB();
}

void ColorPickerPanel::OnCloseTapped() {
    // Ends text entry before the popup goes away.
    if (inputHex) inputHex->deactivateInputField();
    PopupLoader::Close(gameObject());
}

PD_REGISTER_COMPONENT(ColorPickerPanel) {
    // Layouts reach these fields and handlers by their text names, so a rename has to be made in
    // the layouts too. The slider, hex and link handlers are not listed because awake connects
    // them in code.
    bind.field("backHair", &ColorPickerPanel::backHair)
        .field("frontHair", &ColorPickerPanel::frontHair)
        .field("eyebrow", &ColorPickerPanel::eyebrow)
        .field("objHairPreview", &ColorPickerPanel::objHairPreview)
        .field("imgBackgroundPreview", &ColorPickerPanel::imgBackgroundPreview)
        .field("textValueR", &ColorPickerPanel::textValueR)
        .field("textValueG", &ColorPickerPanel::textValueG)
        .field("textValueB", &ColorPickerPanel::textValueB)
        .field("textValueH", &ColorPickerPanel::textValueH)
        .field("textValueS", &ColorPickerPanel::textValueS)
        .field("textValueV", &ColorPickerPanel::textValueV)
        .field("sliderR", &ColorPickerPanel::sliderR)
        .field("sliderG", &ColorPickerPanel::sliderG)
        .field("sliderB", &ColorPickerPanel::sliderB)
        .field("sliderH", &ColorPickerPanel::sliderH)
        .field("sliderS", &ColorPickerPanel::sliderS)
        .field("sliderV", &ColorPickerPanel::sliderV)
        .field("trackS", &ColorPickerPanel::trackS)
        .field("trackV", &ColorPickerPanel::trackV)
        .field("trackBaseS", &ColorPickerPanel::trackBaseS)
        .field("trackBaseV", &ColorPickerPanel::trackBaseV)
        .field("inputHex", &ColorPickerPanel::inputHex)
        .field("txtHexStatus", &ColorPickerPanel::txtHexStatus)
        .field("listRecentColors", &ColorPickerPanel::listRecentColors)
        .field("toggleLink", &ColorPickerPanel::toggleLink)
        .field("objLinkRow", &ColorPickerPanel::objLinkRow)
        .field("objLayerTargets", &ColorPickerPanel::objLayerTargets)
        .field("listLayerTargets", &ColorPickerPanel::listLayerTargets)
        .handler("OnYesTapped", &ColorPickerPanel::OnYesTapped)
        .handler("OnCloseTapped", &ColorPickerPanel::OnCloseTapped)
        .handler("OnRecentTapped", &ColorPickerPanel::OnRecentTapped)
        .handler("OnLayerTargetTapped", &ColorPickerPanel::OnLayerTargetTapped)
        .handler("RefreshHair", &ColorPickerPanel::RefreshHair);
}
