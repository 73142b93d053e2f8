#pragma once
// A hash of the source code that synthesizes the sounds, made by the build: the part of every
// sound's asset-pack key that changes whenever any sound's code does.

#include <string_view>

namespace dusk::sound {

std::string_view soundRecipe();

}  // namespace dusk::sound
