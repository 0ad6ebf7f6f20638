/*
 * Drives one case's scene: opening and closing it, finding its panels, and applying the changes
 * that finished clues make to it. The layout supplies those changes as AnalyzeOkItem entries,
 * which the codec here validates and binds to scene objects. Init replays the finished clues of a
 * saved game through AnalyzeOk, the same method that applies a newly finished clue, so both give
 * the same scene. Panels and pop-ups are handed to MissionManager, which keeps their stacks.
 */
#include "game/shell/mission_base.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/extension.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(MissionBase);

namespace engine {
// An AnalyzeOkItem in a layout: {"m_ClueID": "C1001", "m_ObjActiveTrue": ["Room/Door"], ...};
// every list holds paths in the layout.
template <>
struct FieldCodec<AnalyzeOkItem> {
  static constexpr FieldKind kind = FieldKind::Custom;
  using Images = FieldCodec<std::vector<Ref<Image>>>;
  using Objects = FieldCodec<std::vector<Ref<GameObject>>>;
  // Needs no scene, only the JSON. An unknown key is an error, so a misspelt member name is
  // reported instead of being ignored.
  static bool Check(const nlohmann::json& j, std::string& e) {
    if (!j.is_object()) {
      e = "expected an object";
      return false;
    }
    for (auto& [key, value] : j.items()) {
      bool ok = true;
      if (key == "m_ClueID")
        ok = FieldCodec<std::string>::Check(value, e);
      else if (key == "m_ObjActiveTrue" || key == "m_ObjActiveFalse")
        ok = Objects::Check(value, e);
      else if (key == "m_RayCastFalseImages" || key == "m_RayCastTrueImages" ||
               key == "m_InVisiableImages" || key == "m_VisiableImages")
        ok = Images::Check(value, e);
      else
        e = "unknown member '" + key + "'", ok = false;
      if (!ok) {
        // Puts the member's name before the inner message, so a bad entry can be traced to its
        // list.
        e = key + ": " + e;
        return false;
      }
    }
    return true;
  }
  static bool Read(const nlohmann::json& j, BindContext& ctx, AnalyzeOkItem& out, std::string& e) {
    if (!Check(j, e)) return false;
    // The codec argument only carries a type. An absent key succeeds and leaves the field as it
    // was, so a layout lists just the members it needs.
    auto read = [&](const char* key, auto& field, auto codec) {
      if (!j.contains(key)) return true;
      if (decltype(codec)::Read(j[key], ctx, field, e)) return true;
      e = std::string(key) + ": " + e;
      return false;
    };
    if (j.contains("m_ClueID")) out.m_ClueID = j["m_ClueID"].get<std::string>();
    // The && chain stops at the first list that fails, so e keeps that list's message; lists read
    // before it stay filled in.
    return read("m_RayCastFalseImages", out.m_RayCastFalseImages, Images{}) &&
           read("m_RayCastTrueImages", out.m_RayCastTrueImages, Images{}) &&
           read("m_InVisiableImages", out.m_InVisiableImages, Images{}) &&
           read("m_VisiableImages", out.m_VisiableImages, Images{}) &&
           read("m_ObjActiveTrue", out.m_ObjActiveTrue, Objects{}) &&
           read("m_ObjActiveFalse", out.m_ObjActiveFalse, Objects{});
  }
};
}  // namespace engine

void MissionBase::Bind(engine::TypeBuilder<MissionBase>& b) {
  b.Field("m_CloseDestroy", &MissionBase::m_CloseDestroy)
      .Field("m_AnalyzeOkItem", &MissionBase::m_AnalyzeOkItem)
      .Handler("Btn_OpenPanel", &MissionBase::Btn_OpenPanel)
      .Handler("Btn_ClosePanel", &MissionBase::Btn_ClosePanel);
}

