/*
 * Fills a ComponentRegistry with the engine's render, widget, layout and animation components and
 * the fields a layout may set on them. A field is stored as a reader, usually paired with a
 * writer: the reader decodes JSON into a live component, or reports through BindContext and
 * returns false, and the writer turns the current value back into JSON. Small templates add the
 * fields that related types share, while enumField and callsField handle values written by name
 * and lists of persistent calls. Fields bind in the order they are added, so moving a registration
 * can change what a layout produces.
 */
#include "engine/layout/EngineTypes.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/PersistentCallBinding.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask.h"
#include "engine/render/SafeArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapScrollList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/anim/AnimTypes.h"

namespace engine {

// Lets field() bind a Padding member. One number sets all four sides, so 8 becomes {8, 8, 8, 8};
// an array must hold exactly four numbers in the order left, right, top, bottom. The
// specialization has to stand ahead of the first registration that uses FieldCodec<Padding>,
// because a template can't be specialized once it has been instantiated for that type.
template <>
struct FieldCodec<Padding> {
    static bool decode(const nlohmann::json& v, Padding& out, const BindContext& ctx) {
        if (v.is_number()) {
            const float p = v.get<float>();
            out = {p, p, p, p};
            return true;
        }
        // error() returns nothing, so the comma operator makes false the result. On bad input out
        // keeps its old value, since it is assigned only after all four elements have passed the
        // check.
        if (!v.is_array() || v.size() != 4) return ctx.error("expected [left, right, top, bottom]"), false;
        for (auto& e : v)
            if (!e.is_number()) return ctx.error("expected [left, right, top, bottom]"), false;
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        return true;
    }
    // Writes the four-element form even if the layout gave a single number, so a padding of 8 is
    // saved as four eights.
    static nlohmann::json encode(const Padding& p, const SaveContext&) { return {p.left, p.right, p.top, p.bottom}; }
};

namespace {

using nlohmann::json;

// The names an enumeration may have in a layout, with their values. An initializer_list does not
// own its elements, so code that needs the names after the call has to copy them, as enumField
// does.
template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

// An enumeration written by name ("Sliced"); numbers are accepted too.
template <class T, class E, class Get, class Set>
void enumField(ComponentRegistry::TypeBuilder<T>& b, std::string name, Names<E> names, Get get, Set set) {
    // Copies the names into owned strings: the two lambdas below stay in the registry, long after
    // a braced list at the call site is gone.
    std::vector<std::pair<std::string, E>> table;
    for (auto& [n, e] : names) table.emplace_back(n, e);
    b.custom(
        name,
        [table, set](T& c, const json& v, const BindContext& ctx) {
            // An integer is taken as the enumerator's underlying value, the same form the writer
            // falls back to. A value written as 1.0 is a float to the JSON library and ends in the
            // error below.
            if (v.is_number_integer()) {
                set(c, static_cast<E>(v.get<int>()));
                return true;
            }
            // Names must match exactly, case included: "Sliced" is found, while "sliced" goes on
            // to the error.
            if (v.is_string())
                for (auto& [n, e] : table)
                    if (n == v.get<std::string>()) {
                        set(c, e);
                        return true;
                    }
            std::string known;
            // Lists the names in table order, for example "None, ColorTint" for a transition. The
            // separator is added only when a name already precedes it.
            for (auto& [n, e] : table) known += (known.empty() ? "" : ", ") + n;
            ctx.error("expected one of " + known);
            return false;
        },
        [table, get](const T& c, const SaveContext&) {
            const E e = get(c);
            // The first name with an equal value is written. A value that is not in the table is
            // written as its number, which the reader accepts, so it survives saving and loading.
            for (auto& [n, v] : table)
                if (v == e) return json(n);
            return json(static_cast<int>(e));
        });
}

// Registers a list of persistent calls and leaves both directions to readPersistentCalls and
// writePersistentCalls. T is deduced from the builder and from the member pointer, and the two
// must agree, so the vector has to be declared in T itself. A vector inherited from a base would
// not compile here, although field() accepts inherited members.
template <class T>
void callsField(ComponentRegistry::TypeBuilder<T>& b, std::string name, std::vector<PersistentCall> T::*member) {
    b.custom(
        name, [member](T& c, const json& v, const BindContext& ctx) { return readPersistentCalls(v, c.*member, ctx); },
        [member](const T& c, const SaveContext& s) { return writePersistentCalls(c.*member, s); });
}

// Being a namespace-scope constant, this list keeps its elements alive as long as the program
// runs, so passing it by value, which copies no elements, is fine.
const Names<ChildAlignment> kAlignments = {
    {"UpperLeft", ChildAlignment::UpperLeft},   {"UpperCenter", ChildAlignment::UpperCenter},
    {"UpperRight", ChildAlignment::UpperRight}, {"MiddleLeft", ChildAlignment::MiddleLeft},
    {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
    {"LowerLeft", ChildAlignment::LowerLeft},   {"LowerCenter", ChildAlignment::LowerCenter},
    {"LowerRight", ChildAlignment::LowerRight}};

// A label's alignment takes the same nine names as kAlignments; they are listed again because the
// values here are those of TextAnchor.
const Names<TextAnchor> kTextAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// Fields shared by Image, RawImage and Label. They go through the accessors, so a value from a
// layout takes the same path as one set by code.
template <class T>
void graphicFields(ComponentRegistry::TypeBuilder<T>& b) {
    // The word template is required because the type of b depends on T; without it the compiler
    // would read the < after property as a comparison.
    b.template property<Color>("color", [](const T& g) { return g.color(); }, [](T& g, Color c) { g.setColor(c); });
    b.template property<bool>("raycastTarget", [](const T& g) { return g.raycastTarget(); },
                              [](T& g, bool on) { g.setRaycastTarget(on); });
}

// Fields shared by Button, Toggle, Slider and TextField. interactable goes through its setter,
// while the transition and the colours are written straight into the component's members.
template <class T>
void selectableFields(ComponentRegistry::TypeBuilder<T>& b) {
    b.template property<bool>("interactable", [](const T& s) { return s.interactable(); },
                              [](T& s, bool on) { s.setInteractable(on); });
    b.field("targetGraphic", &T::targetGraphic);
    // The enum type is spelled out because the compiler can't deduce it from a nested braced list.
    enumField<T, Selectable::Transition>(
        b, "transition", {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}},
        [](const T& s) { return s.transition; }, [](T& s, Selectable::Transition t) { s.transition = t; });
    // Each colour is a field of its own, so a layout can change one and leave the other two as
    // they are.
    b.template property<Color>("normalColor", [](const T& s) { return s.colors.normal; },
                               [](T& s, Color c) { s.colors.normal = c; });
    b.template property<Color>("pressedColor", [](const T& s) { return s.colors.pressed; },
                               [](T& s, Color c) { s.colors.pressed = c; });
    b.template property<Color>("disabledColor", [](const T& s) { return s.colors.disabled; },
                               [](T& s, Color c) { s.colors.disabled = c; });
}

// Run once for ScrollView and once for SnapScrollList, because Type::field searches just the
// fields of its own entry and knows nothing of base classes. The members may be inherited: field()
// deduces the class that declares them and checks that it is a base of T.
template <class T>
void scrollFields(ComponentRegistry::TypeBuilder<T>& b) {
    b.field("content", &T::content).field("viewport", &T::viewport);
    b.field("horizontal", &T::horizontal).field("vertical", &T::vertical);
    enumField<T, ScrollView::MovementType>(
        b, "movementType",
        {{"Unrestricted", ScrollView::MovementType::Unrestricted},
         {"Elastic", ScrollView::MovementType::Elastic},
         {"Clamped", ScrollView::MovementType::Clamped}},
        [](const T& s) { return s.movementType; }, [](T& s, ScrollView::MovementType m) { s.movementType = m; });
    b.field("elasticity", &T::elasticity).field("inertia", &T::inertia);
    b.field("decelerationRate", &T::decelerationRate).field("scrollSensitivity", &T::scrollSensitivity);
}

// Fields shared by the horizontal, vertical and grid groups. padding is decoded by the
// FieldCodec<Padding> above, so it may be one number or four.
template <class T>
void layoutGroupFields(ComponentRegistry::TypeBuilder<T>& b) {
    b.field("padding", &T::padding);
    enumField<T, ChildAlignment>(b, "childAlignment", kAlignments, [](const T& g) { return g.childAlignment; },
                                 [](T& g, ChildAlignment a) { g.childAlignment = a; });
}

// Adds the fields that the horizontal and vertical groups have in common to those of every layout
// group. The grid calls layoutGroupFields directly instead.
template <class T>
void rowFields(ComponentRegistry::TypeBuilder<T>& b) {
    layoutGroupFields(b);
    b.field("spacing", &T::spacing);
    b.field("childControlWidth", &T::childControlWidth).field("childControlHeight", &T::childControlHeight);
    b.field("childForceExpandWidth", &T::childForceExpandWidth)
        .field("childForceExpandHeight", &T::childForceExpandHeight);
    b.field("reverseArrangement", &T::reverseArrangement);
}

void registerRender(ComponentRegistry& r) {
    {
        // The builder needs a name because the helpers take it by non-const reference, which a
        // temporary can't bind to. It merely refers to the Type held by the registry, so the
        // registration outlasts this block.
        auto b = r.type<Canvas>();
        b.property<Vec2>("referenceResolution", [](const Canvas& c) { return c.referenceResolution(); },
                         [](Canvas& c, Vec2 v) { c.setReferenceResolution(v); });
        enumField<Canvas, ScaleMode>(
            b, "scaleMode",
            {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}},
            [](const Canvas& c) { return c.scaleMode(); }, [](Canvas& c, ScaleMode m) { c.setScaleMode(m); });
        // A custom field because it is saved only in the Weight match mode; in other modes the
        // writer returns null. The reader takes nothing but numbers and would report that null as
        // an error.
        b.custom(
            "matchWidthOrHeight",
            [](Canvas& c, const json& v, const BindContext& ctx) {
                if (!v.is_number()) return ctx.error("expected a number 0..1"), false;
                c.setMatchWidthOrHeight(v.get<float>());
                return true;
            },
            [](const Canvas& c, const SaveContext&) {
                return c.matchMode() == MatchMode::Weight ? json(c.matchWidthOrHeight()) : json();
            });
        enumField<Canvas, RenderMode>(b, "renderMode", {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}},
                                      [](const Canvas& c) { return c.renderMode(); },
                                      [](Canvas& c, RenderMode m) { c.setRenderMode(m); });
        b.property<int>("sortingOrder", [](const Canvas& c) { return c.sortingOrder(); },
                        [](Canvas& c, int o) { c.setSortingOrder(o); });
        b.property<bool>("overrideSorting", [](const Canvas& c) { return c.overrideSorting(); },
                         [](Canvas& c, bool on) { c.setOverrideSorting(on); });
        b.property<bool>("receivesTaps", [](const Canvas& c) { return c.receivesTaps(); },
                         [](Canvas& c, bool on) { c.setReceivesTaps(on); });
        b.property<bool>("coversReservedStrips", [](const Canvas& c) { return c.coversReservedStrips(); },
                         [](Canvas& c, bool on) { c.setCoversReservedStrips(on); });
    }
    // No named builder is needed here: each property() call returns the same builder, which lives
    // until the end of the statement.
    r.type<CanvasGroup>()
        .property<float>("alpha", [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.setAlpha(a); })
        .property<bool>("interactable", [](const CanvasGroup& g) { return g.interactable(); },
                        [](CanvasGroup& g, bool on) { g.setInteractable(on); })
        .property<bool>("blocksRaycasts", [](const CanvasGroup& g) { return g.blocksRaycasts(); },
                        [](CanvasGroup& g, bool on) { g.setBlocksRaycasts(on); })
        .property<bool>("ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups(); },
                        [](CanvasGroup& g, bool on) { g.setIgnoreParentGroups(on); });
    // Registered without fields, so a layout can name the component although there is nothing to
    // set on it.
    r.type<RectMask>();
    r.type<SafeArea>()
        .field("fitTop", &SafeArea::fitTop)
        .field("fitBottom", &SafeArea::fitBottom)
        .field("fitLeft", &SafeArea::fitLeft)
        .field("fitRight", &SafeArea::fitRight);
    {
        auto b = r.type<Image>();
        graphicFields(b);
        // The name is wrapped in SpriteName so that FieldCodec<SpriteName> handles it. As a bare
        // std::string it would be decoded like ordinary text.
        b.property<SpriteName>("sprite", [](const Image& i) { return SpriteName{i.sprite()}; },
                               [](Image& i, SpriteName s) { i.setSprite(s.name); });
        enumField<Image, ImageType>(
            b, "imageType",
            {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled}, {"Filled", ImageType::Filled}},
            [](const Image& i) { return i.type(); }, [](Image& i, ImageType t) { i.setType(t); });
        b.property<bool>("preserveAspect", [](const Image& i) { return i.preserveAspect(); },
                         [](Image& i, bool on) { i.setPreserveAspect(on); });
        b.property<bool>("fillCenter", [](const Image& i) { return i.fillCenter(); },
                         [](Image& i, bool on) { i.setFillCenter(on); });
        b.property<float>("pixelsPerUnitMultiplier", [](const Image& i) { return i.pixelsPerUnitMultiplier(); },
                          [](Image& i, float m) { i.setPixelsPerUnitMultiplier(m); });
        enumField<Image, FillMethod>(
            b, "fillMethod",
            {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}},
            [](const Image& i) { return i.fillMethod(); }, [](Image& i, FillMethod m) { i.setFillMethod(m); });
        enumField<Image, FillOrigin>(
            b, "fillOrigin",
            {{"Bottom", FillOrigin::Bottom}, {"Right", FillOrigin::Right}, {"Top", FillOrigin::Top}, {"Left", FillOrigin::Left}},
            [](const Image& i) { return i.fillOrigin(); }, [](Image& i, FillOrigin o) { i.setFillOrigin(o); });
        b.property<bool>("fillClockwise", [](const Image& i) { return i.fillClockwise(); },
                         [](Image& i, bool on) { i.setFillClockwise(on); });
        b.property<float>("fillAmount", [](const Image& i) { return i.fillAmount(); },
                          [](Image& i, float f) { i.setFillAmount(f); });
        // After "sprite" (fields bind in this order): sizes the rect to the sprite.
        b.custom("nativeSize", [](Image& i, const json& v, const BindContext& ctx) {
            // This field is an action rather than a stored value. It is registered without a
            // writer, so its Field::write stays empty. true sizes the rect; false is accepted and
            // does nothing.
            if (!v.is_boolean()) return ctx.error("expected true or false"), false;
            if (v.get<bool>()) i.setNativeSize();
            return true;
        });
    }
    {
        // Adds nothing to the shared graphic fields, so color and raycastTarget are all this
        // registration offers.
        auto b = r.type<RawImage>();
        graphicFields(b);
    }
    {
        auto b = r.type<Label>();
        graphicFields(b);
        b.property<std::string>("text", [](const Label& l) { return l.text(); },
                                [](Label& l, std::string t) { l.setText(std::move(t)); });
        b.property<std::string>("font", [](const Label& l) { return l.font(); },
                                [](Label& l, std::string f) { l.setFont(std::move(f)); });
        b.property<int>("fontSize", [](const Label& l) { return l.fontSize(); }, [](Label& l, int s) { l.setFontSize(s); });
        enumField<Label, TextAnchor>(b, "alignment", kTextAnchors, [](const Label& l) { return l.alignment(); },
                                     [](Label& l, TextAnchor a) { l.setAlignment(a); });
        b.property<bool>("wrap", [](const Label& l) { return l.wrap(); }, [](Label& l, bool on) { l.setWrap(on); });
        b.property<float>("lineSpacing", [](const Label& l) { return l.lineSpacing(); },
                          [](Label& l, float s) { l.setLineSpacing(s); });
        b.property<bool>("richText", [](const Label& l) { return l.richText(); },
                         [](Label& l, bool on) { l.setRichText(on); });
        // "bestFit": false, or [min, max] font sizes.
        b.custom(
            "bestFit",
            [](Label& l, const json& v, const BindContext& ctx) {
                // Both booleans work. The current sizes are passed back in, so switching best fit
                // on or off this way keeps the range that was set before.
                if (v.is_boolean()) {
                    l.setBestFit(v.get<bool>(), l.bestFitMin(), l.bestFitMax());
                    return true;
                }
                // [10, 40] switches best fit on with sizes 10 to 40. Both elements must be
                // integers: [10.5, 40], or a list of three, falls through to the error.
                if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
                    l.setBestFit(true, v[0].get<int>(), v[1].get<int>());
                    return true;
                }
                ctx.error("expected false or [minSize, maxSize]");
                return false;
            },
            [](const Label& l, const SaveContext&) {
                // The range is saved only while best fit is on. When it is off the layout gets a
                // plain false, and the two sizes are not kept.
                return l.bestFit() ? json::array({l.bestFitMin(), l.bestFitMax()}) : json(false);
            });
    }
}

