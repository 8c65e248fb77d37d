/*
 * Holds the entered text, an unfinished composition and the focus, and shows all three in one
 * label. Focus goes through the EventSystem when there is one: activateInputField selects the
 * object and onSelect starts the edit, deactivateInputField clears the selection and onDeselect
 * ends it through endEdit. Typed text and Backspace build a new string and pass it to setText,
 * which stores it and reports the change. The input handlers do nothing without focus.
 */
#include "engine/ui/TextField.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/render/Label.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HandleRemap.h"
#include "engine/ui/TextInputControl.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Focus, composition and the two UiEvents are not copied: a copy starts unfocused, with the same
// text and layout calls.
TextField::TextField(const TextField& o)
    : Selectable(o), PointerClickHandler(o), SelectHandler(o), TextInputHandler(o), textComponent(o.textComponent),
      placeholder(o.placeholder), characterLimit(o.characterLimit), valueChangedCalls(o.valueChangedCalls),
      endEditCalls(o.endEditCalls), text_(o.text_) {}

void TextField::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    Selectable::remapHandles(map);
    remapHandle(textComponent, map);
    remapHandle(placeholder, map);
    for (auto& c : valueChangedCalls) remapHandle(c.target, map);
    for (auto& c : endEditCalls) remapHandle(c.target, map);
}

void TextField::setText(std::string t, bool notify) {
    if (characterLimit > 0 && utf8::length(t) > static_cast<size_t>(characterLimit))
        t = std::string(utf8::prefix(t, static_cast<size_t>(characterLimit)));
    // Compared after the cut, so a text that differs only beyond the limit counts as unchanged and
    // sends no event.
    if (t == text_) {
        refreshLabels();
        return;
    }
    text_ = std::move(t);
    refreshLabels();
    if (!notify) return;
    Handle<TextField> self(this);
    invokeAll(valueChangedCalls, *gameObject(), text_);
    if (self) onValueChanged.invoke(text_);
}

std::string TextField::displayText() const {
    std::string s = text_ + composition_;
    if (focused_ && caretOn_) s += "|";
    return s;
}

void TextField::refreshLabels() {
    if (Label* l = textComponent.get()) {
        l->setRichText(false);  // what the player types is shown as typed
        const std::string shown = displayText();
        if (l->text() != shown) l->setText(shown);
    }
    if (Label* p = placeholder.get()) p->setEnabled(text_.empty() && composition_.empty() && !focused_);
}

void TextField::onEnable() {
    Selectable::onEnable();
    refreshLabels();
}

void TextField::onDisable() {
    // Ends the edit first, so the OS input is stopped and the end-edit listeners run when a
    // focused field is switched off.
    if (focused_) deactivateInputField();
    Selectable::onDisable();
}

void TextField::update() {
    Selectable::update();
    if (!focused_) return;
    caretClock_ += engine().time().unscaledDeltaTime();
    if (caretClock_ >= 0.5f) {
        caretClock_ = 0;
        caretOn_ = !caretOn_;
        refreshLabels();
    }
}

void TextField::onPointerClick(PointerEventData&) {
    if (isInteractable() && !focused_) activateInputField();
}

void TextField::activateInputField() {
    if (!isInteractable()) return;
    if (auto* es = engine().system<EventSystem>()) {
        if (es->currentSelected() != gameObject()) {
            es->setSelected(gameObject());
            return;  // onSelect focuses
        }
    }
    // Reached without an EventSystem, or when the object is already selected but not focused, for
    // example because it was not interactable when it was selected.
    onSelect();
}

void TextField::deactivateInputField() {
    if (auto* es = engine().system<EventSystem>(); es && es->currentSelected() == gameObject()) {
        es->setSelected(nullptr);  // onDeselect ends the edit
        return;
    }
    endEdit();
}

void TextField::onSelect() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    caretOn_ = true;
    caretClock_ = 0;
    if (auto* input = engine().service<TextInputControl>()) {
        Rect screen{};
        Vec2 corners[4];
        transform().worldCorners(corners);
        // Two opposite corners are enough for the box; min and abs sort them whichever way the
        // axes run. If either cannot be converted, the input still starts, with an all-zero rect.
        auto a = worldToScreen(*gameObject(), corners[1]), b = worldToScreen(*gameObject(), corners[3]);
        if (a && b) screen = {std::min(a->x, b->x), std::min(a->y, b->y), std::abs(b->x - a->x), std::abs(b->y - a->y)};
        input->start(screen);
    }
    refreshLabels();
}

void TextField::onDeselect() { endEdit(); }

void TextField::endEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a handler that closes the field again returns at once
    // and the end is not reported twice.
    focused_ = false;
    composition_.clear();
    if (auto* input = engine().service<TextInputControl>()) input->stop();
    refreshLabels();
    Handle<TextField> self(this);
    invokeAll(endEditCalls, *gameObject(), text_);
    if (self) onEndEdit.invoke(text_);
}

void TextField::onTextInput(const std::string& utf8Text) {
    if (!focused_) return;
    composition_.clear();
    // Line breaks end a one-line edit elsewhere (Return); typed ones are dropped with every other
    // control character.
    std::string add = utf8::withoutControls(utf8Text);
    if (characterLimit > 0) {
        const size_t have = utf8::length(text_);
        // With a limit of 10 and 8 characters present, room is 2 and "abc" adds "ab". The
        // comparison comes first because the unsigned subtraction would wrap if text_ were already
        // longer than the limit.
        const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
        add = std::string(utf8::prefix(add, room));
    }
    caretOn_ = true;
    caretClock_ = 0;
    if (add.empty()) {
        // setText is skipped, but the label must still lose the composition cleared above.
        refreshLabels();
        return;
    }
    setText(text_ + add);
}

void TextField::onTextEditing(const std::string& composition) {
    if (!focused_) return;
    composition_ = utf8::withoutControls(composition);
    refreshLabels();
}

void TextField::onKeyDown(Key key) {
    if (!focused_) return;
    switch (key) {
        case Key::Backspace:
            if (!composition_.empty() || text_.empty()) return;  // the IME edits its own composition
            {
                // Works on a copy, because setText compares with text_ to see whether anything
                // changed.
                std::string t = text_;
                utf8::popBack(t);
                setText(std::move(t));
            }
            break;
        case Key::Return:
        case Key::Escape:
        // All three keys keep what was typed: Escape does not bring back the earlier text.
        case Key::Tab: deactivateInputField(); break;
        default: break;
    }
}

}  // namespace engine
