// The components of the common UI that layouts may name.
#pragma once

class ComponentTable;

void AddUiComponents(ComponentTable& table);
