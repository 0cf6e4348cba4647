// The platform's own components, as layouts name them.
#pragma once

class ComponentTable;

void AddPlatformComponents(ComponentTable& table);
