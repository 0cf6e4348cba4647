// The framework's components, as layouts name them.
#pragma once

class ComponentTable;

void AddFrameworkComponents(ComponentTable& table);
