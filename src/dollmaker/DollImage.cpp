/*
 * Draws a doll from a list of item ids by switching one Image per category on or off and building
 * arm pieces under two holders. A whole look goes through UpdateSkinWithData, which sends each
 * category to ChangeSpriteItem or DisableItem; these two also settle shirt, outcoat, dress and
 * arms. The clothing rules read the remembered list through id(), so that list must be current
 * before they run. Layers have to exist first, and colours are set on them apart from the sprites.
 */
#include "dollmaker/DollImage.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "core/DollCategoryRules.h"
#include "core/DollDecoreData.h"
#include "core/DollItemType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"

using engine::Color;
using engine::GameObject;
using engine::Image;

namespace {

using DollCategoryRules::index;
constexpr int kSkin = index(DollItemType::skin), kFhair = index(DollItemType::fhair),
              kBhair = index(DollItemType::bhair), kEyebrown = index(DollItemType::eyebrown),
              kShirt = index(DollItemType::insideshirt), kOutcoat = index(DollItemType::outcoat),
              kDress = index(DollItemType::dress), kWing = index(DollItemType::wing);

// Anchors at the parent's corners with no size delta give the child exactly the parent's
// rectangle, so all layers lie in register.
void stretch(GameObject* o) {
    auto& t = o->transform();
    t.setRect(true);
    t.setAnchors({0, 0}, {1, 1});
    t.setPivot({0.5f, 0.5f});
    t.setAnchoredPosition({0, 0});
    t.setSizeDelta({0, 0});
}

}  // namespace

// buildLayers creates the objects in this order, so moving a name changes what covers what.
// ArmBottom lies under the clothes and ArmTop over the outcoat. Apart from these two, a name must
// equal a dollItemTypeName, or its image belongs to no category.
const std::vector<std::string>& DollImage::defaultLayerOrder() {
    static const std::vector<std::string> order = {
        "wing",  "bhair", "skin",   "ArmBottom", "sock",  "shoe",    "pant",    "skirt",
        "insideshirt", "dress", "outcoat", "ArmTop", "neck", "bag",   "subface", "eye",
        "eyebrown", "mouth", "earring", "fhair", "hairclip", "glass", "hat"};
    return order;
}

// Fetched on first use and then kept, so a catalogue put in decoreConfig before that is the one
// used.
const DollArtSet& DollImage::art() {
    if (!decoreConfig) decoreConfig = DollArtSet::shared(engine().resources());
    return *decoreConfig;
}

void DollImage::awake() {
    if (listDecoreObjects.empty()) buildLayers();
}

void DollImage::buildLayers() {
    // Each category gets a slot, which stays an empty handle when no layer name matches it;
    // layer() then returns null.
    listDecoreObjects.assign(kDollItemTypeCount, {});
    for (const auto& name : defaultLayerOrder()) {
        GameObject* o = engine().createObject(name, gameObject());
        stretch(o);
        // The holders get no Image and skip the setActive(false) below, because arm pieces show
        // only under an active parent.
        if (name == "ArmBottom") {
            armBottomHolder = o;
            continue;
        }
        if (name == "ArmTop") {
            armTopHolder = o;
            continue;
        }
        auto* img = o->addComponent<Image>();
        img->setRaycastTarget(false);
        for (int c = 0; c < kDollItemTypeCount; ++c)
            if (name == dollItemTypeName(c)) listDecoreObjects[c] = img;
        o->setActive(false);
    }
}

// Translates each stored handle through the given id map. The cast leaves a handle empty when the
// new id resolves to nothing or to an object of another type.
void DollImage::remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) {
    auto remap = [&](auto& h) {
        using T = std::remove_pointer_t<decltype(h.get())>;
        auto* obj = engine::HandleTable::resolve(map(h.id()));
        h = dynamic_cast<T*>(obj);
    };
    for (auto& l : listDecoreObjects) remap(l);
    remap(armBottomHolder);
    remap(armTopHolder);
}

// --- layers ------------------------------------------------------------------------------

Image* DollImage::layer(int category) const {
    // Gives null for a category out of range and for a slot without a live image, so callers test
    // the result and not the index.
    if (category < 0 || category >= int(listDecoreObjects.size())) return nullptr;
    return listDecoreObjects[category].get();
}

bool DollImage::isLayerShown(int category) const {
    auto* l = layer(category);
    return l && l->gameObject()->activeSelf();
}

std::string DollImage::layerSprite(int category) const {
    return isLayerShown(category) ? layer(category)->sprite() : std::string();
}

void DollImage::showLayer(int i, const std::string& sprite) {
    if (auto* l = layer(i)) {
        l->setSprite(sprite);
        l->gameObject()->setActive(true);
    }
}

void DollImage::hideLayer(int i) {
    if (auto* l = layer(i)) l->gameObject()->setActive(false);
}

// --- whole looks -------------------------------------------------------------------------

