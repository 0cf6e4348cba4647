// Joins the layers: every call from a layer to one that is built on it goes through a hook that is filled in here.
#pragma once

void WireLayers();
