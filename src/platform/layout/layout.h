// Turns the text of a layout into a template.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/layout/pieces.h"
#include "platform/scene/node.h"

/// Components are looked up in ComponentTable::Current(). Throws a LayoutError naming `file` and the line for an
/// unknown component, attribute or piece, and for a value that does not parse.
std::unique_ptr<Node> BuildLayout(std::string_view xml, const std::string& file, const PieceLibrary& pieces = {});
/// The same from a layout whose pieces have been expanded already (PieceLibrary::Expand()).
std::unique_ptr<Node> BuildLayout(const LayoutElement& root);
