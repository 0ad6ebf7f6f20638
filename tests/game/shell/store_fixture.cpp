/*
 * Builds store entries by hand and reads back what the game shows, for the tests that tap them. An
 * entry object gets its child texts and images first, so that the entry class added afterwards
 * finds them. The readers for texts, the message box and the toast return a marker or an empty
 * string when the thing is absent, which lets a test compare strings without null checks. Static
 * state is reset around each test: the item table before the boot, the debug switch before the
 * teardown.
 */
#include "store_fixture.h"

#include "game/shell/store/store_item_table.h"
#include "game/shell/window_manager.h"
#include "sdk/ad_manager.h"

namespace shell_testing {

namespace {
// The search goes on behind the inserted value, so a value that contains the token is not replaced
// again. The token must not be empty, since an empty one matches everywhere.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
  for (size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
}

// Walks the path segment by segment and creates what is missing. "BtnBuy/MoneyText" followed by
// "BtnBuy/Image" yields one BtnBuy with two children, because an existing child is reused.
engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* at = parent;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    engine::GameObject* next = at->FindChild(name);
    at = next ? next : engine::GameObject::Create(name, at);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}
}  // namespace

std::string Fmt(const std::string& id, int a) {
  std::string text = T(id);
  ReplaceAll(text, "{0}", std::to_string(a));
  return text;
}

// Fills {0} through the shorter overload, then {1}; the digits put in first cannot form a new
// token.
std::string Fmt(const std::string& id, int a, int b) {
  std::string text = Fmt(id, a);
  ReplaceAll(text, "{1}", std::to_string(b));
  return text;
}

void StoreTest::SetUp() {
  StoreItemTable::ResetForTests();
  ScreenTest::SetUp();
}

void StoreTest::VideosLoaded() {
  // ASSERT_TRUE leaves this helper alone, so a timeout marks the test as failed while the caller
  // carries on.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsRewardAdOk(); }, 5));
}

void StoreTest::TearDown() {
  GameDataManager::IsDebugTest = false;
  ScreenTest::TearDown();
}

engine::GameObject* StoreTest::NewEntryObject(int id, bool offer) {
  engine::GameObject* o = engine::GameObject::Create("Entry" + std::to_string(id));
  std::vector<std::string> texts = {"TitleText", "Image/TitleText2", "BtnBuy/MoneyText", "AdText",
                                    "Tag/TagText"};
  if (offer) texts.push_back("TimeText");
  for (const auto& path : texts) Child(o, path)->AddComponent<engine::Text>();
  Child(o, "BtnBuy/Image")->AddComponent<engine::Image>();
  Child(o, "Image2")->AddComponent<engine::Image>();
  o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>();
  return o;
}

std::string StoreTest::TextOf(StoreItemBase* item, const std::string& path) {
  engine::GameObject* o = item->gameObject()->FindChild(path);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text() : "<none>";
}

Window_CW* StoreTest::OpenBox() {
  // A box that exists but has been closed counts as no box, the same as one that was never
  // created.
  Window_CW* box = WindowManager::Instance()->FindWindow(WindowName::Window_CW)
                       ? Window_CW::GetWindow()
                       : nullptr;
  return box && box->IsOpen ? box : nullptr;
}

std::string StoreTest::BoxContent() {
  Window_CW* box = OpenBox();
  return box && box->m_CWContent ? box->m_CWContent->text() : "<no box>";
}

void StoreTest::CloseBox() {
  if (Window_CW* box = OpenBox()) box->Close();
}

std::string StoreTest::Toast() {
  UIRoot* root = UIRoot::Instance();
  return root && root->m_FloatingText ? root->m_FloatingText->text() : "";
}

void StoreTest::ClearToast() {
  if (UIRoot* root = UIRoot::Instance())
    if (root->m_FloatingText) root->m_FloatingText->set_text("");
}

}  // namespace shell_testing
