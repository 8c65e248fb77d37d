// TextField: a one-line editable text. Tapping it takes the keyboard focus (EventSystem
// selection) and opens the OS text input; typed text arrives as TextInput events, an IME's
// unfinished composition as TextEditing (shown after the text, not yet part of it).
// Backspace deletes the last character (UTF-8 aware), Return or losing the focus ends editing.
// characterLimit counts characters, not bytes (0: no limit). The placeholder label shows while
// the text and the composition are empty.
#pragma once

#include <string>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Label;

class TextField : public Selectable, public PointerClickHandler, public SelectHandler, public TextInputHandler {
    PD_COMPONENT(TextField)
public:
    TextField() = default;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to characterLimit); fires onValueChanged when it changed.
    void setText(std::string t, bool notify = true);
    const std::string& composition() const { return composition_; }
    bool isFocused() const { return focused_; }

    // Focus / unfocus from code (a placed bubble opening its keyboard).
    void activateInputField();
    void deactivateInputField();

    Handle<Label> textComponent;
    Handle<Label> placeholder;
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Layout-bound calls; one-argument handlers get the text.
    std::vector<PersistentCall> valueChangedCalls;
    std::vector<PersistentCall> endEditCalls;

    void onEnable() override;
    void onDisable() override;
    void update() override;  // caret blink
    void onPointerClick(PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;
    void onTextInput(const std::string& utf8) override;
    void onTextEditing(const std::string& composition) override;
    void onKeyDown(Key key) override;
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

    // What the label shows now (text, composition, caret while focused).
    std::string displayText() const;

protected:
    TextField(const TextField& o);

private:
    void refreshLabels();
    void endEdit();

    std::string text_;
    std::string composition_;
    bool focused_ = false;
    bool caretOn_ = true;
    float caretClock_ = 0;
};

}  // namespace engine