void MissionBase::Init(MissionName Name) {
  m_MissionName = Name;
  // A saved case shows again what every finished clue changed.
  if (!GameDataManager::IsGameDataInit) return;
  for (const auto& clue : GameDataManager::Instance().GetMissionClues()) {
    if (!clue) continue;
    // AnalyzeOrAsk picks which state counts: with 1 the clue needs StateAnalyze 1, with 2 it needs
    // StateAsk 1. A clue with AnalyzeOrAsk 1 and only StateAsk 1 is not replayed.
    bool analysed = clue->AnalyzeOrAsk == 1 && clue->StateAnalyze == 1;
    bool asked = clue->AnalyzeOrAsk == 2 && clue->StateAsk == 1;
    if (analysed || asked) AnalyzeOk(clue->ID);
  }
}

bool MissionBase::ChargeChat(const std::string& ParagrahID) {
  // This only reads the watched mark and does not set it, so a second call is refused only once
  // "WatchChat" plus the id has been saved elsewhere.
  if (GameDataManager::GetOperationData("WatchChat" + ParagrahID)) return false;
  StartChatThroughHook(ParagrahID, nullptr, true);
  return true;
}

void MissionBase::Open() {
  // The last sibling is drawn over the others, so the case covers whatever shares its parent.
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
  // A replayed case must not replace the recorded last case.
  if (!GameDataManager::Instance().isCaseBackGame)
    GameDataManager::set_LastMission(static_cast<int>(m_MissionName));
}

void MissionBase::Close() {
  gameObject()->SetActive(false);
  MissionManager::Instance()->CloseAllPanel();
  MissionManager::Instance()->CloseAllPop();
}

void MissionBase::AnalyzeOk(const std::string& ClueID) {
  // The key is part of the save data, spelling included: clue C1001 is stored as "AnalzeOkC1001".
  // Changing it would lose the marks of existing saves.
  GameDataManager::SaveOperationData("AnalzeOk" + ClueID, "1");
  // The loop does not stop at a match, so several entries may share a clue. Within an entry the
  // later list wins: an object in both active lists ends inactive, and an image in both raycast
  // lists ends as a target.
  for (auto& item : m_AnalyzeOkItem) {
    if (item.m_ClueID != ClueID) continue;
    for (auto& o : item.m_ObjActiveTrue)
      if (o) o->SetActive(true);
    for (auto& o : item.m_ObjActiveFalse)
      if (o) o->SetActive(false);
    for (auto& i : item.m_RayCastFalseImages)
      if (i) i->raycastTarget = false;
    for (auto& i : item.m_RayCastTrueImages)
      if (i) i->raycastTarget = true;
    // Through Extension: a fade still running on the image would undo a
    // bare alpha change on its next frame.
    for (auto& i : item.m_InVisiableImages) Extension::InVisiable(i.get());
    for (auto& i : item.m_VisiableImages) Extension::Visiable(i.get());
  }
}

void MissionBase::Btn_OpenPanel(int index) {
  (void)index;
  SoundManager::Instance()->PlayEffect("button");
}

void MissionBase::Btn_ClosePanel() {
  SoundManager::Instance()->PlayEffect("button");
  MissionManager::Instance()->ClosePanel();
}

PanelBase* MissionBase::GetPanelByName(const std::string& panelName) {
  PanelBase* p = MissionManagerEx::Instance().FindPanel(panelName);
  if (!p) engine::Debug::LogError("----当前关卡没有Panel面板:" + panelName);
  return p;
}

// An unknown name is logged by GetPanelByName and nothing opens.
void MissionBase::OpenPanelByName(const std::string& panelName) {
  if (PanelBase* p = GetPanelByName(panelName)) MissionManager::Instance()->OpenPanel(p, nullptr);
}

void MissionBase::OpenPanelByNameNoAnim(const std::string& panelName) {
  if (PanelBase* p = GetPanelByName(panelName))
    MissionManager::Instance()->OpenPanelNoAnim(p, nullptr);
}
