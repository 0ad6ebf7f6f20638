#pragma once
// The two pop-ups of local archives, on the SDK pop-up overlay: naming and
// saving a new archive, and the list of archives with a delete and a
// restore button per row.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class InputField;
class Layout;
class Text;
}  // namespace engine

// Where the pop-ups' layouts come from: by default the prefab files of the
// content folder.
std::function<std::shared_ptr<const engine::Layout>(const std::string&)>& ArchivLayoutSource();

class Pop_ArchivName : public engine::Behaviour {
  ZK_COMPONENT(Pop_ArchivName, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_ArchivName>& b);
  engine::Ref<engine::InputField> m_EnterName;

  // Opens on the overlay when storage access is granted; the pop-up or null.
  static Pop_ArchivName* Open();
  void Btn_Save();
  void Btn_QuickName1();
  void Btn_Close();
};

class Pop_ArchivListItem : public engine::Behaviour {
  ZK_COMPONENT(Pop_ArchivListItem, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_ArchivListItem>& b);
  engine::Ref<engine::Text> m_ArchivName;
  std::string fullPath;

  // Keeps the path, shows the file name without folder and extension.
  void SetData(const std::string& path);
  void Btn_DelArchiv();
  void Btn_RecoveryArchiv();
};

class Pop_ArchivList : public engine::Behaviour {
  ZK_COMPONENT(Pop_ArchivList, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<Pop_ArchivList>& b);
  engine::Ref<engine::GameObject> m_CellObj;
  engine::Ref<engine::GameObject> m_Content;

  static Pop_ArchivList* Open();
  void Start() override;
  void Btn_Close();
};
