/*
 * Builds a one-page widget gallery entirely in code. buildUiDemo makes the canvas, its background
 * and a fixed 1080 x 1920 page, then passes that page to one function per section. Those functions
 * share nothing but the Builder and the page, and place their widgets at hard-coded page
 * coordinates, so enlarging one section means checking the y values of those below it. Composite
 * widgets such as the slider and the scroll view get their parts as child objects, which the
 * section assigns to the component's fields.
 */
#include "engine/ui/UiDemo.h"

#include <string>

#include "engine/Engine.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapScrollList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// textFields repeats these three channel values with a lower alpha for its placeholder, so a new
// ink colour has to be changed there too.
const Color kInk = Color::rgba8(74, 52, 92);
const Color kPaper = Color::rgba8(255, 240, 246);

// Places children by their top-left corner in the parent's top-left space (y grows down).
class Builder {
public:
    explicit Builder(Engine& e) : e_(e) {}

    // Anchors and pivot all sit at the top-left corner, so the anchored position is the offset
    // from the parent's corner to the child's. The transform's y grows upwards, hence the minus
    // sign: {40, 180, 300, 110} becomes position (40, -180) with size 300 x 110 and reaches from
    // 180 to 290 below the parent's top.
    GameObject* rect(GameObject* parent, const std::string& name, Rect r) {
        GameObject* go = e_.createObject(name, parent);
        Transform& t = go->transform();
        t.setRect(true);
        t.setAnchors({0, 1}, {0, 1});
        t.setPivot({0, 1});
        t.setAnchoredPosition({r.x, -r.y});
        t.setSizeDelta({r.w, r.h});
        return go;
    }
    // The anchors span the whole parent and the size delta is what gets added to that span, so
    // zero gives exactly the parent's size and keeps following it when it changes.
    GameObject* fill(GameObject* parent, const std::string& name) {
        GameObject* go = e_.createObject(name, parent);
        Transform& t = go->transform();
        t.setRect(true);
        t.setAnchors({0, 0}, {1, 1});
        t.setSizeDelta({0, 0});
        return go;
    }
    Image* image(GameObject* parent, const std::string& name, Rect r, const std::string& sprite,
                 ImageType type = ImageType::Simple, Color c = Color::white()) {
        auto* img = rect(parent, name, r)->addComponent<Image>(sprite);
        img->setType(type);
        img->setColor(c);
        return img;
    }
    // Raycasting is off so that text lying over a widget does not catch the pointer in its place.
    Label* label(GameObject* parent, const std::string& name, Rect r, const std::string& text, int size = 34,
                 TextAnchor align = TextAnchor::MiddleLeft, Color c = kInk) {
        auto* l = rect(parent, name, r)->addComponent<Label>(text);
        l->setFontSize(size);
        l->setAlignment(align);
        l->setColor(c);
        l->setRaycastTarget(false);
        return l;
    }
    Label* fillLabel(GameObject* parent, const std::string& text, int size, Color c = Color::white()) {
        auto* l = fill(parent, "Text")->addComponent<Label>(text);
        l->setFontSize(size);
        l->setAlignment(TextAnchor::MiddleCenter);
        l->setColor(c);
        l->setRaycastTarget(false);
        return l;
    }
    // The Button component goes on the same object as the background image, and the caption is a
    // stretched child that ignores raycasts, so the image is what the pointer hits.
    Button* button(GameObject* parent, const std::string& name, Rect r, const std::string& sprite, const std::string& text) {
        Image* img = image(parent, name, r, sprite, ImageType::Sliced);
        fillLabel(img->gameObject(), text, 36);
        return img->gameObject()->addComponent<Button>();
    }
    // The width shrinks as x grows, so headings end at 1040, 40 short of the page's right edge: x
    // = 40 gives 1000 wide, x = 580 gives 460.
    void heading(GameObject* parent, float y, const std::string& text, float x = 40) {
        label(parent, "Heading " + text, {x, y, 1040 - x, 50}, text, 38, TextAnchor::MiddleLeft, Color::rgba8(200, 60, 120));
    }

private:
    Engine& e_;
};

