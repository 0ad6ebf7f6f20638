/*
 * Checks that typing, erasing and ending an edit act on the input field that has the focus, and
 * that each call returns false when no field has it. Each test creates its fields, runs a frame
 * and then activates one.
 */
#include <gtest/gtest.h>

#include "app/text_entry.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "support/runtime_fixture.h"

namespace {

class TextEntryTest : public testing_support::RuntimeTest {};

TEST_F(TextEntryTest, TypingGoesToTheFocusedFieldOnly) {
  auto* a = engine::GameObject::Create("Name")->AddComponent<engine::InputField>();
  auto* b = engine::GameObject::Create("Code")->AddComponent<engine::InputField>();
  Frames(1);
  EXPECT_FALSE(app::TypeIntoFocusedField("x"));  // nothing focused
  b->ActivateInputField();
  ASSERT_TRUE(b->isFocused());
  EXPECT_TRUE(app::TypeIntoFocusedField("侦探"));
  EXPECT_TRUE(app::TypeIntoFocusedField("7"));
  EXPECT_EQ(b->text(), "侦探7");
  EXPECT_EQ(a->text(), "");
}

TEST_F(TextEntryTest, BackspaceRemovesWholeCharactersAndReturnEndsTheEdit) {
  auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
  std::string ended;
  field->onEndEdit.AddListener([&](std::string text) { ended = text; });
  Frames(1);
  field->ActivateInputField();
  app::TypeIntoFocusedField("ab探");
  // The last character takes three bytes in UTF-8, and a single erase must remove them all.
  EXPECT_TRUE(app::EraseInFocusedField());
  EXPECT_EQ(field->text(), "ab");
  app::EraseInFocusedField();
  app::EraseInFocusedField();
  // The result tells whether a field had the focus, not whether a character was removed.
  EXPECT_TRUE(app::EraseInFocusedField());  // empty stays empty
  EXPECT_EQ(field->text(), "");
  app::TypeIntoFocusedField("ok");
  EXPECT_TRUE(app::EndEditInFocusedField());
  EXPECT_EQ(ended, "ok");
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(app::EraseInFocusedField());
}

}  // namespace
