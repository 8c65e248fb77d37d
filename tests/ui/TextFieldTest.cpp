// Text fields: focus on tap, UTF-8 character limit and backspace, IME composition then commit,
// Return ending the edit, the OS text input opened and closed, the placeholder.
#include "UiFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextInputControl.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class FakeTextInput : public TextInputControl {
public:
    void start(Rect r) override {
        ++starts;
        lastRect = r;
    }
    void stop() override { ++stops; }
    int starts = 0, stops = 0;
    Rect lastRect;
};

class TextFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = std::make_shared<FakeTextInput>();
        eng.setService<TextInputControl>(input);
        auto* go = box(root(), "Field", {100, 100, 400, 80});
        field = go->addComponent<TextField>();
        label = rectAt(go, "Text", {0, 0, 400, 80})->addComponent<Label>();
        hint = rectAt(go, "Placeholder", {0, 0, 400, 80})->addComponent<Label>("Type a name");
        label->setRaycastTarget(false);
        hint->setRaycastTarget(false);
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
        eng.frame();
    }
    void focus() { tap({150, 120}); }

    std::shared_ptr<FakeTextInput> input;
    TextField* field = nullptr;
    Label* label = nullptr;
    Label* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(TextFieldTest, TapFocusesAndOpensTheOsTextInput) {
    EXPECT_TRUE(hint->enabled());
    focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events->currentSelected(), field->gameObject());
    EXPECT_EQ(input->starts, 1);
    // The field's screen rect (canvas y 100..180 -> screen y 820..900).
    EXPECT_NEAR(input->lastRect.x, 100, 0.5f);
    EXPECT_NEAR(input->lastRect.y, 820, 0.5f);
    EXPECT_NEAR(input->lastRect.h, 80, 0.5f);
    text("Mia");
    eng.frame();
    EXPECT_EQ(field->text(), "Mia");
    EXPECT_FALSE(hint->enabled());
    key(Key::Return);
    eng.frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(input->stops, 1);
    EXPECT_EQ(ends, (std::vector<std::string>{"Mia"}));
    EXPECT_EQ(label->text(), "Mia");  // no caret once editing ended
    text("ignored");
    eng.frame();
    EXPECT_EQ(field->text(), "Mia");
}

TEST_F(TextFieldTest, TappingElsewhereEndsTheEdit) {
    box(root(), "Elsewhere", {600, 600, 100, 100});
    focus();
    text("Lea");
    tap({650, 650});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Lea"}));
    EXPECT_EQ(events->currentSelected(), nullptr);
}

TEST_F(TextFieldTest, CharacterLimitCountsCharactersNotBytes) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    const Case cases[] = {
        {"abcdef", 4, "abcd"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"},                  // é é é -> 2 of them
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 2, "\xe6\x97\xa5\xe6\x9c\xac"},  // 日本語 -> 日本
        {"\xf0\x9f\x91\x97\xf0\x9f\x91\x97", 1, "\xf0\x9f\x91\x97"},            // two dresses -> one
        {"ab", 0, "ab"},                                                         // no limit
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        field->setText("", false);
        field->characterLimit = k.limit;
        focus();
        text(k.typed);
        eng.frame();
        EXPECT_EQ(field->text(), k.kept);
        text("x");  // full: nothing more
        eng.frame();
        if (k.limit > 0) {
            EXPECT_EQ(field->text(), k.kept);
        }
        key(Key::Return);
        eng.frame();
    }
}

// Control characters typed (or sent by the driver) used to be saved with a bubble's text and
// drawn; emoji and other text stay as typed.
TEST_F(TextFieldTest, ControlCharactersAreNotTyped) {
    struct Case {
        std::string typed, kept;
    };
    const Case cases[] = {
        {"a\tb\nc\rd", "abcd"},
        {std::string("x\0y", 3), "xy"},
        {"\x1b[31mred\x7f", "[31mred"},
        {"c1:\xc2\x85\xc2\x9f!", "c1:!"},
        {"\xc2\xa0nbsp \xc3\xa9 \xf0\x9f\x91\x97\xe2\x80\x8d", "\xc2\xa0nbsp \xc3\xa9 \xf0\x9f\x91\x97\xe2\x80\x8d"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        field->setText("", false);
        focus();
        text(k.typed);
        text("\x07", InputEventType::TextEditing);
        eng.frame();
        EXPECT_EQ(field->text(), k.kept);
        EXPECT_EQ(field->composition(), "");
        key(Key::Return);
        eng.frame();
    }
}

TEST_F(TextFieldTest, BackspaceDeletesOneWholeCharacter) {
    focus();
    text("a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x91\x97");  // a é 日 dress
    eng.frame();
    const char* expected[] = {"a\xc3\xa9\xe6\x97\xa5", "a\xc3\xa9", "a", ""};
    for (const char* e : expected) {
        key(Key::Backspace);
        eng.frame();
        EXPECT_EQ(field->text(), e);
    }
    key(Key::Backspace);  // empty: nothing happens
    eng.frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes.size(), 5u);  // the insert and four deletions
}

TEST_F(TextFieldTest, ImeCompositionShowsThenCommits) {
    focus();
    text("Hi ");
    text("\xe3\x81\x8b", InputEventType::TextEditing);  // か being composed
    eng.frame();
    EXPECT_EQ(field->text(), "Hi ");
    EXPECT_EQ(field->composition(), "\xe3\x81\x8b");
    EXPECT_EQ(label->text().rfind("Hi \xe3\x81\x8b", 0), 0u);  // shown after the text
    key(Key::Backspace);  // the IME's own edit of its composition, not ours
    eng.frame();
    EXPECT_EQ(field->text(), "Hi ");
    text("", InputEventType::TextEditing);
    text("\xe8\x8a\xb1");  // committed 花
    eng.frame();
    EXPECT_EQ(field->text(), "Hi \xe8\x8a\xb1");
    EXPECT_EQ(field->composition(), "");
}

TEST_F(TextFieldTest, NotInteractableFieldDoesNotFocus) {
    field->setInteractable(false);
    focus();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(input->starts, 0);
    text("x");
    eng.frame();
    EXPECT_EQ(field->text(), "");
}

}  // namespace
