// DollImage: the on-screen paper doll. One image layer per item category plus two holders for
// the arm pieces, all siblings under this object; sibling order is the drawing order. It turns
// a selection list (21 item ids by category, -1 = nothing worn) and a hair colour into layers:
//   - skin, front hair, eyes, eyebrows and mouth are never empty (-1 shows their sprite 0);
//   - outcoat and dress exclude each other (wearing one sets the other's id to -1);
//   - without inside shirt, outcoat and dress the default shirt shows;
//   - an outcoat or dress brings the arm piece named like its sprite, else the default arm;
//   - the hair tint colours front and back hair only; a wing puts back hair under everything.
// The layers are built in awake (default layout order) unless the layout already set them.
// The selection list passed in is edited in place (the outcoat/dress rule) and remembered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ports/DollImageView.h"
#include "dollmaker/DollArtSet.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class DollImage : public engine::Component, public IDollImageView {
    PD_COMPONENT(DollImage)
public:
    DollImage() = default;

    // Layer names in the default drawing order, bottom first ("ArmBottom"/"ArmTop" are the holders).
    static const std::vector<std::string>& defaultLayerOrder();
    // The hair colour of a new or cleared doll (the hair art is near-white and takes a tint).
    static constexpr engine::Color defaultHairColor() { return engine::Color::rgba8(168, 108, 72); }

    // --- IDollImageView -----------------------------------------------------------------
    void UpdateSkinWithData(const DollDecoreData& look) override;

    // Applies a whole selection and a hair colour (alpha 0 draws white hair).
    void UpdateSkinWithData(std::vector<int>& listItemIdSelected, engine::Color hairColor);
    // Applies a whole selection; the hair colour stays.
    void UpdateSkinWithData(std::vector<int>& listItemIdSelected);
    // Shows one category's item (and enforces the outcoat/dress, shirt, arm and wing rules).
    void ChangeSpriteItem(std::vector<int>& listItemIdSelected, int i);
    void DisableItem(int i);
    void ShowDefaultShirt();
    void ShowDefaultArm(int skinIndex);
    void HideArm();
    void GenerateArm(int skinIndex, const std::string& armName);
    void ChangeArmColor(int skinIndex, engine::GameObject* arm);
    void RefreshArmColor();
    void RefreshColorCurrentArm(int skinIndex);
    void ChangeHairColor(engine::Color color);
    // The tint of one colourable layer: front hair, back hair or eyebrows (others are ignored).
    void ChangeLayerColor(int category, engine::Color color);
    engine::Color GetLayerColor(int category) const;
    // Front hair, back hair and eyebrows in the doll's colours (DollDecoreData::LayerColors).
    void ApplyLayerColors(const DollDecoreData& look);
    engine::Color GetHairColor() const;
    void ResetCharacter();

    // --- state for screens and tests ---------------------------------------------------------
    engine::Image* layer(int category) const;
    bool isLayerShown(int category) const;
    std::string layerSprite(int category) const;  // "" when hidden or absent
    // The arm piece currently shown (nullptr when none) and which holder has it.
    engine::GameObject* currentArm() const;
    bool armIsOnTop() const;
    engine::GameObject* armBottomHolderObject() const { return armBottomHolder.get(); }
    engine::GameObject* armTopHolderObject() const { return armTopHolder.get(); }
    const std::vector<int>& listItemId() const { return listItemId_; }

    // Builds the layers and holders under this object now (awake does it when none are set).
    void buildLayers();
    bool hasLayers() const { return !listDecoreObjects.empty(); }

    // Catalogue: the shared set from the engine's resources unless set before awake.
    std::shared_ptr<const DollArtSet> decoreConfig;
    // Layers indexed by category, and the two arm holders.
    std::vector<engine::Handle<engine::Image>> listDecoreObjects;
    engine::Handle<engine::GameObject> armBottomHolder;
    engine::Handle<engine::GameObject> armTopHolder;

    void awake() override;
    void remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) override;

private:
    const DollArtSet& art();
    void showLayer(int i, const std::string& sprite);
    void hideLayer(int i);
    engine::GameObject* makeArm(const ArmPiece& piece, engine::GameObject* holder);
    static bool holderEmpty(engine::GameObject* holder);
    static engine::GameObject* firstLiveChild(engine::GameObject* holder);
    int id(int i) const { return i >= 0 && i < int(listItemId_.size()) ? listItemId_[i] : -1; }

    std::vector<int> listItemId_;
};