void registerWidgets(ComponentRegistry& r) {
    {
        auto b = r.type<Button>();
        selectableFields(b);
        callsField(b, "onClick", &Button::persistentCalls);
    }
    r.type<ToggleGroup>().field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    {
        auto b = r.type<Toggle>();
        selectableFields(b);
        b.field("graphic", &Toggle::graphic);
        // The group is set through setGroup, so this is a property: the reference is decoded into
        // a temporary Handle, and the setter receives the pointer from it.
        b.property<Handle<ToggleGroup>>("group", [](const Toggle& t) { return Handle<ToggleGroup>(t.group()); },
                                        [](Toggle& t, Handle<ToggleGroup> g) { t.setGroup(g.get()); });
        // Comes after group, so a toggle whose layout names a group already belongs to it when its
        // state is set.
        b.property<bool>("isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.setIsOn(on, false); });
        callsField(b, "onValueChanged", &Toggle::persistentCalls);
    }
    {
        auto b = r.type<Slider>();
        selectableFields(b);
        b.field("minValue", &Slider::minValue).field("maxValue", &Slider::maxValue).field("wholeNumbers", &Slider::wholeNumbers);
        enumField<Slider, Slider::Direction>(
            b, "direction",
            {{"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
             {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}},
            [](const Slider& s) { return s.direction; }, [](Slider& s, Slider::Direction d) { s.direction = d; });
        b.field("fillRect", &Slider::fillRect).field("handleRect", &Slider::handleRect);
        // Comes after minValue, maxValue and wholeNumbers, so the layout's own range is in place
        // when the value is set. Registered earlier, a value of 50 meant for a range of 0 to 100
        // would be set while the component still had its default range.
        b.property<float>("value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.setValue(v, false); });
        callsField(b, "onValueChanged", &Slider::persistentCalls);
    }
    {
        auto b = r.type<TextField>();
        selectableFields(b);
        b.field("textComponent", &TextField::textComponent).field("placeholder", &TextField::placeholder);
        b.field("characterLimit", &TextField::characterLimit);
        // Comes after textComponent and characterLimit, so both already hold the layout's values
        // when the text is set.
        b.property<std::string>("text", [](const TextField& t) { return t.text(); },
                                [](TextField& t, std::string s) { t.setText(std::move(s), false); });
        // The two events keep separate lists, so each one needs its own key in the layout.
        callsField(b, "onValueChanged", &TextField::valueChangedCalls);
        callsField(b, "onEndEdit", &TextField::endEditCalls);
    }
    {
        auto b = r.type<ScrollView>();
        scrollFields(b);
    }
    {
        auto b = r.type<SnapScrollList>();
        scrollFields(b);
        b.field("snapSpeed", &SnapScrollList::snapSpeed).field("flickSpeed", &SnapScrollList::flickSpeed);
        b.field("flickTime", &SnapScrollList::flickTime).field("flickDistance", &SnapScrollList::flickDistance);
    }
    {
        auto b = r.type<EventTrigger>();
        // Adds one field per event kind, named by kindName. A new kind has to be added to this
        // list before a layout can use it.
        for (UiEventKind k : {UiEventKind::PointerDown, UiEventKind::PointerUp, UiEventKind::PointerClick,
                              UiEventKind::BeginDrag, UiEventKind::Drag, UiEventKind::EndDrag, UiEventKind::Scroll}) {
            // Both lambdas capture k by value because they run long after the loop variable is
            // gone.
            b.custom(
                EventTrigger::kindName(k),
                [k](EventTrigger& t, const json& v, const BindContext& ctx) {
                    // operator[] creates an empty list the first time a kind is used, so there is
                    // a vector to read into.
                    return readPersistentCalls(v, t.persistentCalls[k], ctx);
                },
                [k](const EventTrigger& t, const SaveContext& s) {
                    // find() is used because the component is const here and operator[] could
                    // insert. A missing kind and an empty list both give null, so an entry that
                    // the reader created but left empty is not saved as a list.
                    auto it = t.persistentCalls.find(k);
                    return it == t.persistentCalls.end() || it->second.empty() ? json() : writePersistentCalls(it->second, s);
                });
        }
    }
}

void registerLayout(ComponentRegistry& r) {
    r.type<LayoutElement>()
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .field("minHeight", &LayoutElement::minHeight)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight);
    {
        auto b = r.type<HorizontalLayoutGroup>();
        rowFields(b);
    }
    {
        auto b = r.type<VerticalLayoutGroup>();
        rowFields(b);
    }
    {
        auto b = r.type<GridLayoutGroup>();
        // The grid shares only padding and childAlignment with the row groups. It registers
        // spacing itself and has none of their child control or expand fields.
        layoutGroupFields(b);
        b.field("cellSize", &GridLayoutGroup::cellSize).field("spacing", &GridLayoutGroup::spacing);
        using G = GridLayoutGroup;
        enumField<G, G::Corner>(b, "startCorner",
                                {{"UpperLeft", G::Corner::UpperLeft}, {"UpperRight", G::Corner::UpperRight},
                                 {"LowerLeft", G::Corner::LowerLeft}, {"LowerRight", G::Corner::LowerRight}},
                                [](const G& g) { return g.startCorner; }, [](G& g, G::Corner c) { g.startCorner = c; });
        enumField<G, G::Axis>(b, "startAxis", {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}},
                              [](const G& g) { return g.startAxis; }, [](G& g, G::Axis a) { g.startAxis = a; });
        enumField<G, G::Constraint>(b, "constraint",
                                    {{"Flexible", G::Constraint::Flexible},
                                     {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                     {"FixedRowCount", G::Constraint::FixedRowCount}},
                                    [](const G& g) { return g.constraint; }, [](G& g, G::Constraint c) { g.constraint = c; });
        b.field("constraintCount", &G::constraintCount);
    }
    {
        using F = ContentSizeFitter;
        auto b = r.type<F>();
        // One list serves both axes. It ends with this block, which does no harm because enumField
        // copies the names into its own table.
        const Names<F::FitMode> modes = {{"Unconstrained", F::FitMode::Unconstrained},
                                         {"MinSize", F::FitMode::MinSize},
                                         {"PreferredSize", F::FitMode::PreferredSize}};
        enumField<F, F::FitMode>(b, "horizontalFit", modes, [](const F& f) { return f.horizontalFit; },
                                 [](F& f, F::FitMode m) { f.horizontalFit = m; });
        enumField<F, F::FitMode>(b, "verticalFit", modes, [](const F& f) { return f.verticalFit; },
                                 [](F& f, F::FitMode m) { f.verticalFit = m; });
    }
}

}  // namespace

// Call this once per registry. On a second call type() would find the existing entries by name and
// the builders would append to them, leaving the fields registered here in each list twice.
void registerEngineTypes(ComponentRegistry& registry) {
    registerRender(registry);
    registerWidgets(registry);
    registerLayout(registry);
    registerAnimTypes(registry);
}

}  // namespace engine
