#include "lock_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/image.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {
namespace {

using nlohmann::json;

json Image(float alpha = 1) {
  return {{"type", "Image"}, {"color", {1, 1, 1, alpha}}};
}

json Text() {
  return {{"type", "Text"}};
}
json Button() {
  return {{"type", "Button"}};
}

json Child(const std::string& name, json components = json::array(), bool active = true) {
  return {{"name", name}, {"active", active}, {"components", std::move(components)}};
}

// A lock of `type` with `triggers` trigger buttons and its solved look.
json Lock(const std::string& name, const std::string& type, int triggers, json fields,
          json children = json::array()) {
  json lock = {{"type", type},
               {"m_OpreationName", "Lock" + name},
               {"m_HideImages", json::array({name + "/Cover"})},
               {"m_ShowImages", json::array({name + "/Opened"})},
               {"m_ObjActiveTrue", json::array({name + "/Door"})}};
  lock["m_Triggers"] = json::array();
  for (int i = 0; i < triggers; ++i) {
    const std::string t = "T" + std::to_string(i);
    lock["m_Triggers"].push_back(name + "/" + t);
    children.push_back(Child(t, json::array({Image(), Button()})));
  }
  lock.update(fields);
  children.push_back(Child("Cover", json::array({Image(1)})));
  children.push_back(Child("Opened", json::array({Image(0)})));
  children.push_back(Child("Door", json::array(), false));
  return {{"name", name}, {"components", json::array({lock})}, {"children", children}};
}

json Scene() {
  json locks = json::array();
  locks.push_back(Lock("Keypad", "LockTextSprClick", 10,
                       {{"m_Text", "Keypad/Entry"},
                        {"m_Key", "1234"},
                        {"m_GetClueNames", json::array({"C1001", "C1002"})}},
                       json::array({Child("Entry", json::array({Text()}))})));
  locks.push_back(
      Lock("Wheels", "LockTextBase", 3,
           {{"m_Texts", json::array({"Wheels/D0", "Wheels/D1", "Wheels/D2"})},
            {"m_Key", json::array({1, 0, 2})}},
           json::array({Child("D0", json::array({Text()})), Child("D1", json::array({Text()})),
                        Child("D2", json::array({Text()}))})));
  locks.push_back(Lock("Strips", "LockSliderText", 2,
                       {{"m_ContentTrans", json::array({"Strips/S0", "Strips/S1"})},
                        {"m_Key", json::array({1, 2})},
                        {"m_ItemSpace", 40}},
                       json::array({Child("S0"), Child("S1")})));
  locks.push_back(Lock("ClueStrips", "LockSliderTextGetClube", 1,
                       {{"m_ContentTrans", json::array({"ClueStrips/S0"})},
                        {"m_Key", json::array({1})},
                        {"m_ItemSpace", 40},
                        {"m_UnLockGetClue", "C1001"}},
                       json::array({Child("S0")})));
  locks.push_back(Lock("Dial", "LockRotateSprite", 2, {{"m_Key", json::array({90, 45})}}));
  // 3 x 3, one move from solved: piece 3 at cell 8 belongs in cell 7.
  //   1 2 -1        1 2 -1
  //   0 0  0  key:  0 0  0
  //   0 0  3        0 3  0
  locks.push_back(Lock("Board", "LockChessMoveBase", 9,
                       {{"m_MoveTrans", json::array({"Board/P0", "Board/P1", "Board/P2"})},
                        {"m_ColCount", 3},
                        {"m_RegionPos", json::array({-100, 100})},
                        {"m_Distance", json::array({100, 100})},
                        {"m_Key", json::array({1, 2, -1, 0, 0, 0, 0, 3, 0})},
                        {"m_MyKey", json::array({1, 2, -1, 0, 0, 0, 0, 0, 3})}},
                       json::array({Child("P0"), Child("P1"), Child("P2")})));
  json tiles = json::array();
  json tileRefs = json::array();
  const int start[] = {1, 0, 2};
  for (int k = 0; k < 3; ++k) {
    const std::string n = "Tile" + std::to_string(k);
    tileRefs.push_back("Tiles/" + n);
    json item = {{"type", "SwapItem"},
                 {"m_SelImage", "Tiles/" + n + "/Sel"},
                 {"m_RightPosIndex", k},
                 {"m_PosIndex", start[k]}};
    json tile = Child(n, json::array({Image(), item}));
    tile["rect"] = {{"position", json::array({start[k] * 100, 0})}};
    tile["children"] = json::array({Child("Sel", json::array({Image(0)}))});
    tiles.push_back(tile);
  }
  locks.push_back(Lock("Tiles", "SwapOperationPop", 0,
                       {{"m_SwapImages", tileRefs},
                        {"m_Poss", json::array({json::array({0, 0}), json::array({100, 0}),
                                                json::array({200, 0})})}},
                       tiles));
  return {{"layout", "LockScene"}, {"root", {{"name", "LockScene"}, {"children", locks}}}};
}

}  // namespace

void LockTest::Build() {
  BuildScene(Scene().dump(), "LockScene");
}

float LockTest::Alpha(const std::string& path) const {
  engine::GameObject* o = root->FindChild(path);
  auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
  return image ? image->alpha() : -1;
}

}  // namespace investigation_testing
