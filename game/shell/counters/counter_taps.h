#pragma once
// What a counter's tap does when its object is a button: the click, then the
// store on the counter's tab.
namespace engine {
class GameObject;
}

void AddStoreTap(engine::GameObject* object, int storeTab);

// The mark of an unlimited counter.
inline constexpr const char* kInfinity = "\xE2\x88\x9E";
