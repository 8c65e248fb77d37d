// TabInterstitial: what choosing a catalogue tab does about ads (the doll maker's and the
// decoration scene's tabs alike). Nothing unless the remote switch "enable_tab_ad" is on;
// then either the hub's tip before an interstitial (when the tip is in use and the tab is not
// forced to show the ad), or the "tab_item" interstitial itself, which clears the force.
#pragma once

namespace engine {
class Engine;
}

namespace TabInterstitial {

void OnTabChosen(engine::Engine& engine, bool& forceShowInter);

}  // namespace TabInterstitial
