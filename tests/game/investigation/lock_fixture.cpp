/*
 * Describes a scene with seven locks as layout JSON and has the fixture build it. Small helpers
 * each return one node or component as a value, a Look holds a lock's place and drawing, and Lock
 * joins these with the fields of its lock type. Scene lists the locks over a backdrop, and Build
 * turns the result into text for the loader. Fields refer to nodes by paths such as "Keypad/T0",
 * so a node and the paths naming it must be renamed together.
 */
#include "lock_fixture.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/image.h"
#include "game/shell/layout_loading.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {
namespace {

using nlohmann::json;

json Image(const std::string& sprite, float alpha = 1) {
  json image = {{"type", "Image"}, {"color", {1, 1, 1, alpha}}};
  if (!sprite.empty()) image["sprite"] = sprite;
  return image;
}

// Text takes no taps, because labels and digits lie over the buttons that need them.
json Text(const std::string& text = "", int size = 40, const std::string& color = "#1E1A18") {
  return {{"type", "Text"}, {"text", text},   {"fontSize", size},
          {"alignment", 4}, {"color", color}, {"raycastTarget", false}};
}
json Button() {
  return {{"type", "Button"}};
}

json Child(const std::string& name, json components = json::array(), bool active = true) {
  return {{"name", name}, {"active", active}, {"components", std::move(components)}};
}
// A rect centred on its parent's centre.
json At(json child, float x, float y, float w, float h) {
  child["rect"] = {{"position", json::array({x, y})}, {"size", json::array({w, h})}};
  return child;
}
// A rect filling its parent, grown by `grow` on every side.
json Filling(json child, float grow = 0) {
  // With the anchors at the parent's corners, size is what is added to the parent's own: a grow of
  // 18 adds 36 to the width and the height, 18 on each side.
  child["rect"] = {{"anchorMin", json::array({0, 0})},
                   {"anchorMax", json::array({1, 1})},
                   {"size", json::array({2 * grow, 2 * grow})}};
  return child;
}
json WithChildren(json child, json children) {
  // This replaces children the node already has, so it can be used only once on a node.
  child["children"] = std::move(children);
  return child;
}

// How one lock of the scene looks: where it stands on the screen, its face
// behind everything, where its lamp glows (red while locked, green once
// open) and how trigger i is drawn.
struct Look {
  Look(float x, float y, float width, float height, float scale = 1)
      : x(x), y(y), width(width), height(height), scale(scale) {}
  float x, y, width, height, scale;
  std::string face = "ui_panel";
  // Positive values lead inwards, to the left and down, because Lock negates both; negative ones
  // put the lamp outside the corner.
  float lampX = 0, lampY = 0;  // from the top right corner
  // Lock calls this once for each index from 0. It may stay unset only for a lock without
  // triggers, since calling an empty std::function throws.
  std::function<json(int)> trigger;
};

// A lock of `type` with `triggers` trigger buttons, its face and its solved
// look: the lamp "Cover" fades out and "Opened" in; "Door" is activated.
json Lock(const std::string& name, const std::string& type, int triggers, json fields,
          const Look& look, json children = json::array()) {
  // Paths start at the lock's own name, so lock names must be unique within the scene.
  json lock = {{"type", type},
               {"m_OpreationName", "Lock" + name},
               {"m_HideImages", json::array({name + "/Cover"})},
               {"m_ShowImages", json::array({name + "/Opened"})},
               {"m_ObjActiveTrue", json::array({name + "/Door"})}};
  json all = json::array();
  json face = Child("Face", json::array({Image(look.face)}));
  if (look.face == "ui_panel") face["components"][0]["imageType"] = 1;  // sliced
  // The panel frame reaches 18 beyond the lock on every side, while another face fits the lock's
  // rect exactly.
  all.push_back(Filling(face, look.face == "ui_panel" ? 18 : 0));
  // Created before the loop so that a lock without triggers still carries an empty list.
  lock["m_Triggers"] = json::array();
  for (int i = 0; i < triggers; ++i) {
    const std::string t = "T" + std::to_string(i);
    lock["m_Triggers"].push_back(name + "/" + t);
    json trigger = look.trigger(i);
    // Whatever name the Look gave is overwritten, so the node matches the path just added to
    // m_Triggers.
    trigger["name"] = t;
    trigger["components"].push_back(Button());
    all.push_back(trigger);
  }
  // On equal keys update lets the given fields win, so a lock can override the common ones above.
  lock.update(fields);
  // What the triggers show through or move lies over them.
  for (auto& c : children) all.push_back(c);
  // Both lamps share one place and come after the other children. The red one starts at alpha 1
  // and the green at 0, so solving can fade one into the other.
  for (const char* lamp : {"Cover", "Opened"}) {
    json l = Child(
        lamp,
        json::array({Image(lamp == std::string("Cover") ? "start_light_red" : "start_light_green",
                           lamp == std::string("Cover") ? 1 : 0)}));
    l["rect"] = {{"anchorMin", json::array({1, 1})},
                 {"anchorMax", json::array({1, 1})},
                 {"position", json::array({-look.lampX, -look.lampY})},
                 {"size", json::array({34, 34})}};
    all.push_back(l);
  }
  // Starts inactive and draws nothing; its active state is there to show that the lock has opened.
  all.push_back(Child("Door", json::array(), false));
  json out = {{"name", name}, {"components", json::array({lock})}, {"children", all}};
  out["rect"] = {{"position", json::array({look.x, look.y})},
                 {"size", json::array({look.width, look.height})},
                 {"scale", json::array({look.scale, look.scale, 1})}};
  return out;
}

// A key drawn with its label.
json Key(const std::string& label, float x, float y, float w, float h, int size) {
  return WithChildren(At(Child("", json::array({Image("lock_keypad_key")})), x, y, w, h),
                      json::array({Filling(Child("Label", json::array({Text(label, size)})))}));
}

// Strip i of a strip lock: the digits roll behind a window one digit high,
// set in a wheel's frame.
json StripWindow(int i, float x) {
  // The strip is 400 high and the window 40, so one of ten rows shows at a time. Anchor and pivot
  // are both at the top, so position 0 shows the first row.
  json strip = Child("S" + std::to_string(i), json::array({Image("lock_digit_strip")}));
  strip["rect"] = {{"anchorMin", json::array({0.5, 1})},
                   {"anchorMax", json::array({0.5, 1})},
                   {"pivot", json::array({0.5, 1})},
                   {"position", json::array({0, 0})},
                   {"size", json::array({60, 400})}};
  // The mask clips the strip to the window; without it all ten rows would show.
  json window = WithChildren(
      At(Child("W" + std::to_string(i), json::array({{{"type", "RectMask2D"}}})), x, 25, 60, 40),
      json::array({strip}));
  json bezel = At(Child("Bezel" + std::to_string(i), json::array({Image("lock_wheel_window")})), x,
                  25, 88, 128);
  // The frame comes first so that the digits lie over it.
  return json::array({bezel, window});
}

// Takes its first list by value, so appending leaves the caller's list alone.
json Concat(json a, const json& b) {
  for (const auto& x : b) a.push_back(x);
  return a;
}

json Scene() {
  json locks = json::array();
  // The room the close-ups open over, darkened.
  json backdrop = Child("Backdrop", json::array({Image("room_bg")}));
  backdrop["components"][0]["color"] = {0.45, 0.45, 0.5, 1};
  // The picture fills the whole screen and must not take taps.
  backdrop["components"][0]["raycastTarget"] = false;
  locks.push_back(Filling(backdrop));
  // The keypad: digits 1 to 9 in three columns, 0 below the 8.
  Look keypad{-450, 0, 320, 440, 0.62f};
  keypad.face = "lock_keypad_body";
  // Measured from the corner at (160, 220) of the 320 by 440 body, this puts the lamp at (-5, 89)
  // from its centre.
  keypad.lampX = 165;  // on its red dot
  keypad.lampY = 131;
  keypad.trigger = [](int digit) {
    // Digit 8 is cell 7, column 1 and row 2, at (0, -104). Digit 0 is sent to cell 10, column 1
    // and row 3, at (0, -176), right below it.
    const int cell = digit == 0 ? 10 : digit - 1;
    return Key(std::to_string(digit), -90.0f + 90 * (cell % 3), 40.0f - 72 * (cell / 3), 80, 64,
               34);
  };
  locks.push_back(Lock(
      "Keypad", "LockTextSprClick", 10,
      {{"m_Text", "Keypad/Entry"},
       {"m_Key", "1234"},
       {"m_GetClueNames", json::array({"C1001", "C1002"})}},
      keypad,
      json::array({At(Child("Entry", json::array({Text("", 48, "#F2C14E")})), 0, 153, 240, 70)})));
  // Three digit wheels: each digit shows through its wheel's window.
  Look wheels{-162, 150, 300, 180};
  wheels.lampX = wheels.lampY = 4;
  wheels.trigger = [](int i) {
    return At(Child("", json::array({Image("lock_wheel_window")})), -95.0f + 95 * i, -4, 88, 128);
  };
  // Digits use the same positions as the wheel triggers, -95, 0 and 95, so each sits in its
  // window. All show 0, which already agrees with the middle number of the key 1, 0, 2.
  json digits = json::array();
  for (int i = 0; i < 3; ++i)
    digits.push_back(At(Child("D" + std::to_string(i), json::array({Text("0", 44)})),
                        -95.0f + 95 * i, -4, 60, 60));
  locks.push_back(Lock("Wheels", "LockTextBase", 3,
                       {{"m_Texts", json::array({"Wheels/D0", "Wheels/D1", "Wheels/D2"})},
                        {"m_Key", json::array({1, 0, 2})}},
                       wheels, digits));
  // Strips: a roll button under each strip's window.
  auto stripLook = [](float x, float y, float width) {
    Look look{x, y, width, 180};
    look.lampX = look.lampY = 4;
    return look;
  };
  Look strips = stripLook(154, 150, 200);
  // The buttons stand at -45 and 45, the same places given to the two strip windows below.
  strips.trigger = [](int i) { return Key("+", -45.0f + 90 * i, -62, 64, 44, 32); };
  // m_ContentTrans names the strips inside their masks, not the windows, since the strip is what
  // rolls. m_ItemSpace is the height of one row, 400 / 10.
  locks.push_back(Lock("Strips", "LockSliderText", 2,
                       {{"m_ContentTrans", json::array({"Strips/W0/S0", "Strips/W1/S1"})},
                        {"m_Key", json::array({1, 2})},
                        {"m_ItemSpace", 40}},
                       strips, Concat(StripWindow(0, -45), StripWindow(1, 45))));
  Look clueStrips = stripLook(385, 150, 130);
  clueStrips.trigger = [](int) { return Key("+", 0, -62, 64, 44, 32); };
  locks.push_back(Lock("ClueStrips", "LockSliderTextGetClube", 1,
                       {{"m_ContentTrans", json::array({"ClueStrips/W0/S0"})},
                        {"m_Key", json::array({1})},
                        {"m_ItemSpace", 40},
                        {"m_UnLockGetClue", "C1001"}},
                       clueStrips, StripWindow(0, 0)));
  // Two dials that turn by their step.
  Look dial{404, -150, 280, 170};
  dial.lampX = dial.lampY = 4;
  dial.trigger = [](int i) {
    return At(Child("", json::array({Image("lock_rotate_tile")})), -65.0f + 130 * i, 0, 120, 120);
  };
  locks.push_back(Lock("Dial", "LockRotateSprite", 2, {{"m_Key", json::array({90, 45})}}, dial));
  // 3 x 3, one move from solved: piece 3 at cell 8 belongs in cell 7.
  //   1 2 -1        1 2 -1
  //   0 0  0  key:  0 0  0
  //   0 0  3        0 3  0
  Look board{-223, -150, 310, 310, 0.62f};
  board.lampX = board.lampY = 4;
  // Cell 8 gives (100, -100) and cell 7 gives (0, -100). This has to agree with m_RegionPos, the
  // place of cell 0, and m_Distance, the step between cells.
  auto cell = [](int c) {
    return std::pair<float, float>{-100.0f + 100 * (c % 3), 100.0f - 100 * (c / 3)};
  };
  board.trigger = [cell](int c) {
    auto [x, y] = cell(c);
    return At(Child("", json::array({Image("lock_board_cell")})), x, y, 96, 96);
  };
  json pieces = json::array();
  // The wall is drawn on cell 2, where both boards below hold -1.
  pieces.push_back(At(Child("Wall", json::array({Image("lock_board_wall")})), cell(2).first,
                      cell(2).second, 96, 96));
  // These must match m_MyKey, which has 1, 2 and 3 at cells 0, 1 and 8; otherwise the drawn pieces
  // and the lock's own board disagree.
  const int startCells[] = {0, 1, 8};
  for (int k = 0; k < 3; ++k) {
    auto [x, y] = cell(startCells[k]);
    pieces.push_back(WithChildren(
        At(Child("P" + std::to_string(k), json::array({Image("lock_board_tile")})), x, y, 96, 96),
        json::array(
            {Filling(Child("Label", json::array({Text(std::to_string(k + 1), 44, "#EFE3C8")})))})));
  }
  locks.push_back(Lock("Board", "LockChessMoveBase", 9,
                       {{"m_MoveTrans", json::array({"Board/P0", "Board/P1", "Board/P2"})},
                        {"m_ColCount", 3},
                        {"m_RegionPos", json::array({-100, 100})},
                        {"m_Distance", json::array({100, 100})},
                        {"m_Key", json::array({1, 2, -1, 0, 0, 0, 0, 3, 0})},
                        {"m_MyKey", json::array({1, 2, -1, 0, 0, 0, 0, 0, 3})}},
                       board, pieces));
  // Three photos to put in order; slot positions are from the lock's left edge.
  json tiles = json::array();
  json tileRefs = json::array();
  // Tile 0 starts in slot 1 and tile 1 in slot 0, while tile 2 is already right, so a single swap
  // solves the lock.
  const int start[] = {1, 0, 2};
  for (int k = 0; k < 3; ++k) {
    const std::string n = "Tile" + std::to_string(k);
    tileRefs.push_back("Tiles/" + n);
    json item = {{"type", "SwapItem"},
                 {"m_SelImage", "Tiles/" + n + "/Sel"},
                 {"m_RightPosIndex", k},
                 {"m_PosIndex", start[k]}};
    json tile = Child(n, json::array({Image("case_card_" + std::to_string(k + 1)), item}));
    // Anchor and pivot are on the left edge, so a tile in slot 1 stands at 100, the same value
    // m_Poss lists for that slot.
    tile["rect"] = {{"anchorMin", json::array({0, 0.5})},
                    {"anchorMax", json::array({0, 0.5})},
                    {"pivot", json::array({0, 0.5})},
                    {"position", json::array({start[k] * 100, 0})},
                    {"size", json::array({96, 96})}};
    tile["children"] =
        json::array({Filling(Child("Sel", json::array({Image("lock_swap_select", 0)})), 6)});
    tiles.push_back(tile);
  }
  // The width is two steps of 100 plus one tile of 96, so the three tiles end flush with the
  // lock's right edge.
  Look tileLook{65, -150, 296, 110};
  tileLook.lampX = tileLook.lampY = -10;  // on the frame, clear of the tiles
  // There are no triggers, as the tiles carry their own SwapItem, and so the Look needs no trigger
  // function.
  locks.push_back(Lock("Tiles", "SwapOperationPop", 0,
                       {{"m_SwapImages", tileRefs},
                        {"m_Poss", json::array({json::array({0, 0}), json::array({100, 0}),
                                                json::array({200, 0})})}},
                       tileLook, tiles));
  return {{"layout", "LockScene"},
          {"root",
           {{"name", "LockScene"},
            {"rect",
             {{"anchorMin", json::array({0, 0})},
              {"anchorMax", json::array({1, 1})},
              {"size", json::array({0, 0})}}},
            {"children", locks}}}};
}

}  // namespace

void LockTest::Build() {
  BuildScene(Scene().dump(), "LockScene", &BundleLayoutAssets());
}

// Call it after Build, as it searches under root. A missing object or one without an image gives
// -1, which cannot be mistaken for the 0 of a faded lamp, so a wrong path fails the test.
float LockTest::Alpha(const std::string& path) const {
  engine::GameObject* o = root->FindChild(path);
  auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
  return image ? image->alpha() : -1;
}

}  // namespace investigation_testing
