#pragma once
// Sets an image's sprite from a bundle by name; a sprite that is not found
// clears the image.
#include <string>

namespace engine {
class Image;
}

// False when the image is missing (logged) or the sprite was not found.
bool SetImageSprite(const std::string& abName, engine::Image* srcImage,
                    const std::string& AB_SpriteName);