void DollImage::UpdateSkinWithData(const DollDecoreData& look) {
    // Works on a copy, because the outcoat and dress rule writes into the list and the look must
    // stay as it is.
    std::vector<int> list = look.listSelectedItemId;
    UpdateSkinWithData(list, look.GetHairColor());
    // Must come last: the call above tints both hair layers with the front hair colour, and this
    // gives back hair and eyebrows their own.
    ApplyLayerColors(look);
}

void DollImage::ApplyLayerColors(const DollDecoreData& look) {
    ChangeLayerColor(kFhair, look.GetHairColor());
    ChangeLayerColor(kBhair, look.BackHairColor());
    ChangeLayerColor(kEyebrown, look.EyebrowColor());
}

void DollImage::UpdateSkinWithData(std::vector<int>& list, Color hairColor) {
    listItemId_ = list;
    UpdateSkinWithData(list);
    ChangeHairColor(hairColor.a > 0 ? hairColor : Color::white());
}

void DollImage::UpdateSkinWithData(std::vector<int>& list) {
    listItemId_ = list;
    // A doll that was never shown (an overlay built inactive) gets its layers now.
    if (listDecoreObjects.empty()) buildLayers();
    // With a list shorter than the layers, the categories past its end keep what they show.
    const int n = std::min<int>(int(listDecoreObjects.size()), int(list.size()));
    for (int i = 0; i < n; ++i) {
        // Putting on an outcoat sets the dress id to -1. Sending that on to DisableItem would
        // replace the outcoat's arm with the default arm.
        if (i == kDress && isLayerShown(kOutcoat)) continue;
        if (list[i] == -1)
            DisableItem(i);
        else
            ChangeSpriteItem(list, i);
    }
    // No clothing step left an arm, so the default one is made in the colour of the skin at
    // list[0], or skin 0 for an empty list.
    if (holderEmpty(armBottomHolder.get()) && holderEmpty(armTopHolder.get()))
        ShowDefaultArm(list.empty() ? 0 : list[0]);
}

// Stores the list first, since DisableItem and the shirt rule ask id() what is worn. A negative id
// takes the item off. An id past the end of the catalogue leaves the layer showing what it had.
void DollImage::ChangeSpriteItem(std::vector<int>& list, int i) {
    listItemId_ = list;
    const DollArtSet& a = art();
    if (i < 0 || i >= a.categoryCount() || i >= int(list.size())) return;
    const int item = list[i];
    if (item >= a.itemCount(i)) return;
    if (item < 0) {
        DisableItem(i);
        return;
    }
    showLayer(i, a.sprite(i, item));
    if (i == kOutcoat || i == kDress) {
        const int other = i == kOutcoat ? kDress : kOutcoat;
        // Both lists need the change: the caller's, so that the choice is kept, and the remembered
        // one, which id() reads. With outcoat 3 chosen over dress 5, the dress entry becomes -1 in
        // both.
        if (other < int(list.size())) list[other] = -1;
        if (other < int(listItemId_.size())) listItemId_[other] = -1;
        GenerateArm(list[0], spriteBaseName(a.sprite(i, item)));
        hideLayer(other);
        // The default shirt may still show from when nothing was worn. A shirt that was really
        // chosen has an id and stays.
        if (id(kShirt) == -1) hideLayer(kShirt);
    }
    if (i == kWing)
        if (auto* b = layer(kBhair)) b->gameObject()->setAsFirstSibling();
}

// Changes only what is drawn and doesn't write -1 itself, so the remembered list must already show
// the item as gone. A shirt taken off without outcoat or dress turns into the default shirt and is
// not hidden.
void DollImage::DisableItem(int i) {
    if (i == kShirt && id(kOutcoat) == -1 && id(kDress) == -1) {
        ShowDefaultShirt();
        return;
    }
    if (DollCategoryRules::NeverEmpty(i)) {
        showLayer(i, art().sprite(i, 0));
    } else {
        hideLayer(i);
    }
    if (i == kOutcoat || i == kDress) {
        ShowDefaultArm(id(kSkin));
        if (id(kOutcoat) == -1 && id(kDress) == -1 && id(kShirt) == -1) ShowDefaultShirt();
    }
}

void DollImage::ShowDefaultShirt() { showLayer(kShirt, art().sprite(kShirt, 0)); }

// --- arms --------------------------------------------------------------------------------

bool DollImage::holderEmpty(GameObject* holder) { return firstLiveChild(holder) == nullptr; }

// Destroyed children can stay in the list for a while. Without this test an arm just removed by
// HideArm would still count as the current one.
GameObject* DollImage::firstLiveChild(GameObject* holder) {
    if (!holder) return nullptr;
    for (auto& c : holder->children())
        if (!c->isPendingDestroy()) return c.get();
    return nullptr;
}

// Builds one stretched image for each part of the piece, in list order, so later parts draw over
// earlier ones. The caller colours the result.
GameObject* DollImage::makeArm(const ArmPiece& piece, GameObject* holder) {
    if (!holder) return nullptr;
    GameObject* arm = engine().createObject(piece.name, holder);
    stretch(arm);
    for (auto& part : piece.parts) {
        GameObject* p = engine().createObject(part.node, arm);
        stretch(p);
        auto* img = p->addComponent<Image>(part.sprite);
        img->setRaycastTarget(false);
    }
    return arm;
}

