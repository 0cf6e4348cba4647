// The components of the lobby that layouts may name.
#pragma once

class ComponentTable;

void AddLobbyComponents(ComponentTable& table);
