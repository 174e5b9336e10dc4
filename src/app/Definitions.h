#pragma once

#include <span>

#include "widgets/WindowDefinition.h"

// The tables of the program's two windows.
namespace MainWindowDef {
const WindowDef &window();
std::span<const ControlDef> controls();  // in creation order
std::span<const MenuDef> menus();        // in display order
}  // namespace MainWindowDef

namespace AboutWindowDef {
const WindowDef &window();
std::span<const ControlDef> controls();
}  // namespace AboutWindowDef