void buttons(Builder& b, GameObject* root) {
    b.heading(root, 120, "Buttons");
    b.button(root, "Normal", {40, 180, 300, 110}, "ui/button/button_pink", "Normal");
    Button* pressed = b.button(root, "Pressed", {390, 180, 300, 110}, "ui/button/button_blue", "Pressed");
    PointerEventData held;
    // No matching pointer-up is sent, which is what leaves the button in its pressed look.
    pressed->onPointerDown(held);  // shown held down
    b.button(root, "Disabled", {740, 180, 300, 110}, "ui/button/button_green", "Disabled")->setInteractable(false);
}

void toggles(Builder& b, GameObject* root) {
    b.heading(root, 310, "Toggles and slider");
    auto* group = b.rect(root, "Toggles", {40, 370, 520, 90})->addComponent<ToggleGroup>();
    const char* names[] = {"Music", "Sound"};
    for (int i = 0; i < 2; ++i) {
        Image* boxImg = b.image(group->gameObject(), names[i], {i * 260.0f, 0, 90, 90}, "ui/panel/panel_cell", ImageType::Sliced);
        boxImg->setPixelsPerUnitMultiplier(2);
        Image* check = b.image(boxImg->gameObject(), "Checkmark", {10, 10, 70, 70}, "ui/icon/check");
        check->setRaycastTarget(false);
        b.label(group->gameObject(), std::string(names[i]) + " label", {i * 260.0f + 105, 0, 150, 90}, names[i]);
        auto* t = boxImg->gameObject()->addComponent<Toggle>();
        t->graphic = check;
        // Only the first toggle starts on, matching a group whose allowSwitchOff is still false,
        // and listeners are not told. The checkmark is assigned beforehand so that it is there
        // when the state is set.
        t->setIsOn(i == 0, false);
        t->setGroup(group);
    }
    // Slider: a track, a fill stretched by the value, a round handle.
    Image* track = b.image(root, "Slider", {600, 395, 440, 40}, "ui/panel/bar_back", ImageType::Sliced);
    auto* fillArea = b.fill(track->gameObject(), "Fill");
    auto* fillImg = fillArea->addComponent<Image>("ui/panel/bar_fill");
    fillImg->setType(ImageType::Sliced);
    fillImg->setRaycastTarget(false);
    GameObject* handle = b.fill(track->gameObject(), "Handle");
    // Width has no anchor span to add to, so it stays 70; height is added to the 40 of the track,
    // 40 + 30 = 70.
    handle->transform().setSizeDelta({70, 30});  // 70 x 70 around the anchor line
    handle->transform().setAnchors({0, 0}, {0, 1});
    auto* handleImg = handle->addComponent<Image>("ui/button/button_round");
    handleImg->setRaycastTarget(false);
    auto* slider = track->gameObject()->addComponent<Slider>();
    slider->fillRect = fillArea;
    slider->handleRect = handle;
    slider->setValue(0.65f, false);
}

void textFields(Builder& b, GameObject* root) {
    b.heading(root, 490, "Text fields");
    for (int i = 0; i < 2; ++i) {
        Image* bg = b.image(root, i == 0 ? "Name field" : "Empty field", {40 + i * 520.0f, 550, 480, 100},
                            "ui/panel/panel_cell", ImageType::Sliced);
        bg->setPixelsPerUnitMultiplier(2);
        auto* field = bg->gameObject()->addComponent<TextField>();
        field->textComponent = b.label(bg->gameObject(), "Text", {24, 0, 432, 100}, "");
        Label* hint = b.label(bg->gameObject(), "Placeholder", {24, 0, 432, 100}, "Type a name...", 34,
                              TextAnchor::MiddleLeft, Color::rgba8(74, 52, 92, 110));
        field->placeholder = hint;
        field->characterLimit = 16;
        if (i == 0) field->setText("Mia's doll", false);
    }
}

