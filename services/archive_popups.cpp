/*
 * Builds the archive pop-ups from layouts and turns their buttons into ArchiveUtil calls. Both
 * pop-ups open through one path: storage access is checked, the layout is instantiated without a
 * parent, and the result is put on the overlay, from which its close button removes it. The list
 * fills itself in Start(), one row per archive, and each row keeps the path that its delete and
 * restore buttons act on.
 */
#include "services/archive_popups.h"

#include <filesystem>

#include "core/helpers/engine_extensions.h"
#include "core/logging/log.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "services/archive_util.h"
#include "services/authentication_flow.h"

ZK_REGISTER_COMPONENT(Pop_ArchivName);
ZK_REGISTER_COMPONENT(Pop_ArchivList);
ZK_REGISTER_COMPONENT(Pop_ArchivListItem);

// Returned by reference, so a caller can put another source in place of the default. The default
// logs a layout that fails to load and returns null.
std::function<std::shared_ptr<const engine::Layout>(const std::string&)>& ArchivLayoutSource() {
  static std::function<std::shared_ptr<const engine::Layout>(const std::string&)> source =
      [](const std::string& name) {
        std::string error;
        auto layout = engine::Layout::Load(
            engine::Application::streamingAssetsPath() + "/bundles/prefabs/" + name + ".json",
            &error);
        if (!layout) Log::e("ArchivLayout", name + ": " + error);
        return layout;
      };
  return source;
}

namespace {

template <class T>
T* Build(const std::string& name, engine::GameObject* parent) {
  // Null comes back when no source is set, the layout is missing, it cannot be instantiated, or
  // its root lacks a T; callers must check.
  auto layout = ArchivLayoutSource() ? ArchivLayoutSource()(name) : nullptr;
  if (!layout) return nullptr;
  engine::LayoutInstance inst = layout->Instantiate(parent);
  if (!inst) return nullptr;
  return inst.root->GetComponent<T>();
}

template <class T>
T* OpenOnOverlay(const std::string& name) {
  // Checked before building, so a refusal leaves no half-opened pop-up behind.
  if (!ArchiveUtil::CheckPermissions()) return nullptr;
  T* pop = Build<T>(name, nullptr);
  if (pop) Authentication_Flow::AddChild(pop->gameObject()->transform(), true);
  return pop;
}

}  // namespace

// --- naming a new archive ---------------------------------------------------

void Pop_ArchivName::Bind(engine::TypeBuilder<Pop_ArchivName>& b) {
  b.Field("m_EnterName", &Pop_ArchivName::m_EnterName)
      .Handler("Btn_Save", &Pop_ArchivName::Btn_Save)
      .Handler("Btn_QuickName1", &Pop_ArchivName::Btn_QuickName1)
      .Handler("Btn_Close", &Pop_ArchivName::Btn_Close);
}

Pop_ArchivName* Pop_ArchivName::Open() {
  return OpenOnOverlay<Pop_ArchivName>("Pop_ArchivName");
}

void Pop_ArchivName::Btn_Save() {
  std::string name = m_EnterName ? m_EnterName->text() : "";
  if (name.empty()) name = ArchiveUtil::TimeStampName();
  ArchiveUtil::BakArchiv(name);
  // Closes without waiting: the zip is made asynchronously and its result is only logged.
  Btn_Close();
}

void Pop_ArchivName::Btn_QuickName1() {
  // Only fills the field; nothing is saved until Btn_Save reads it, so the player can still edit
  // the name.
  if (m_EnterName)
    m_EnterName->set_text("总游戏时长_" +
                          EngineExtensions::_ToDayHourMin(Z_SDK::Tools::GameTotalTime()));
}

void Pop_ArchivName::Btn_Close() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}

// --- one row of the list ---------------------------------------------------

void Pop_ArchivListItem::Bind(engine::TypeBuilder<Pop_ArchivListItem>& b) {
  b.Field("m_ArchivName", &Pop_ArchivListItem::m_ArchivName)
      .Handler("Btn_DelArchiv", &Pop_ArchivListItem::Btn_DelArchiv)
      .Handler("Btn_RecoveryArchiv", &Pop_ArchivListItem::Btn_RecoveryArchiv);
}

void Pop_ArchivListItem::SetData(const std::string& path) {
  fullPath = path;
  // stem() drops the folder and the last extension only: "/a/my.save.zip" shows as "my.save".
  if (m_ArchivName) m_ArchivName->set_text(std::filesystem::path(path).stem().string());
}

void Pop_ArchivListItem::Btn_DelArchiv() {
  ArchiveUtil::DelArchiv(fullPath);
  engine::Destroy(gameObject());
}

void Pop_ArchivListItem::Btn_RecoveryArchiv() {
  // Must come first: the key-value store would otherwise go on writing into the folder that the
  // restore replaces. ResumeStores() undoes it when the restore fails.
  ArchiveUtil::StopStores();
  ArchiveUtil::RecoverArchiv(fullPath);
}

// --- the list --------------------------------------------------------------

void Pop_ArchivList::Bind(engine::TypeBuilder<Pop_ArchivList>& b) {
  b.Field("m_CellObj", &Pop_ArchivList::m_CellObj)
      .Field("m_Content", &Pop_ArchivList::m_Content)
      .Handler("Btn_Close", &Pop_ArchivList::Btn_Close);
}

Pop_ArchivList* Pop_ArchivList::Open() {
  return OpenOnOverlay<Pop_ArchivList>("Pop_ArchivList");
}

void Pop_ArchivList::Start() {
  auto list = ArchiveUtil::GetArchivList();
  // A null list means that access was refused or the Java layer answered with nothing; the pop-up
  // then stays empty.
  if (!list || !m_Content) return;
  for (const auto& entry : *list) {
    // Splitting the answer at commas can leave empty entries, for example after a trailing comma.
    if (entry.empty()) continue;
    // Rows are built from the row layout, the twin of the hidden template.
    auto* row = Build<Pop_ArchivListItem>("Pop_ArchivListItem", m_Content.get());
    // Every row uses the same layout, so after one failure the others are not tried.
    if (!row) return;
    row->gameObject()->SetActive(true);
    row->SetData(entry);
  }
}

void Pop_ArchivList::Btn_Close() {
  Authentication_Flow::RemoveChild(gameObject()->transform());
}
