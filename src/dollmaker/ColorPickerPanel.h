// ColorPickerPanel: the free colour popup ("Popups/PopupColorPicker"). Red, green and blue
// sliders, hue, saturation and value sliders and a hex field all edit one colour, shown live on
// the previews; the last eight colours used are swatches. In the doll maker (and the battle) it
// colours the doll's hair: a link switch joins front hair, back hair and eyebrows (on: one
// colour for the three; off: pick the layer, each keeps its own colour). In the decoration scene
// it colours the photo's plain background. Nothing changes until the OK button (OnYesTapped).
// Refreshing the widgets from the colour never fires their change events back.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Slider;
class TextField;
class Toggle;
}  // namespace engine

class ColorPickerPanel : public engine::Component {
    PD_COMPONENT(ColorPickerPanel)
public:
    static constexpr const char* kLayout = "Popups/PopupColorPicker";
    static constexpr const char* TEXT_BAD_HEX = "*Type 6 hex digits, like #A86C48";

    // --- set in the layout ------------------------------------------------------------------
    engine::Handle<engine::Image> backHair, frontHair, eyebrow;  // hair previews (hair mode)
    engine::Handle<engine::GameObject> objHairPreview;           // their holder
    engine::Handle<engine::Image> imgBackgroundPreview;          // background mode
    engine::Handle<engine::Label> textValueR, textValueG, textValueB;
    engine::Handle<engine::Label> textValueH, textValueS, textValueV;  // degrees, percent, percent
    engine::Handle<engine::Slider> sliderR, sliderG, sliderB;
    engine::Handle<engine::Slider> sliderH, sliderS, sliderV;
    engine::Handle<engine::Image> trackS, trackV;      // ramps over the S and V tracks
    engine::Handle<engine::Image> trackBaseS, trackBaseV;
    engine::Handle<engine::TextField> inputHex;
    engine::Handle<engine::Label> txtHexStatus;
    std::vector<engine::Handle<engine::Image>> listRecentColors;  // swatch images, newest first
    engine::Handle<engine::Toggle> toggleLink;
    engine::Handle<engine::GameObject> objLinkRow, objLayerTargets;
    std::vector<engine::Handle<engine::Image>> listLayerTargets;  // front hair, back hair, eyebrows

    // --- state ------------------------------------------------------------------------------------
    engine::Color currentColor{0, 0, 0, 1};
    bool isHairColor = true;

    static ColorPickerPanel* Show(engine::GameObject* anyObject);
    // Adds a colour to the saved list of recent colours.
    static void RememberColor(const engine::Color& c);
    static std::vector<engine::Color> RecentColors();

    void RefreshHair();
    void RefreshValueRGB();
    void RefreshSelectedColor();
    void OnYesTapped();
    void OnCloseTapped();
    void OnRecentTapped(int index);
    void OnLinkChanged(bool linked);
    void OnLayerTargetTapped(int category);
    void OnHexChanged(const std::string& text);
    void OnHexEndEdit(const std::string& text);
    // Sets the colour being chosen (alpha 1) and refreshes everything but the hex field text
    // when keepHexText.
    void SetColor(engine::Color c, bool keepHexText = false);

    void awake() override;
    void onEnable() override;

private:
    void onRgbSlider();
    void onHsvSlider();
    float hue_ = 0;  // kept while saturation or value is 0, so the hue slider does not jump
    bool refreshing_ = false;
};