void scrollGrid(Builder& b, GameObject* root) {
    b.heading(root, 680, "Scrolling grid");
    Image* view = b.image(root, "Scroll view", {40, 740, 500, 470}, "ui/panel/panel_main", ImageType::Sliced);
    view->setPixelsPerUnitMultiplier(2);
    GameObject* viewport = b.rect(view->gameObject(), "Viewport", {16, 16, 468, 438});
    viewport->addComponent<RectMask>();
    // The height of 100 is only a starting value; the size fitter replaces it with the grid's
    // preferred height.
    GameObject* content = b.rect(viewport, "Content", {0, 0, 468, 100});
    auto* grid = content->addComponent<GridLayoutGroup>();
    grid->cellSize = {140, 140};
    grid->spacing = {12, 12};
    grid->padding = {8, 8, 8, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 3 * 140 + 2 * 12 + 2 * 8 = 460, inside the 468 of the viewport. The 12
    // icons make four rows, 4 * 140 + 3 * 12 + 2 * 8 = 612, taller than the 438 visible, so there
    // is something to scroll. Changing the cell size or the gaps changes both sums.
    grid->constraintCount = 3;
    content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const char* icons[] = {"ui/icon/star_on", "ui/icon/coin", "ui/icon/gift", "ui/icon/diamond", "ui/icon/hanger",
                           "ui/icon/palette", "ui/icon/camera", "ui/icon/chest", "ui/icon/wheel", "ui/icon/quest",
                           "ui/icon/store", "ui/icon/key"};
    int i = 0;
    for (const char* icon : icons) {
        Image* cell = b.image(content, "Cell " + std::to_string(i), {0, 0, 140, 140},
                              i == 4 ? "ui/panel/panel_cell_selected" : "ui/panel/panel_cell", ImageType::Sliced);
        cell->setPixelsPerUnitMultiplier(2);
        b.image(cell->gameObject(), "Icon", {25, 25, 90, 90}, icon)->setRaycastTarget(false);
        cell->gameObject()->addComponent<Button>();
        ++i;
    }
    auto* sv = view->gameObject()->addComponent<ScrollView>();
    sv->content = content;
    sv->viewport = viewport;
    sv->horizontal = false;
}

void snapList(Builder& b, GameObject* root) {
    b.heading(root, 680, "Snapping pages", 580);
    Image* frame = b.image(root, "Snap list", {580, 740, 460, 470}, "ui/panel/panel_main", ImageType::Sliced);
    frame->setPixelsPerUnitMultiplier(2);
    GameObject* viewport = b.rect(frame->gameObject(), "Viewport", {16, 16, 428, 438});
    viewport->addComponent<RectMask>();
    // Each page is exactly as wide as the viewport, so the row of three is 3 * 428 = 1284 wide. A
    // page added to the loop needs this factor raised with it.
    GameObject* content = b.rect(viewport, "Pages", {0, 0, 428 * 3, 438});
    auto* row = content->addComponent<HorizontalLayoutGroup>();
    // The row only positions the pages; letting it control or stretch them could break the match
    // between page and viewport size.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    for (int p = 0; p < 3; ++p) {
        GameObject* page = b.rect(content, "Page " + std::to_string(p), {0, 0, 428, 438});
        b.image(page, "Avatar", {64, 40, 300, 300}, "ui/avatar/avatar_0" + std::to_string(p));
        b.label(page, "Caption", {0, 350, 428, 70}, "Skin " + std::to_string(p + 1), 40, TextAnchor::MiddleCenter);
    }
    auto* list = viewport->addComponent<SnapScrollList>();
    list->content = content;
    list->vertical = false;
    list->movementType = ScrollView::MovementType::Elastic;
}

