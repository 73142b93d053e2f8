#pragma once
// A hash of the source code that draws the pictures, made by the build: the part of every
// picture family's asset-pack key that changes whenever any picture's code does.

#include <string_view>

namespace dusk::art {

std::string_view artRecipe();

}  // namespace dusk::art
