/*
 * Passes a swatch tap to DollSkinController, then puts the colour among the recent ones, and shows
 * or hides the bar on each update to follow the open tab.
 */
#include "dollmaker/ColorPickerHair.h"

#include <algorithm>

#include "core/UserData.h"
#include "dollmaker/ColorConvert.h"
#include "dollmaker/ColorPickerPanel.h"
#include "dollmaker/DollSkinController.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

void ColorPickerHair::OnColorTapped(int index) {
    // The index comes from the button's binding, so one without a matching swatch is ignored.
    if (index < 0 || index >= int(listHairColors.size())) return;
    auto* s = DollSkinController::instance();
    if (!s) return;
    const engine::Color c = listHairColors[size_t(index)];
    s->ChangeHairColor(c);
    s->hasChangeData = true;
    ColorPickerPanel::RememberColor(c);
}

void ColorPickerHair::OnShowRGB() { ColorPickerPanel::Show(gameObject()); }

void ColorPickerHair::update() {
    engine::GameObject* bar = objBar.get();
    if (!bar) return;
    auto* s = DollSkinController::instance();
    // -1 stands for no controller and is not among the default tabs, so the bar hides.
    const int tab = s ? s->openTab() : -1;
    const bool show = std::find(showOnTabs.begin(), showOnTabs.end(), tab) != showOnTabs.end();
    // Touches the object only when its state has to change, not on every update.
    if (bar->activeSelf() != show) bar->setActive(show);
}

PD_REGISTER_COMPONENT(ColorPickerHair) {
    bind.field("listHairColors", &ColorPickerHair::listHairColors)
        .field("objBar", &ColorPickerHair::objBar)
        .field("showOnTabs", &ColorPickerHair::showOnTabs)
        .handler("OnColorTapped", &ColorPickerHair::OnColorTapped)
        .handler("OnShowRGB", &ColorPickerHair::OnShowRGB);
}