void labels(Builder& b, GameObject* root) {
    b.heading(root, 1230, "Labels");
    const std::pair<TextAnchor, const char*> aligns[] = {
        {TextAnchor::UpperLeft, "Upper left"}, {TextAnchor::MiddleCenter, "Centre"}, {TextAnchor::LowerRight, "Lower right"}};
    int i = 0;
    for (auto& [a, text] : aligns) {
        // Columns start at 40, 380 and 720, each 320 wide, so the last ends at 1040. The
        // translucent box makes the area around the label visible, without which the alignment
        // would be hard to judge.
        Image* bg = b.image(root, std::string("Align ") + text, {40 + i * 340.0f, 1290, 320, 110}, "", ImageType::Simple,
                            Color::rgba8(255, 255, 255, 200));
        b.label(bg->gameObject(), "Text", {10, 8, 300, 94}, text, 32, a);
        ++i;
    }
    Image* wrapBg = b.image(root, "Wrapping", {40, 1420, 490, 130}, "", ImageType::Simple, Color::rgba8(255, 255, 255, 200));
    b.label(wrapBg->gameObject(), "Text", {10, 5, 470, 120},
            "A long line that wraps at word breaks to stay inside its box.", 30, TextAnchor::UpperLeft);
    Image* fitBg = b.image(root, "Best fit", {550, 1420, 490, 60}, "", ImageType::Simple, Color::rgba8(255, 255, 255, 200));
    Label* fit = b.label(fitBg->gameObject(), "Text", {10, 0, 470, 60}, "Best fit shrinks this long text to one line",
                         60, TextAnchor::MiddleCenter);
    // With wrapping off the text cannot break into a second line, so best fit has to reduce the
    // size, from 60 down to 12 at the lowest.
    fit->setWrap(false);
    fit->setBestFit(true, 12, 60);
    Image* richBg = b.image(root, "Rich text", {550, 1490, 490, 60}, "", ImageType::Simple, Color::rgba8(255, 255, 255, 200));
    b.label(richBg->gameObject(), "Text", {10, 0, 470, 60}, "Win <color=#FF8800>500</color> coins!", 36,
            TextAnchor::MiddleCenter);
}

void images(Builder& b, GameObject* root) {
    b.heading(root, 1570, "Images, mask, canvas group");
    b.image(root, "Sliced", {40, 1630, 200, 150}, "ui/panel/panel_header", ImageType::Sliced)->setPixelsPerUnitMultiplier(2);
    Image* tiled = b.image(root, "Tiled", {260, 1630, 150, 150}, "ui/icon/star_on", ImageType::Tiled);
    tiled->setPixelsPerUnitMultiplier(3);
    Image* radial = b.image(root, "Filled radial", {430, 1630, 150, 150}, "ui/button/button_round", ImageType::Filled);
    radial->setFillAmount(0.65f);
    Image* bar = b.image(root, "Filled bar", {600, 1630, 150, 60}, "ui/panel/bar_fill", ImageType::Filled);
    bar->setFillMethod(FillMethod::Horizontal);
    bar->setFillOrigin(FillOrigin::Left);
    bar->setFillAmount(0.4f);
    // A big picture seen through a small mask.
    GameObject* mask = b.rect(root, "Mask", {600, 1700, 150, 80});
    mask->addComponent<RectMask>();
    // The negative offset slides the picture up and left behind the mask, so the window shows its
    // part from x 60 to 210 and y 80 to 160.
    b.image(mask, "Masked", {-60, -80, 270, 270}, "ui/avatar/avatar_04")->setRaycastTarget(false);
    // A faded group: everything below at 40 % and not interactable.
    GameObject* faded = b.rect(root, "Faded group", {770, 1630, 270, 150});
    auto* group = faded->addComponent<CanvasGroup>();
    group->setAlpha(0.4f);
    group->setInteractable(false);
    b.button(faded, "Button", {0, 0, 270, 150}, "ui/button/button_purple", "Faded");
}

}  // namespace

// The canvas scales against 1080 x 1920 and the page has that same size, so section coordinates
// are reference units from the page's top-left corner. The lowest widgets end at 1780, leaving 140
// free below them.
GameObject* buildUiDemo(Engine& engine) {
    Builder b(engine);
    GameObject* canvasObj = engine.createObject("UiDemo");
    auto* canvas = canvasObj->addComponent<Canvas>();
    canvas->setReferenceResolution({1080, 1920});
    // A stretched page in the reference size, centred: extra screen space stays background.
    Image* bg = b.fill(canvasObj, "Background")->addComponent<Image>();
    bg->setColor(kPaper);
    GameObject* page = engine.createObject("Page", canvasObj);
    Transform& t = page->transform();
    t.setRect(true);
    // Both anchors are the same point, so the size delta is the page's full size and does not grow
    // with the canvas.
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setSizeDelta({1080, 1920});
    b.label(page, "Title", {40, 30, 1000, 80}, "UI gallery", 56, TextAnchor::MiddleCenter, kInk);
    buttons(b, page);
    toggles(b, page);
    textFields(b, page);
    scrollGrid(b, page);
    snapList(b, page);
    labels(b, page);
    images(b, page);
    return canvasObj;
}

}  // namespace engine