void DollImage::HideArm() {
    for (GameObject* holder : {armBottomHolder.get(), armTopHolder.get()}) {
        if (!holder) continue;
        for (auto& c : holder->children()) {
            if (c->isPendingDestroy()) continue;
            // Hidden at once, because destruction may come later and the old arm would otherwise
            // be drawn together with the new one.
            c->setActive(false);
            engine().destroy(c.get());
        }
    }
}

void DollImage::ShowDefaultArm(int skinIndex) {
    // A failure here is logged and goes no further, so the rest of the doll is still drawn.
    try {
        HideArm();
        const DollArtSet& a = art();
        if (a.listArmsBottom.empty()) return;
        ChangeArmColor(skinIndex, makeArm(a.listArmsBottom[0], armBottomHolder.get()));
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("DollImage: default arm failed: ") + e.what());
    }
}

// Looks for the name among the bottom pieces, then the top pieces, and falls back to the first
// bottom piece. The piece's list decides its holder, and a name found in both goes to the bottom.
void DollImage::GenerateArm(int skinIndex, const std::string& armName) {
    HideArm();
    const DollArtSet& a = art();
    // Runs through the whole list, so with duplicate names the last piece wins.
    auto findLast = [&](const std::vector<ArmPiece>& list) -> const ArmPiece* {
        const ArmPiece* found = nullptr;
        for (auto& p : list)
            if (p.name == armName) found = &p;
        return found;
    };
    GameObject* arm = nullptr;
    if (auto* p = findLast(a.listArmsBottom))
        arm = makeArm(*p, armBottomHolder.get());
    else if (auto* q = findLast(a.listArmsTop))
        arm = makeArm(*q, armTopHolder.get());
    else if (!a.listArmsBottom.empty())
        arm = makeArm(a.listArmsBottom[0], armBottomHolder.get());
    ChangeArmColor(skinIndex, arm);
}

void DollImage::ChangeArmColor(int skinIndex, GameObject* arm) {
    if (!arm) return;
    const auto& colors = art().listSkinColors;
    if (colors.empty()) return;
    // Keeps any skin id inside the palette: with 4 colours, 7 uses colour 3 and -1 uses colour 0.
    const int k = std::clamp(skinIndex, 0, int(colors.size()) - 1);
    for (Image* img : arm->getComponentsInChildren<Image>(true))
        if (img->gameObject()->name() != "NotArm") img->setColor(colors[k]);
}

// Recolours every live arm from the remembered skin id, whereas RefreshColorCurrentArm takes the
// skin from its caller and colours only the first live arm of each holder.
void DollImage::RefreshArmColor() {
    for (GameObject* holder : {armBottomHolder.get(), armTopHolder.get()}) {
        if (holderEmpty(holder)) continue;
        for (auto& c : holder->children())
            if (!c->isPendingDestroy()) ChangeArmColor(id(kSkin), c.get());
    }
}

void DollImage::RefreshColorCurrentArm(int skinIndex) {
    for (GameObject* holder : {armBottomHolder.get(), armTopHolder.get()})
        if (GameObject* first = firstLiveChild(holder)) ChangeArmColor(skinIndex, first);
}

GameObject* DollImage::currentArm() const {
    if (GameObject* b = firstLiveChild(armBottomHolder.get())) return b;
    return firstLiveChild(armTopHolder.get());
}

bool DollImage::armIsOnTop() const { return firstLiveChild(armTopHolder.get()) != nullptr; }

// --- hair and reset ------------------------------------------------------------------------

void DollImage::ChangeHairColor(Color color) {
    if (auto* f = layer(kFhair)) f->setColor(color);
    if (auto* b = layer(kBhair)) b->setColor(color);
}

void DollImage::ChangeLayerColor(int category, Color color) {
    if (category != kFhair && category != kBhair && category != kEyebrown) return;
    // Alpha 0 counts as no colour chosen; a white tint then shows the art as drawn.
    if (auto* l = layer(category)) l->setColor(color.a > 0 ? color : Color::white());
}

Color DollImage::GetLayerColor(int category) const {
    auto* l = layer(category);
    return l ? l->color() : Color::white();
}

Color DollImage::GetHairColor() const {
    auto* f = layer(kFhair);
    return f ? f->color() : Color::white();
}

void DollImage::ResetCharacter() {
    std::vector<int> list = {0, 0, -1, 0, 0, 0, -1, 0};
    list.resize(18, -1);
    UpdateSkinWithData(list, Color::white());
}

PD_REGISTER_COMPONENT(DollImage) {
    // Without layers in the layout the doll builds its own in the default order (awake).
    bind.field("listDecoreObjects", &DollImage::listDecoreObjects)
        .field("armBottomHolder", &DollImage::armBottomHolder)
        .field("armTopHolder", &DollImage::armTopHolder);
}
