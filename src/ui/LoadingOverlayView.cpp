/*
 * Builds the loading overlay under the game manager and hands over the parts the manager drives,
 * found by their paths in the layout.
 */
#include "ui/LoadingOverlayView.h"

#include "core/GameManagerData.h"
#include "core/ports/DollImageView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"

void attachLoadingOverlay(engine::Engine& engine, GameManagerData& gm) {
    if (gm.objPopupLoading) return;
    // Loaded inactive, so the overlay stays hidden until it is switched on.
    auto r = engine::LayoutLoader(engine).loadInactive("Overlays/LoadingOverlay", gm.gameObject());
    for (auto& e : r.errors) engine::Log::error(e.text());
    if (!r.root) return;
    gm.objPopupLoading = r.root;
    gm.imageLoadingProcess = r.root->find("Bottom/BarBack/Fill");
    gm.imageBackground = r.root->find("Backdrop");
    gm.txtTip = r.root->find("Bottom/Tip");
    // The component is found by the interface it implements, so its concrete type can change
    // freely.
    if (auto* doll = r.root->find("Doll"))
        for (auto& c : doll->components())
            if (dynamic_cast<IDollImageView*>(c.get())) gm.characterImage = engine::Handle<engine::Component>(c.get());
}
