// The components of the round screen, the cards and the rules that layouts may name.
#pragma once

class ComponentTable;

void AddPlayComponents(ComponentTable& table);
