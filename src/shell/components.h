// The shell's components that layouts may name.
#pragma once

class ComponentTable;

void AddShellComponents(ComponentTable& table);
