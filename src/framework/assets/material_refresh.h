// Ties a material that came with downloaded assets to this build's shader of the same name.
#pragma once

#include <string>

class Material;

/// The material keeps its settings. A shader that this build does not have is logged, and left in place.
void ResetMaterialShader(Material& material, const std::string& materialName);
