// The casino's components, as layouts name them.
#pragma once

class ComponentTable;

void AddCasinoComponents(ComponentTable& table);
