#pragma once
// The object the shell's managers live on: the game manager's root object,
// or, before there is one (tests, tools), an object of its own that is kept
// across scenes.
namespace engine {
class GameObject;
}

engine::GameObject* ShellHostObject();
